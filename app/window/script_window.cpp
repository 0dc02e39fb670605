/*
 * Runs script files with their frames drawn in a real SDL window, then prints the drawing rate.
 * Each session gets two hooks onto one shared window object: the frame observer draws the world,
 * and the screenshot taker draws it again and saves that frame. A screenshot request passes
 * through a pending name and comes back as a result string, empty on success.
 */
#include "app/window/script_window.h"

#include <SDL2/SDL.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

#include "app/qa/runner.h"
#include "app/view/draw_list.h"
#include "app/view/picture_check.h"
#include "app/view/png_image.h"
#include "app/view/pointer.h"
#include "app/window/gl_renderer.h"
#include "app/window/screenshot.h"
#include "app/window/sdl_video.h"
#include "app/window/text_renderer.h"

namespace app {
namespace {

class ScriptWindow {
 public:
  ScriptWindow(window::SdlVideo& video, std::filesystem::path folder) : video_(video), folder_(std::move(folder)) {}

  void draw(engine::World& world) {
    // The window must keep answering its display; nothing the events say changes the run.
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    // Asked for on each frame, so drawing and the read-back below use the same current size.
    SDL_GL_GetDrawableSize(video_.window, &width_, &height_);
    view::DrawList list = view::build_draw_list(world);
    view::add_shadows(world, list);
    renderer_.draw(list, pointer_, width_, height_);
    ++frames_;
    if (pending_.empty()) {
      SDL_GL_SwapWindow(video_.window);
      return;
    }
    // The frame is read from the back buffer before it is shown.
    const std::string name = std::exchange(pending_, {});
    const std::vector<std::uint8_t> rgb = window::read_frame(width_, height_);
    // A flat frame counts as a failure and no file is written for it.
    if (view::one_flat_colour(rgb))
      result_ = "the frame is blank or one flat colour";
    else if (!view::write_png(folder_ / (name + ".png"), width_, height_, rgb))
      result_ = "cannot write " + (folder_ / (name + ".png")).string();
    else
      result_.clear();
    SDL_GL_SwapWindow(video_.window);
  }

  // Draws the frame on screen once more and saves it.
  std::string shoot(engine::World& world, const std::string& name) {
    // `draw` takes the name and clears it, so the next observed frame is not saved too. With an
    // empty name it draws an ordinary frame and the preset failure text stays.
    pending_ = name;
    result_ = "nothing was drawn";
    draw(world);
    return result_;
  }

  long frames() const { return frames_; }

 private:
  window::SdlVideo& video_;
  std::filesystem::path folder_;
  window::TextRenderer text_;
  // Holds a reference to `text_`, so it must stay declared after it.
  window::GlRenderer renderer_{text_};
  view::PointerInput pointer_;
  int width_ = 0, height_ = 0;
  long frames_ = 0;
  std::string pending_, result_;
};

}  // namespace

int run_scripts_in_window(const Options& options) {
  std::error_code ec;
  std::filesystem::create_directories(options.screenshots_dir, ec);
  window::SdlVideo video;
  if (std::string why = window::open_video(video); !why.empty()) {
    std::cerr << "stuntworks: " << why << '\n';
    return 1;
  }
  // As fast as the machine draws: the frame count over the time taken is the window's
  // frame rate for the benchmark notes.
  SDL_GL_SetSwapInterval(0);
  ScriptWindow shown(video, options.screenshots_dir);
  qa::RunSettings settings = qa::run_settings(options);
  // The hooks hold `shown` by reference, so it has to outlive the script run below.
  settings.prepare_session = [&shown](Session& s) {
    s.set_frame_observer([&shown](engine::World& w) { shown.draw(w); });
    s.set_screenshot_taker([&shown, &s](const std::string& name) {
      return s.world() ? shown.shoot(*s.world(), name) : std::string("the game has not booted");
    });
  };
  const Uint64 start = SDL_GetPerformanceCounter();
  const int code = qa::run_script_files(options.scripts, settings, std::cout);
  const double seconds =
      static_cast<double>(SDL_GetPerformanceCounter() - start) / static_cast<double>(SDL_GetPerformanceFrequency());
  // Screenshot redraws count as frames: 290 observed plus 10 shots in 2.5 s prints 120.0.
  if (seconds > 0)
    std::printf("# window: %ld frames drawn in %.1f s, %.1f frames a second (game and drawing)\n", shown.frames(),
                seconds, static_cast<double>(shown.frames()) / seconds);
  return code;
}

}  // namespace app
