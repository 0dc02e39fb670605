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
#include "platform/effects/ColorGrading.h"
#include "platform/path/PathAgent.h"
#include "platform/path/SplineMover.h"
#include "platform/touch/SwipeGestures.h"

namespace game {

void register_parking_jam_types(engine::Registry& r) {
  REGISTER_TYPE(r, ThirdPersonInput);
  r.add<JamParkLevelSelecion>("JamParkLevelSelecion");
  r.add<GameManager>("GameManager");
  r.add<MenuManager>("MenuManager");
  r.add<PlayerControl>("PlayerControl");
  r.add<TouchController>("TouchController");
  r.add<People>("People");
  r.add<GateControl>("GateControl");
  r.add<Border>("Border");
  r.add<BlockBox>("BlockBox");
  r.add<ObstacleAnim>("ObstacleAnim");
  r.add<ResetPath>("ResetPath");
  r.add<AlControl>("AlControl");
  r.add<Arrow_Navigation>("Arrow_Navigation");
  r.add<CallEvent>("CallEvent");
  r.add<platform::SwipeGestures>("SwipeGestures");
  engine::TypeBuilder<platform::PathAgent>(r.add<platform::PathAgent>("PathAgent"))
      .field("speed", &platform::PathAgent::speed)
      .field("exit_index", &platform::PathAgent::exit_index);
  r.add<platform::SplineMover>("SplineMover");
  r.add<platform::ColorGrading>("ColorGrading");
}

}  // namespace game
