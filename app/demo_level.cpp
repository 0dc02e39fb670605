/*
 * Drives the first stunt level from the menu to its result panel. run() chooses the level, starts
 * it, waits for the scene and a car, lets the bot drive to the finish and then follows the result
 * count-up. All waiting goes through wait_for() and frame(), so the bot's steps, the frame count
 * and the printed events stay in step. Two parts of the menu have a fallback that writes the
 * choice to the store, so a missing panel or button doesn't end the run.
 */
#include "app/demo_level.h"

#include <algorithm>
#include <cctype>
#include <iomanip>
#include <sstream>
#include <string>

#include "app/bot/driver_bot.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "engine/store/prefs_store.h"
#include "engine/ui/button.h"
#include "game/car_levels/GCParkingbarScrip.h"
#include "game/car_levels/GamePlayUI.h"
#include "platform/analytics/analytics.h"

namespace app {
namespace {

constexpr const char* kCanvas = "MainMenu/Canvas/";
constexpr const char* kGamePlay = "GamePlay";
// The intro runs its cameras first; a player who has seen enough taps skip.
constexpr double kIntroPatience = 3;
constexpr double kLoadPatience = 30;
constexpr double kCarPatience = 10;
// The rewards panel opens 7 s after the finish and stores the progress.
constexpr double kResultPatience = 10;  // the result panel opens 7 s after the finish
constexpr double kCountPatience = 10;   // stars and count-up take a few seconds

class LevelRun {
 public:
  // Starts the cursor at the events already sent, so only those from this run are printed.
  LevelRun(Session& s, std::ostream& out) : s_(s), w_(*s.world()), out_(out) {
    if (auto* sdk = w_.service<platform::Analytics>()) events_seen_ = sdk->events().size();
  }

  bool run(double max_seconds);

 private:
  bool tap(const std::string& path, const std::string& what);
  void choose_in_menu();
  void start_level();
  bool wait_for(double seconds, const auto& done);
  void frame();
  void say_events();
  std::string now() const;
  bool car_held() const;
  void skip_intro();
  bool show_result(double patience);

