#include "app/window/window.h"

#include "app/touch_input.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "app/qa/parser.h"
#include "app/qa/runner.h"
#include "app/session.h"
#include "app/view/draw_list.h"
#include "app/view/back_key.h"
#include "app/view/drive_keys.h"
#include "app/view/shadow_guard.h"
#include "app/view/fly_camera.h"
#include "app/view/pointer.h"
#include "app/view/text_entry.h"
#include "app/window/audio_out.h"
#include "app/window/frame_shots.h"
#include "app/window/game_pad.h"
#include "app/window/gl.h"
#include "app/window/gl_renderer.h"
#include "app/window/screenshot.h"
#include "app/window/sdl_video.h"
#include "app/window/text_renderer.h"
#include "app/window/url_opener.h"
#include "engine/log/console.h"
#include "platform/ads/mobile_ads.h"

namespace app {
namespace {

// The game counts some of its progress in frames, as on the phone: keep to the
// phone's pace even where the display would go faster.
constexpr double kFrameSeconds = 1.0 / 60.0;
// A stall (a dragged window, a debugger stop) counts as at most this much real time.
constexpr double kMaxFrameSeconds = 0.25;

using window::SdlVideo;

constexpr const char* kFullscreenKey = "window_fullscreen";

std::set<long> requested_shots() {
  const char* env = std::getenv("STUNTWORKS_SCREENSHOT_AFTER");
  if (!env || !*env) return {};
  bool bad = false;
  std::set<long> frames = window::parse_frame_list(env, bad);
  if (bad) std::cerr << "stuntworks: STUNTWORKS_SCREENSHOT_AFTER takes frame numbers like 120 or 60,240\n";
  return frames;
}

// STUNTWORKS_START_SCRIPT=FILE: a QA script run on the window's game before the player
// takes over (its frames run at once, headless), to bring up a screen worth a look: a
// banner shown, a rewarded advert on screen. Its checks print on stderr.
void run_start_script(Session& session) {
  const char* file = std::getenv("STUNTWORKS_START_SCRIPT");
  if (!file || !*file) return;
  std::ifstream in(file);
  if (!in) {
    std::cerr << "stuntworks: STUNTWORKS_START_SCRIPT: cannot read " << file << '\n';
    return;
  }
  std::stringstream text;
  text << in.rdbuf();
  qa::run_lines(qa::parse_script(text.str()), session, std::cerr);
}

class WindowGame {
 public:
  WindowGame(SessionOptions options, SdlVideo& video, bool fly)
      : video_(video), session_(std::move(options)), shots_(requested_shots()), fly_(fly) {
    // The handler is set on every world the session starts.
    session_.add_world_setup([this](engine::World& w) {
      w.device().set_url_handler([this](const std::string& url) { urls_.open(url); });
    });
    run_start_script(session_);
    if (!session_.booted()) session_.boot();
    // The window's own settings live in the progress store beside the game's.
    if (session_.prefs().get_int(kFullscreenKey) == 1) set_fullscreen(true);
  }

  int run() {
    engine::World& world = *session_.world();
    const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    long frame = 0;
    while (true) {
      if (!handle_events(world)) break;
      const Uint64 now = SDL_GetPerformanceCounter();
      const double dt = std::clamp(static_cast<double>(now - last) / ticks, 0.0, kMaxFrameSeconds);
      last = now;
      // In the background the game stands still, as a phone app does; the window is
      // still drawn, so it shows where the player left it.
      if (!in_background_) {
        session_.clock().advance(dt);
        if (fly_) flying_.step(world, dt);
        world.frame();
      }
      if (world.device().quit_requested()) break;
      count_frame(dt);
      urls_.reap();
      audio_.update(world);

      int width = 0, height = 0;
      SDL_GL_GetDrawableSize(video_.window, &width, &height);
      view::DrawList list = view::build_draw_list(world);
      view::add_shadows(world, list);
      list.focused_field = typing_.focused();
      list.field_full = typing_.refused();
      renderer_.draw(list, pointer_, width, height, show_fps_ ? fps_text_ : std::string());
      ++frame;
      if (screenshot_key_) {
        screenshot_key_ = false;
        save(window::next_screenshot_name(session_.data_dir()), width, height);
      }
      if (shots_.erase(frame)) {
        save(session_.data_dir() / ("screenshot-frame-" + std::to_string(frame) + ".png"), width, height);
        if (shots_.empty()) break;
      }
      SDL_GL_SwapWindow(video_.window);
      pace(ticks);
    }
    return 0;
  }

