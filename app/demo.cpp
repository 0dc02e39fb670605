/*
 * Boots a session, steps it frame by frame until the main menu is the active scene, then plays the
 * menu walk, the car level, the bicycle level and the puzzle in that order on the same session.
 * Each stage starts from the scene the one before it left, so the order matters. The first stage
 * to return false ends the run with exit code 1, and so does an exception thrown on the way.
 */
#include "app/demo.h"

#include <cmath>
#include <exception>
#include <iomanip>
#include <string>

#include "app/demo_cycle.h"
#include "app/demo_jam.h"
#include "app/demo_level.h"
#include "app/demo_menu.h"
#include "app/qa/targets.h"
#include "engine/log/console.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace app {
namespace {

// The loading-screen components of the game; each refers to its bar and its label.
constexpr const char* kLoadingTypes[] = {"Loading", "LoadingGP", "LoadingTN", "Loading_Bar", "Loading_Exit"};

// Looks the field up by name at run time. Returns null when the type has no such field, when the
// field is no reference, or when it holds nothing, so callers need only one test.
engine::GameObject* referenced(const engine::Component& c, const engine::TypeInfo& t, const char* field) {
  const engine::FieldInfo* f = t.field(field);
  if (!f || !f->is_reference() || f->count(&c) == 0) return nullptr;
  return f->target(&c, 0);
}

// "43%" as the screen shows it: the label when it has one, else the bar's value.
std::string loading_progress(const engine::World& w) {
  // The first active component with a non-empty label or a slider wins; an empty result means no
  // loading screen is showing. A slider at 0.426 gives "43%".
  for (const char* name : kLoadingTypes) {
    const engine::TypeInfo* t = qa::find_type(name);
    if (!t) continue;
    for (engine::Component* c : qa::components_of_type(w, name)) {
      if (!c->game_object().active_in_hierarchy()) continue;
      if (auto* label = referenced(*c, *t, "displayText"))
        if (auto* text = label->get_component<engine::Text>(); text && !text->text().empty()) return text->text();
      if (auto* bar = referenced(*c, *t, "slider"))
        if (auto* s = bar->get_component<engine::Slider>())
          return std::to_string(static_cast<int>(std::lround(s->value() * 100))) + "%";
    }
  }
  return {};
}

std::string seconds_at(int frame, int fps) {
  std::ostringstream s;
  s << std::fixed << std::setprecision(2) << static_cast<double>(frame) / fps << " s";
  return s.str();
}

// Adding the bool counts 1 for each error line.
std::size_t error_count() {
  std::size_t n = 0;
  for (auto& l : engine::console().lines()) n += l.level == engine::LogLevel::Error;
  return n;
}

}  // namespace

int run_demo(SessionOptions options, std::ostream& out, double max_seconds) {
  // Copied out first, because options is moved into the session below and fps is still needed for
  // the time stamps.
  const int fps = options.fps;
  // The limit counts game frames, not wall-clock time: 60 s at 50 fps allows 3000 frames.
  const int max_frames = static_cast<int>(max_seconds * fps);
  try {
    out << "demo: data folder " << options.data_dir.string() << ", seed " << options.seed << ", " << fps << " fps\n";
    Session session(std::move(options));
    session.boot();
    engine::World& w = *session.world();
    std::string scene, progress;
    int frame = 0;
    for (;; ++frame) {
      if (w.active_scene().name() != scene) {
        scene = w.active_scene().name();
        out << "frame " << frame << " (" << seconds_at(frame, fps) << "): scene " << scene << '\n';
        // Forget the old text, so a new scene that starts at the same percentage is still printed.
        progress.clear();
      }
      // The scene is tested before the limit, so arriving on the very last frame still counts as
      // arrived.
      if (scene == "MainMenu" || frame >= max_frames) break;
      if (frame % 10 == 0)
        if (std::string p = loading_progress(w); !p.empty() && p != progress) {
          progress = p;
          out << "frame " << frame << ": loading " << p << '\n';
        }
      session.frames(1);
    }
    // Errors in the log are only reported; they don't change the exit code.
    if (std::size_t errors = error_count())
      out << "demo: the log holds " << errors << " error line(s); see "
          << (session.data_dir() / Session::kLogFile).string() << '\n';
    if (scene != "MainMenu") {
      out << "demo: did not reach MainMenu within " << max_frames << " frames (still in " << scene << ")\n";
      return 1;
    }
    out << "demo: arrived in MainMenu after " << frame << " frames (" << seconds_at(frame, fps) << ")\n";
    if (!walk_main_menu(session, out)) return 1;
    out << "demo: walked the main menu\n";
    if (!play_car_level(session, out)) return 1;
    // Without a GamePlay scene the bicycle ride is skipped, not failed; play_car_level() passes
    // such a build too.
    if (session.world()->build_index_of("GamePlay") >= 0 && !play_bicycle_level(session, out)) return 1;
    // Home from the car level's result, then the puzzle.
    session.world()->load_scene("MainMenu");
    // The puzzle looks for its main menu button straight away, without waiting for the scene
    // itself.
    session.frames(2);
    if (!play_jam_level(session, out)) return 1;
    return 0;
  } catch (const std::exception& e) {
    out << "demo: " << e.what() << '\n';
    return 1;
  }
}

int run_demo(const Options& options, std::ostream& out) {
  SessionOptions so;
  so.data_dir = options.data_dir;
  so.seed = options.seed;
  so.fps = options.fps;
  return run_demo(std::move(so), out);
}

}  // namespace app