  Session& s_;
  engine::World& w_;
  std::ostream& out_;
  // Needs w_ to be initialised first, so it must stay declared after it.
  app::bot::DriverBot bot_{w_};
  bool driving_ = false;
  std::size_t events_seen_ = 0;
  int frames_ = 0;
  int level_frame_ = -1;  // the frame the level's scene came up
};

// Counts from the start of the run until the level's scene is up, and from that moment afterwards,
// so the level times leave out menu and loading.
std::string LevelRun::now() const {
  std::ostringstream t;
  const int since = level_frame_ < 0 ? frames_ : frames_ - level_frame_;
  t << std::fixed << std::setprecision(2) << static_cast<double>(since) / s_.fps() << " s";
  return t.str();
}

// The bot steps before the session frame so that its input is in place for it. The level's start
// is noted after the count goes up and before the events are printed, so events of the scene's
// first frame read 0.00 s.
void LevelRun::frame() {
  if (driving_) bot_.step();
  s_.frames(1);
  ++frames_;
  if (level_frame_ < 0 && w_.active_scene().name() == kGamePlay) level_frame_ = frames_;
  say_events();
}

// Bot events are drained by take_events(), while the analytics list is kept by its service;
// events_seen_ marks how far it has been printed. With 5 seen and 7 in the list, entries 5 and 6
// are printed.
void LevelRun::say_events() {
  for (const app::bot::BotEvent& e : bot_.take_events()) out_ << "level " << now() << ": " << e.text << '\n';
  auto* sdk = w_.service<platform::Analytics>();
  // Without an analytics service the bot's events are still printed.
  if (!sdk) return;
  auto events = sdk->events();
  for (; events_seen_ < events.size(); ++events_seen_) out_ << "analytics: " << events[events_seen_].name << '\n';
}

// The condition is tested before the limit, so one met on the last allowed frame still succeeds.
// With zero or negative seconds it is tested once and no frame runs.
bool LevelRun::wait_for(double seconds, const auto& done) {
  const int limit = frames_ + static_cast<int>(seconds * s_.fps());
  while (!done()) {
    if (frames_ >= limit) return false;
    frame();
  }
  return true;
}

// Fails silently, because the callers have a fallback and report it themselves. The two frames let
// the menu open its next panel before that is searched.
bool LevelRun::tap(const std::string& path, const std::string& what) {
  engine::GameObject* o = w_.find(kCanvas + path);
  auto* b = o ? o->get_component<engine::Button>() : nullptr;
  if (!b || !b->click()) return false;
  frame();
  frame();
  out_ << "menu: pressed " << what << '\n';
  return true;
}

// The player's way in: Play, the stunt levels, level 1, Next. When the menu cannot be
// walked (a panel is missing), the choice is stored as the menu stores it.
void LevelRun::choose_in_menu() {
  // The chain stops at the first tap that fails, so the fallback may run with the menu already
  // part of the way in.
  if (tap("MainPanel/Play", "Play") && tap("modeselection/Mode0", "the stunt levels") &&
      tap("careerlevelPanel/stuntslvls/Level1", "level 1") && tap("careerlevelPanel/Next", "Next"))
    return;
  out_ << "menu: cannot walk to the car selection; storing stunt level 1 as the menu does\n";
  w_.prefs().set_int("modeset", 0);
  w_.prefs().set_int("level_number1", 0);
}

// Searches the car selection depth first for an active button whose name contains "play" or
// "select" in any letter case; "SelectBtn" matches. An inactive child is skipped with everything
// below it, and null means there is no such button.
engine::Button* play_button(engine::World& w) {
  engine::GameObject* panel = w.find(std::string(kCanvas) + "carselectionpanel");
  if (!panel) return nullptr;
  engine::Button* found = nullptr;
  // A lambda can't name itself, so it receives itself as the first argument to recurse.
  auto look = [&](auto& self, const engine::GameObject& o) -> void {
    for (auto& child : o.children()) {
      // Once a button is found the remaining children are passed over at every depth, so the first
      // match stands.
      if (found || !child->active_in_hierarchy()) continue;
      std::string name = child->name();
      // Taking unsigned char matters: tolower() is undefined for negative values other than EOF.
      std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
      auto* b = child->get_component<engine::Button>();
      if (b && (name.find("play") != std::string::npos || name.find("select") != std::string::npos)) found = b;
      self(self, *child);
    }
  };
  look(look, *panel);
  return found;
}

void LevelRun::start_level() {
  if (engine::Button* b = play_button(w_); b && b->click()) {
    out_ << "menu: pressed " << b->game_object().name() << " on the car selection\n";
    return;
  }
  // No play button on the car selection yet: the first car, and the scene loaded in the
  // background as the menu's loading screen does.
  out_ << "menu: the car selection has no play button; storing car 0 and loading GamePlay\n";
  w_.prefs().set_int("MNum", 0);
  // Returns before the scene is up; run() does the waiting for this path and for the button alike.
  w_.load_scene_async(kGamePlay);
}

// A kinematic body isn't moved by forces, so the car can't drive off yet. Without a car or a body
// this says false, which ends the wait for the intro.
bool LevelRun::car_held() const {
  const platform::VehicleController* car = bot_.car();
  const auto* body = car ? car->game_object().get_component<engine::Rigidbody>() : nullptr;
  return body && body->is_kinematic();
}

// Does nothing when the UI, its skip object or an active button is missing; the run goes on either
// way.
void LevelRun::skip_intro() {
  const game::GamePlayUI* ui = game::GamePlayUI::inst.get();
  engine::GameObject* skip = ui ? ui->skip.get() : nullptr;
  auto* b = skip && skip->active_in_hierarchy() ? skip->get_component<engine::Button>() : nullptr;
  if (b && b->click()) out_ << "level " << now() << ": skipped the intro\n";
}

bool LevelRun::run(double max_seconds) {
  choose_in_menu();
  start_level();
  if (!wait_for(kLoadPatience, [&] { return w_.active_scene().name() == kGamePlay; })) {
    out_ << "demo: GamePlay did not open within " << kLoadPatience << " s (still in " << w_.active_scene().name()
         << ")\n";
    return false;
  }
  out_ << "level: scene GamePlay, modeset " << w_.prefs().get_int("modeset") << ", level_number1 "
       << w_.prefs().get_int("level_number1") << ", car " << w_.prefs().get_int("MNum") << '\n';
  // The scene can be active before a car is, so the car gets a wait of its own.
  if (!wait_for(kCarPatience, [&] { return app::bot::active_car(w_) != nullptr; })) {
    out_ << "demo: no car to drive in GamePlay\n";
    return false;
  }
  // Checked before the bot takes over, as without a route it has nothing to follow to the finish.
  if (app::bot::stored_level_route(w_).empty()) {
    out_ << "demo: the level has no driving line for the bot\n";
    return false;
  }
  // Must come before the next frame(): that frame gives the bot its car and route, which the
  // message and car_held() then read.
  driving_ = true;
  frame();  // the bot takes the car
  out_ << "level " << now() << ": the driver bot takes the car, " << bot_.follower().route().size()
       << " points to the finish\n";
  // Waits for the car to be released and taps skip only if it is still held after that.
  if (!wait_for(kIntroPatience, [&] { return !car_held(); })) skip_intro();

  // Taken before the drive so that drive and result share one budget. With 100 s allowed and the
  // finish at 95 s, the result panel gets the remaining 5 s, not the full 10.
  const int limit = frames_ + static_cast<int>(max_seconds * s_.fps());
  if (!wait_for(max_seconds, [&] { return bot_.finished(); })) {
    out_ << "demo: the car did not reach the finish within " << max_seconds << " s (at point "
         << bot_.follower().target() << " of " << bot_.follower().route().size() << ")\n";
    return false;
  }
  const std::string finished_at = now();
  out_ << "demo: drove stunt level 1 to the finish in " << finished_at << '\n';
  // Read before the result is shown, so the last line can set the wallet before the count-up
  // against the wallet after it.
  const int cash_before = w_.prefs().get_int("cashin");
  // Kept rather than returned at once, so the stored progress is printed even when the result
  // failed.
  const bool scored = show_result(std::min(kResultPatience, static_cast<double>(limit - frames_) / s_.fps()));
  out_ << "level: level_number1 now " << w_.prefs().get_int("level_number1") << ", compare1 "
       << w_.prefs().get_int("compare1") << ", 0star1 " << w_.prefs().get_int("0star1") << ", coins "
       << w_.prefs().get_int("coins") << ", stars " << w_.prefs().get_int("star") << '\n';
  out_ << "level: cashin " << cash_before << " -> " << w_.prefs().get_int("cashin") << '\n';
  return scored;
}

// The result panel opens 7 s after the finish; its stars come one by one and the
// bonuses count up into the wallet.
bool LevelRun::show_result(double patience) {
  // Looks the score object up on each test, since it, or its panel, may not exist yet when the
  // wait starts.
  auto panel_open = [] {
    const game::GCParkingbarScrip* score = game::GCParkingbarScrip::inst.get();
    return score && score->Rewards_panel && score->Rewards_panel->active_in_hierarchy();
  };
  if (!wait_for(patience, panel_open)) {
    out_ << "demo: the result panel did not open within " << patience << " s of the finish\n";
    return false;
  }
  const game::GCParkingbarScrip* score = game::GCParkingbarScrip::inst.get();
  // randomnum counts from zero here: 2 is printed as 3 stars.
  out_ << "result " << now() << ": rewards panel open, " << score->randomnum + 1 << " star(s) to show\n";
  // opt2 turning false is taken as the end of the count-up; the amounts below are read only after
  // that.
  if (!wait_for(kCountPatience, [&] { return !score->opt2; })) {
    out_ << "demo: the result count-up did not finish within " << kCountPatience << " s\n";
    return false;
  }
  out_ << "result " << now() << ": time +" << score->Timer << ", stunts +" << score->stunter << ", bonus +"
       << score->bonuser << ", paid " << score->cashnmber << '\n';
  return true;
}

}  // namespace

bool play_car_level(Session& session, std::ostream& out, double max_seconds) {
  // The world is tested first because the second test goes through it. The result is true since
  // run_demo() stops at the first false.
  if (!session.world() || session.world()->build_index_of(kGamePlay) < 0) {
    out << "level: this build has no car level (no GamePlay scene)\n";
    return true;
  }
  LevelRun run(session, out);
  return run.run(max_seconds);
}

}  // namespace app
