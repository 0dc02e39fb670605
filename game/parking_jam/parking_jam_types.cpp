// Registration of the parking-jam puzzle's components and of the platform pieces its
// scenes carry.
#include "engine/reflect/registry.h"
#include "engine/reflect/type_builder.h"
#include "game/game_types.h"
#include "game/parking_jam/AlControl.h"
#include "game/parking_jam/Arrow_Navigation.h"
#include "game/parking_jam/BlockBox.h"
#include "game/parking_jam/Border.h"
#include "game/parking_jam/CallEvent.h"
#include "game/parking_jam/GameManager.h"
#include "game/parking_jam/GateControl.h"
#include "game/parking_jam/JamParkLevelSelecion.h"
#include "game/parking_jam/MenuManager.h"
#include "game/parking_jam/ObstacleAnim.h"
#include "game/parking_jam/People.h"
#include "game/parking_jam/PlayerControl.h"
#include "game/parking_jam/ResetPath.h"
#include "game/parking_jam/ThirdPersonInput.h"
#include "game/parking_jam/TouchController.h"

namespace game {

// Adds the puzzle's fifteen component classes to the caller's registry, one line per class whose
// header is included above. A new component needs both its include and a line here. The macro
// takes the bare class name, so renaming a class means changing its line too, odd spellings such
// as JamParkLevelSelecion included. What each class exposes is not decided here but in its own
// static reflect function.
void register_parking_jam_types(engine::Registry& r) {
  REGISTER_TYPE(r, ThirdPersonInput);
  REGISTER_TYPE(r, JamParkLevelSelecion);
  REGISTER_TYPE(r, GameManager);
  REGISTER_TYPE(r, MenuManager);
  REGISTER_TYPE(r, PlayerControl);
  REGISTER_TYPE(r, TouchController);
  REGISTER_TYPE(r, People);
  REGISTER_TYPE(r, GateControl);
  REGISTER_TYPE(r, Border);
  REGISTER_TYPE(r, BlockBox);
  REGISTER_TYPE(r, ObstacleAnim);
  REGISTER_TYPE(r, ResetPath);
  REGISTER_TYPE(r, AlControl);
  REGISTER_TYPE(r, Arrow_Navigation);
  REGISTER_TYPE(r, CallEvent);
}

}  // namespace game
