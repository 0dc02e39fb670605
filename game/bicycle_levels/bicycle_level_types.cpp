#include "engine/reflect/registry.h"
#include "game/bicycle_levels/CicleGameManager.h"
#include "game/bicycle_levels/Player.h"
#include "game/bicycle_levels/SetRotationOnLanding2.h"
#include "game/game_types.h"
#include "platform/bicycle/BicycleCamera.h"
#include "platform/bicycle/BicycleController.h"

namespace game {
namespace {

// The bicycle stand-ins have no game code of their own, but scenes, scripts and the
// inspector reach their inputs by name.
void register_bicycle_platform_types(engine::Registry& r) {
  engine::TypeBuilder<platform::BicycleController>(r.add<platform::BicycleController>("BicycleController"))
      .field("forward_acceleration", &platform::BicycleController::forward_acceleration)
      .field("speed", &platform::BicycleController::speed)
      .field("forward_speed_limit", &platform::BicycleController::forward_speed_limit)
      .field("brake", &platform::BicycleController::brake)
      .field("activeControl", &platform::BicycleController::activeControl)
      .field("steer", &platform::BicycleController::steer)
      .field("lean", &platform::BicycleController::lean);
  engine::TypeBuilder<platform::BicycleCamera>(r.add<platform::BicycleCamera>("BicycleCamera"))
      .field("target", &platform::BicycleCamera::target);
}

}  // namespace

void register_bicycle_level_types(engine::Registry& r) {
  register_bicycle_platform_types(r);
  r.add<Player>("Player");
  r.add<SetRotationOnLanding2>("SetRotationOnLanding2");
  r.add<CicleGameManager>("CicleGameManager");
}

}  // namespace game
