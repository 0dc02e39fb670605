#pragma once
// The SDL window with its OpenGL 2.1 context, shared by play and by scripts run in a
// window.
#include <SDL2/SDL.h>

#include <string>

namespace app::window {

struct SdlVideo {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  SdlVideo() = default;
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;
  ~SdlVideo();
};

inline constexpr int kWindowWidth = 1280;
inline constexpr int kWindowHeight = 720;

// Opens the window; on failure returns the reason (SDL's own message included).
std::string open_video(SdlVideo& video, Uint32 extra_subsystems = 0);

}  // namespace app::window
