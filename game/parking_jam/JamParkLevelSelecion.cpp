/*
 * Turns the stored "Level" number into open and locked buttons each time the component is enabled,
 * then selects that same number. Level records a choice in the shared static, and Loading only
 * shows the panel.
 */
#include "game/parking_jam/JamParkLevelSelecion.h"

#include <string>

#include "engine/core/world.h"
#include "engine/log/console.h"
#include "engine/store/prefs_store.h"

namespace game {

void JamParkLevelSelecion::on_enable() {
  UnlockedLevel = world().prefs().get_int("Level", 0);
  engine::console().log("Unlock levels " + std::to_string(UnlockedLevel));
  for (std::size_t j = 0; j < levels.size(); ++j) {
    engine::Button* b = levels[j].get();
    if (!b) continue;
    // With 2 stored, buttons 0, 1 and 2 are open and 3 onwards are locked. The signed cast
    // matters: in an unsigned comparison a stored -1 would become huge and open every button.
    bool locked = static_cast<long long>(j) > UnlockedLevel;
    if (engine::GameObject* lock = b->game_object().child(1)) lock->set_active(locked);
    b->set_interactable(!locked);
  }
  // Selecting through Level means the button sound plays on enable too.
  Level(UnlockedLevel);
}

void JamParkLevelSelecion::Level(int levelno) {
  selectedLevel = levelno;
  if (auto* s = BtnSound.get()) s->play();
}

void JamParkLevelSelecion::Loading() {
  if (auto* p = LoadingPanel.get()) p->set_active(true);
}

void JamParkLevelSelecion::reflect(engine::TypeBuilder<JamParkLevelSelecion>& t) {
  t.static_field("selectedLevel", &JamParkLevelSelecion::selectedLevel)
      .static_field("UnlockedLevel", &JamParkLevelSelecion::UnlockedLevel)
      .field("levels", &JamParkLevelSelecion::levels)
      .field("BtnSound", &JamParkLevelSelecion::BtnSound)
      .field("LoadingPanel", &JamParkLevelSelecion::LoadingPanel)
      .op("Level", &JamParkLevelSelecion::Level)
      .op("Loading", &JamParkLevelSelecion::Loading);
}

}  // namespace game
