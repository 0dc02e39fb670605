/*
 * Fills in the level label once at start and answers the menu's buttons by loading the game scene
 * or opening one of the two configured addresses.
 */
#include "game/parking_jam/MenuManager.h"

#include "engine/core/world.h"
#include "engine/math/saturate.h"
#include "engine/store/prefs_store.h"

namespace game {

void MenuManager::start() {
  // The stored number counts from 0 and the label from 1, so a stored 4 reads 5. The saturating
  // add keeps the largest int from overflowing.
  if (auto* t = LevelText.get())
    t->set_text("Current Level : " + std::to_string(engine::saturating_add(world().prefs().get_int("Level", 0), 1)));
}

void MenuManager::LoadGame() { world().load_scene("Game"); }
void MenuManager::MoreGames() { world().device().open_url(MoreGamesURL); }
void MenuManager::RateUs() { world().device().open_url(RateUsURL); }

void MenuManager::reflect(engine::TypeBuilder<MenuManager>& t) {
  t.field("LevelText", &MenuManager::LevelText)
      .field("MoreGamesURL", &MenuManager::MoreGamesURL)
      .field("RateUsURL", &MenuManager::RateUsURL)
      .op("LoadGame", &MenuManager::LoadGame)
      .op("MoreGames", &MenuManager::MoreGames)
      .op("RateUs", &MenuManager::RateUs);
}

}  // namespace game
