/*
 * Goes from the main menu to level 1 of the puzzle by two button presses, then hands over to the
 * puzzle bot and reports its result. The main menu must already be the active scene, as nothing
 * here loads it.
 */
#include "app/demo_jam.h"

#include "app/bot/jam_bot.h"
#include "engine/ui/button.h"
#include "game/parking_jam/GameManager.h"

namespace app {
namespace {

// Presses a button the way a player's tap does; false when it is not there or locked.
bool press(engine::World& w, const char* path) {
  engine::GameObject* o = w.find(path);
  auto* b = o ? o->get_component<engine::Button>() : nullptr;
  return b && b->click();
}

}  // namespace

bool play_jam_level(Session& session, std::ostream& out) {
  engine::World& w = *session.world();
  // Both scenes are needed; true lets the demo finish without them.
  if (w.build_index_of("ParkingJamMenu") < 0 || w.build_index_of("Game") < 0) {
    out << "jam: this build has no parking-jam puzzle\n";
    return true;
  }
  if (!press(w, "MainMenu/Canvas/MainPanel/ParkingJam")) {
    out << "jam: the main menu has no PARKING JAM button to press\n";
    return false;
  }
  session.wait(2);
  if (!press(w, "ParkingJamMenu/Canvas/MenuPanel/LevelList/Level1")) {
    out << "jam: the puzzle's level 1 button is not there (scene " << w.active_scene().name() << ")\n";
    return false;
  }
  session.wait(2);
  // The scene's name and its manager are both checked, since the report below reads the manager.
  game::GameManager* gm = game::GameManager::instance.get();
  if (w.active_scene().name() != "Game" || !gm) {
    out << "jam: the puzzle scene did not open\n";
    return false;
  }
  out << "jam: scene Game, level " << gm->CurrentLevel << ", " << gm->TotalCars << " cars\n";
  // The bot gets the session only as a function that runs n frames, so it decides when game time
  // passes between swipes.
  bot::JamBotResult r = bot::play_jam_level(w, [&](int n) { session.frames(n); }, &out);
  if (!r.won) {
    out << "jam: not won: " << r.why << "\n";
    return false;
  }
  out << "jam: win panel open after " << r.swipes << " swipes; \"Level\" now " << w.prefs().get_int("Level") << "\n";
  return true;
}

}  // namespace app
