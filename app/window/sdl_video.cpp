/*
 * Brings up SDL, the window and its OpenGL context in that order, and takes them down in reverse.
 */
#include "app/window/sdl_video.h"

namespace app::window {

SdlVideo::~SdlVideo() {
  // Either handle is still null when open_video stopped early, so only what was made is freed.
  if (context) SDL_GL_DeleteContext(context);
  if (window) SDL_DestroyWindow(window);
  SDL_Quit();
}

std::string open_video(SdlVideo& video, Uint32 extra_subsystems) {
  if (SDL_Init(SDL_INIT_VIDEO | extra_subsystems) != 0) return std::string("cannot open a window: ") + SDL_GetError();
  // SDL reads these attributes when it creates the window and context, so they must be set first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  video.window = SDL_CreateWindow("StuntWorks", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindowWidth,
                                  kWindowHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!video.window) return std::string("cannot open a window: ") + SDL_GetError();
  video.context = SDL_GL_CreateContext(video.window);
  if (!video.context) return std::string("cannot start OpenGL 2.1: ") + SDL_GetError();
  return {};
}

}  // namespace app::window
