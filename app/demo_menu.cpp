/*
 * Plays a new player's first presses on the main menu by clicking the buttons of the objects
 * themselves. Each step finds its object by a path under one canvas, clicks it, runs two frames
 * and prints what the menu then holds. The steps build on each other, so the first press that
 * fails ends the walk with false. Analytics events are printed in between, using a count of those
 * already printed.
 */
#include "app/demo_menu.h"

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "platform/analytics/analytics.h"

namespace app {
namespace {

constexpr const char* kCanvas = "MainMenu/Canvas/";

// Null means the world found nothing at that path; shown() reports this as closed, and tap() as a
// press that cannot be made.
engine::GameObject* at(engine::World& w, const std::string& path) { return w.find(kCanvas + path); }

std::string text_at(engine::World& w, const std::string& path) {
  engine::GameObject* o = at(w, path);
  auto* t = o ? o->get_component<engine::Text>() : nullptr;
  return t ? t->text() : std::string("(none)");
}

bool shown(engine::World& w, const std::string& path) { return at(w, path) != nullptr; }

// A tap as the player makes it; the frame after lets the menu react.
bool tap(Session& s, std::ostream& out, const std::string& path, const std::string& what) {
  // Looked up afresh at each press. A missing object, one without a button and a click the button
  // refuses all end in the same message.
  engine::GameObject* o = at(*s.world(), path);
  auto* b = o ? o->get_component<engine::Button>() : nullptr;
  if (!b || !b->click()) {
    out << "demo: cannot press " << what << " (" << path << ")\n";
    return false;
  }
  s.frames(2);
  out << "menu: pressed " << what << '\n';
  return true;
}

// Levels are numbered from 1, so 21 buttons means Level1 to Level21. A missing object or button
// counts as not open.
int open_levels(engine::World& w, const std::string& grid, int buttons) {
  int open = 0;
  for (int i = 1; i <= buttons; ++i)
    if (engine::GameObject* o = at(w, "careerlevelPanel/" + grid + "/Level" + std::to_string(i)))
      if (auto* b = o->get_component<engine::Button>(); b && b->interactable()) ++open;
  return open;
}

// `seen` belongs to the caller and moves forward here: with 3 seen and 5 logged, events 3 and 4
// are printed and it becomes 5.
void say_events(engine::World& w, std::ostream& out, std::size_t& seen) {
  auto* sdk = w.service<platform::Analytics>();
  if (!sdk) return;
  auto events = sdk->events();
  for (; seen < events.size(); ++seen) out << "analytics: " << events[seen].name << '\n';
}

}  // namespace

bool walk_main_menu(Session& s, std::ostream& out) {
  engine::World& w = *s.world();
  std::size_t events_seen = 0;
  s.frames(2);
  // A menu without this panel ends the walk as a success, since no press has failed.
  if (!shown(w, "MainPanel")) {
    out << "menu: this main menu has no main panel to walk\n";
    return true;
  }
  out << "menu: coins " << text_at(w, "CoinBar/Cashin") << ", player \"" << text_at(w, "MainPanel/ProfileBadge/MMname")
      << "\", main panel " << (shown(w, "MainPanel") ? "open" : "closed") << '\n';
  if (shown(w, "FirstStartPanel")) out << "menu: the first-start profile screen is up\n";
  say_events(w, out, events_seen);

  if (!tap(s, out, "MainPanel/Play", "Play")) return false;
  out << "menu: mode panel " << (shown(w, "modeselection") ? "open" : "closed") << '\n';
  if (!tap(s, out, "modeselection/Mode0", "the stunt levels")) return false;
  out << "menu: " << open_levels(w, "stuntslvls", 21) << " of 21 stunt levels open\n";
  if (!tap(s, out, "careerlevelPanel/stuntslvls/Level1", "level 1")) return false;
  out << "menu: stored modeset " << w.prefs().get_int("modeset") << ", level_number1 "
      << w.prefs().get_int("level_number1") << '\n';
  if (!tap(s, out, "careerlevelPanel/Next", "Next")) return false;
  out << "menu: car selection " << (shown(w, "carselectionpanel") ? "open" : "closed") << '\n';
  say_events(w, out, events_seen);

  if (!tap(s, out, "carselectionpanel/Back", "Back")) return false;
  if (!tap(s, out, "MainPanel/DailyReward", "the daily reward")) return false;
  // Without a claim button there is nothing to press, so the waiting time is printed and the walk
  // still succeeds.
  if (shown(w, "DailyRewardPanel/claimbtn")) {
    if (!tap(s, out, "DailyRewardPanel/claimbtn", "Claim")) return false;
    out << "menu: " << text_at(w, "DailyRewardPanel/rewardText") << "; coins now " << text_at(w, "CoinBar/Cashin")
        << '\n';
  } else {
    out << "menu: the next daily reward is " << text_at(w, "DailyRewardPanel/timecalculator") << " away\n";
  }
  return true;
}

}  // namespace app
