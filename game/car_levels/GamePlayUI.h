#pragma once
// The car level's controller. Only what other screens already rely on lives here so
// far: the statics that outlive a level and the two music objects of the level that
// the sound components switch; the level run itself comes with the car levels.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"

namespace game {

class GamePlayUI : public engine::Behaviour {
 public:
  // The current controller, set at creation.
  static inline engine::Ref<GamePlayUI> inst;
  // The last run was left with Next: the menu opens on car selection.
  static inline bool isnextClick = false;
  // Set by restart-with-skip and never cleared: every later level start skips the intro.
  static inline bool restartskip = false;

  engine::Ref<engine::GameObject> deadlysound;  // music of modes other than 0
  engine::Ref<engine::GameObject> stuntsound;   // music of mode 0

  void awake() override { inst = engine::Ref<GamePlayUI>(this); }

  static void reflect(engine::TypeBuilder<GamePlayUI>& t) {
    t.instance("inst", &GamePlayUI::inst)
        .static_field("isnextClick", &GamePlayUI::isnextClick)
        .static_field("restartskip", &GamePlayUI::restartskip)
        .field("deadlysound", &GamePlayUI::deadlysound)
        .field("stuntsound", &GamePlayUI::stuntsound);
  }
};

}  // namespace game
