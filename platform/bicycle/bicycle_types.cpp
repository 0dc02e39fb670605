#include "engine/reflect/registry.h"
#include "platform/bicycle/BicycleCamera.h"
#include "platform/bicycle/BicycleController.h"
#include "platform/platform_types.h"

namespace platform {

// The bicycle stand-ins have no game code of their own, but scenes, scripts and the
// inspector reach their inputs by name.
void register_bicycle_types(engine::Registry& r) {
  REGISTER_TYPE(r, BicycleController)
      .field("forward_acceleration", &BicycleController::forward_acceleration)
      .field("speed", &BicycleController::speed)
      .field("forward_speed_limit", &BicycleController::forward_speed_limit)
      .field("brake", &BicycleController::brake)
      .field("activeControl", &BicycleController::activeControl)
      .field("steer", &BicycleController::steer)
      .field("lean", &BicycleController::lean);
  REGISTER_TYPE(r, BicycleCamera)
      .field("target", &BicycleCamera::target)
      .field("offset", &BicycleCamera::offset)
      .field("look_height", &BicycleCamera::look_height)
      .field("follow_rate", &BicycleCamera::follow_rate)
      .op("snap", &BicycleCamera::snap);
}


}  // namespace platform