 private:
  // False when the player closes the window.
  bool handle_events(engine::World& world) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      switch (e.type) {
        case SDL_QUIT:
          return false;
        case SDL_KEYDOWN:
          if (e.key.keysym.sym == SDLK_ESCAPE && !e.key.repeat) escape(world);
          if (e.key.keysym.sym == SDLK_F12 && !e.key.repeat) screenshot_key_ = true;
          if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) set_fullscreen(!fullscreen_);
          if (e.key.keysym.sym == SDLK_F3 && !e.key.repeat) show_fps_ = !show_fps_;
          if (e.key.keysym.sym == SDLK_F4 && !e.key.repeat) {
            shadows_.toggle();
            renderer_.use_shadow_map(shadows_.on());
          }
          if (e.key.keysym.sym == SDLK_BACKSPACE) typing_.backspace();
          if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) typing_.enter();
          drive_key(world, e.key.keysym.sym, true);
          break;
        case SDL_KEYUP:
          drive_key(world, e.key.keysym.sym, false);
          break;
        case SDL_WINDOWEVENT:
          if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) to_background(world, true);
          if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) to_background(world, false);
          break;
        case SDL_TEXTINPUT:
          typing_.type(e.text.text);
          break;
        case SDL_MOUSEBUTTONDOWN:
          if (e.button.button != SDL_BUTTON_LEFT) break;
          // A full-screen advert takes every tap: the tap is its close button.
          if (auto* ads = world.service<platform::MobileAds>(); ads && ads->full_screen_showing()) {
            ads->close_full_screen();
            break;
          }
          typing_.focus_at(world, canvas_point(e.button.x, e.button.y));
          if (typing_.focused()) SDL_StartTextInput(); else SDL_StopTextInput();
          pointer_.press(world, canvas_point(e.button.x, e.button.y));
          touch(world, e.button.x, e.button.y, true);
          break;
        case SDL_MOUSEMOTION:
          if (e.motion.state & SDL_BUTTON_LMASK) {
            pointer_.move(canvas_point(e.motion.x, e.motion.y));
            touch(world, e.motion.x, e.motion.y, true);
          }
          break;
        case SDL_MOUSEBUTTONUP:
          if (e.button.button == SDL_BUTTON_LEFT) {
            pointer_.release(world, canvas_point(e.button.x, e.button.y));
            touch(world, e.button.x, e.button.y, false);
          }
          break;
        default:
          pad_.handle(world, e);
          break;
      }
    }
    return true;
  }

  // Escape steps back: it closes an advert, pauses a level, closes a panel, and on the
  // main menu asks whether to quit. Closing the window quits at once.
  void escape(engine::World& world) {
    // The level view has no menu to go back to: there Escape closes the window.
    if (fly_) {
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
      return;
    }
    if (auto* ads = world.service<platform::MobileAds>(); ads && ads->full_screen_showing()) {
      ads->close_full_screen();
      return;
    }
    if (typing_.focused()) {
      typing_.enter();
      SDL_StopTextInput();
      return;
    }
    view::press_back(world);
  }

  void to_background(engine::World& world, bool away) {
    if (away == in_background_) return;
    in_background_ = away;
    keys_.release_all(world);
    audio_.set_paused(away);
    // A full-screen advert holds the game paused until it closes, whatever the focus.
    const auto* ads = world.service<platform::MobileAds>();
    if (away || !ads || !ads->full_screen_showing()) world.set_app_paused(away);
    engine::console().log(away ? "Window in the background: the game is paused" : "Window back: the game goes on");
  }

  void set_fullscreen(bool on) {
    if (SDL_SetWindowFullscreen(video_.window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
      engine::console().warning(std::string("Cannot change to full screen: ") + SDL_GetError());
      return;
    }
    fullscreen_ = on;
    session_.prefs().set_int(kFullscreenKey, on ? 1 : 0);
  }

  // The F3 read-out: frames drawn over the last half second of real time.
  void count_frame(double dt) {
    fps_seconds_ += dt;
    ++fps_frames_;
    if (fps_seconds_ < 0.5) return;
    const double fps = fps_frames_ / fps_seconds_;
    fps_text_ = std::to_string(static_cast<int>(std::lround(fps))) + " fps";
    if (shadows_.count(fps, renderer_.shadow_map_drawn())) {
      renderer_.use_shadow_map(false);
      engine::console().log("window: the shadow map is off, the frame rate fell under 60 with it (F4 turns it on)");
    }
    fps_seconds_ = 0;
    fps_frames_ = 0;
  }

  // The mouse is also the finger on the touch screen (the puzzle's swipes): the screen is
  // the canvas, so a drag over a car swipes it wherever the window's bars are.
  void touch(engine::World& world, int x, int y, bool down) {
    view::CanvasPoint p = canvas_point(x, y);
    if (!down) app::release(world);
    else if (platform::TouchScreen::of(world).held()) app::drag_to(world, {p.x, p.y});
    else app::press(world, {p.x, p.y});
  }

  // Driving keys; while the player types a name they are letters, not pedals.
  void drive_key(engine::World& world, SDL_Keycode key, bool down) {
    if (down && typing_.focused()) return;
    if (fly_) return fly_key(key, down);
    switch (key) {
      case SDLK_UP: case SDLK_w: keys_.set(world, view::DriveKey::Gas, down); break;
      case SDLK_DOWN: case SDLK_s: keys_.set(world, view::DriveKey::Brake, down); break;
      case SDLK_LEFT: case SDLK_a: keys_.set(world, view::DriveKey::Left, down); break;
      case SDLK_RIGHT: case SDLK_d: keys_.set(world, view::DriveKey::Right, down); break;
      case SDLK_SPACE: keys_.set(world, view::DriveKey::Handbrake, down); break;
      case SDLK_LSHIFT: case SDLK_n: keys_.set(world, view::DriveKey::Nitro, down); break;
      default: break;
    }
  }

  // The level view's free camera: W/S and A/D move, R/F rise and sink, the arrows turn,
  // Shift goes faster.
  void fly_key(SDL_Keycode key, bool down) {
    using view::FlyKey;
    switch (key) {
      case SDLK_w: flying_.set(FlyKey::Forward, down); break;
      case SDLK_s: flying_.set(FlyKey::Back, down); break;
      case SDLK_a: flying_.set(FlyKey::Left, down); break;
      case SDLK_d: flying_.set(FlyKey::Right, down); break;
      case SDLK_r: flying_.set(FlyKey::Up, down); break;
      case SDLK_f: flying_.set(FlyKey::Down, down); break;
      case SDLK_LEFT: flying_.set(FlyKey::TurnLeft, down); break;
      case SDLK_RIGHT: flying_.set(FlyKey::TurnRight, down); break;
      case SDLK_UP: flying_.set(FlyKey::TurnUp, down); break;
      case SDLK_DOWN: flying_.set(FlyKey::TurnDown, down); break;
      case SDLK_LSHIFT: case SDLK_RSHIFT: flying_.set(FlyKey::Fast, down); break;
      default: break;
    }
  }

  // Mouse positions come in window units, which differ from drawable pixels on HiDPI screens.
  view::CanvasPoint canvas_point(int x, int y) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(video_.window, &w, &h);
    return view::window_to_canvas(w, h, static_cast<float>(x), static_cast<float>(y));
  }

  void save(const std::filesystem::path& file, int width, int height) {
    if (window::save_screenshot(file, width, height))
      engine::console().log("Screenshot saved: " + file.string());
    else
      engine::console().warning("Cannot save the screenshot " + file.string());
  }

  void pace(double ticks) {
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frame_start_) / ticks;
    if (spent < kFrameSeconds) SDL_Delay(static_cast<Uint32>((kFrameSeconds - spent) * 1000));
    frame_start_ = SDL_GetPerformanceCounter();
  }

  SdlVideo& video_;
  // Before the session: the world's handler points here until the world is gone.
  window::UrlOpener urls_;
  Session session_;
  window::TextRenderer text_;
  window::GlRenderer renderer_{text_};
  window::AudioOut audio_;
  view::PointerInput pointer_;
  view::TextEntry typing_;
  view::DriveKeys keys_;
  window::GamePad pad_{keys_};
  std::set<long> shots_;
  const bool fly_;  // the level view: the keys fly the camera instead of driving
  view::FlyCamera flying_;
  bool screenshot_key_ = false;
  bool in_background_ = false;
  bool fullscreen_ = false;
  bool show_fps_ = false;
  view::ShadowGuard shadows_;
  std::string fps_text_;
  double fps_seconds_ = 0;
  int fps_frames_ = 0;
  Uint64 frame_start_ = SDL_GetPerformanceCounter();
};

}  // namespace

int run_window(const Options& options) {
  SessionOptions s;
  s.data_dir = options.data_dir;
  s.seed = options.seed;
  s.fps = options.fps;
  s.device_date_time = true;  // a player's daily reward follows the real calendar
  return run_window(std::move(s));
}

int run_window(SessionOptions options, bool fly_camera) {
  SdlVideo video;
  if (std::string why = window::open_video(video, SDL_INIT_GAMECONTROLLER); !why.empty()) {
    std::cerr << "stuntworks: " << why << '\n';
    return 1;
  }
  SDL_GL_SetSwapInterval(1);
  try {
    WindowGame game(std::move(options), video, fly_camera);
    return game.run();
  } catch (const std::exception& e) {
    std::cerr << "stuntworks: " << e.what() << '\n';
    return 1;
  }
}

}  // namespace app
