/*
 * Plays the bicycle level as a player would: taps through the menu, waits for the scene and the
 * hand-over, then lets the bot ride until the completion panel shows. Everything advances through
 * frame(), which steps the bot once riding_ is set, runs one session frame and prints the events.
 * wait_for() repeats it until a condition holds or its time is used up. The steps in run() depend
 * on each other, so the first that fails ends the ride.
 */
#include "app/demo_cycle.h"

#include <iomanip>
#include <sstream>
#include <string>

#include "app/bot/rider_bot.h"
#include "engine/core/world.h"
#include "engine/store/prefs_store.h"
#include "engine/ui/button.h"
#include "game/bicycle_levels/CicleGameManager.h"

namespace app {
namespace {

constexpr const char* kCanvas = "MainMenu/Canvas/";
constexpr double kLoadPatience = 30;
// The cut scene lasts a few seconds before the rider gets the bicycle.
constexpr double kHandOverPatience = 15;

class RideRun {
 public:
  RideRun(Session& s, std::ostream& out) : s_(s), w_(*s.world()), out_(out) {}
  bool run(double max_seconds);

 private:
  // Tests the condition before each frame, so one that already holds costs no frame. The patience
  // becomes a frame count: 30 s at 60 fps gives up after 1800 frames.
  bool wait_for(double seconds, const auto& done) {
    const int limit = frames_ + static_cast<int>(seconds * s_.fps());
    while (!done()) {
      if (frames_ >= limit) return false;
      frame();
    }
    return true;
  }
  // The bot acts before the session frame so that its input counts in that frame; events are taken
  // after the count goes up and carry the new time.
  void frame() {
    if (riding_) bot_.step();
    s_.frames(1);
    ++frames_;
    for (const app::bot::BotEvent& e : bot_.take_events()) out_ << "bicycle " << now() << ": " << e.text << '\n';
  }
  std::string now() const {
    std::ostringstream t;
    t << std::fixed << std::setprecision(2) << static_cast<double>(frames_) / s_.fps() << " s";
    return t.str();
  }
  // A missing object, a missing button and a refused click all fail alike. The two frames after a
  // click give the menu time to react before the next path is looked up.
  bool tap(const std::string& path, const std::string& what) {
    engine::GameObject* o = w_.find(kCanvas + path);
    auto* b = o ? o->get_component<engine::Button>() : nullptr;
    if (!b || !b->click()) {
      out_ << "demo: cannot press " << what << " (" << path << ")\n";
      return false;
    }
    frame();
    frame();
    out_ << "menu: pressed " << what << '\n';
    return true;
  }
  bool scene_is(const char* name) const { return w_.active_scene().name() == name; }

  Session& s_;
  engine::World& w_;
  std::ostream& out_;
  // Built from w_, so it must stay declared after it: members are initialised in declaration
  // order.
  app::bot::RiderBot bot_{w_};
  bool riding_ = false;
  int frames_ = 0;
};

bool RideRun::run(double max_seconds) {
  if (!scene_is("MainMenu")) w_.load_scene("MainMenu");
  if (!wait_for(kLoadPatience, [&] { return scene_is("MainMenu"); })) return false;
  frame();
  if (!tap("MainPanel/Play", "Play") || !tap("modeselection/ModeBicycle", "the bicycle stunts") ||
      !tap("careerlevelPanel/stuntslvls/Level1", "level 1") || !tap("careerlevelPanel/Next", "Next") ||
      !tap("carselectionpanel/Selectbtn", "Select"))
    return false;
  // The car level uses the same scene name, so the name alone doesn't prove the bicycle level is
  // up; its manager must exist as well.
  if (!wait_for(kLoadPatience, [&] { return scene_is("GamePlay") && game::CicleGameManager::instance.get(); })) {
    out_ << "demo: the bicycle level did not open within " << kLoadPatience << " s\n";
    return false;
  }
  out_ << "bicycle: scene GamePlay with the bicycle, level_number1 " << w_.prefs().get_int("level_number1")
       << ", rider " << w_.prefs().get_int("MNum") << '\n';
  // The bicycle may be present before the rider controls it, so all three conditions are needed.
  auto handed_over = [&] {
    const platform::BicycleController* b = app::bot::active_bicycle(w_);
    return b && b->enabled() && b->activeControl;
  };
  if (!wait_for(kHandOverPatience, handed_over)) {
    out_ << "demo: the rider never got the bicycle\n";
    return false;
  }
  // Set only now: until the hand-over, frame() runs the game without stepping the bot.
  riding_ = true;
  out_ << "bicycle " << now() << ": the rider bot takes the bicycle\n";
  // Fetches the manager anew on each test and accepts that it or its panel is not there yet.
  auto complete = [] {
    const game::CicleGameManager* m = game::CicleGameManager::instance.get();
    return m && m->CompletePanel && m->CompletePanel->active_in_hierarchy();
  };
  if (!wait_for(max_seconds, complete)) {
    out_ << "demo: the rider did not reach the completion panel within " << max_seconds << " s (at point "
         << bot_.follower().target() << " of " << bot_.follower().route().size() << ")\n";
    return false;
  }
  out_ << "demo: rode bicycle level 1 to its completion panel in " << now() << ", coins "
       << w_.prefs().get_int("coins") << ", stars " << w_.prefs().get_int("star") << '\n';
  return true;
}

}  // namespace

bool play_bicycle_level(Session& session, std::ostream& out, double max_seconds) {
  if (!session.world()) return false;
  RideRun run(session, out);
  return run.run(max_seconds);
}

}  // namespace app
