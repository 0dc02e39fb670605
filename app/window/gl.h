#pragma once
// OpenGL through SDL's header: the fixed-function calls of a GL 2.1 compatibility
// context, which every driver (Mesa's software one too) offers.
#include <SDL2/SDL_opengl.h>
