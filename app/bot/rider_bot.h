#pragma once
// The rider bot: rides the active bicycle of a bicycle level along the level's route
// with the inputs a player has (pedal, brake, steer: the bicycle controller's hold), and
// reports what happens on the way, as the driver bot does for a car. The program runs
// it once a frame before the world's frame.
#include <optional>
#include <vector>

#include "app/bot/route_run.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "platform/bicycle/BicycleController.h"

namespace app::bot {

// The bicycle a player would be riding: the bicycle level controller's active rider's,
// when it is on an active object. nullptr when there is none.
platform::BicycleController* active_bicycle(engine::World& w);
// The route of the bicycle level the stored choice names; empty when it is not shipped.
std::vector<RoutePoint> stored_bicycle_route(engine::World& w);

class RiderBot : public RouteRun {
 public:
  explicit RiderBot(engine::World& w) : world_(w) {}
  // One frame of riding. Call before World::frame().
  void step();
  // Lets go of every input.
  void let_go();
  platform::BicycleController* bicycle() const { return bike_.get(); }
  const Pedals& last_pedals() const { return pedals_; }

  // After this long at a standstill while pedalling, or this far below the route, the
  // bot presses the level's reset (back to the checkpoint).
  static constexpr float kStuckSeconds = 3;
  static constexpr float kFallMetres = 6;

  // The steering input that turns a bicycle onto an arc of `curvature` (1/m) at
  // `speed` m/s, with the bicycle's turn rate at full steer (degrees per second).
  static float steer_for(float curvature, float speed, float turn_rate);

 private:
  void take(platform::BicycleController& bike);
  CarPose pose_of(const platform::BicycleController& bike) const;
  Pedals ride(const CarPose& pose, const platform::BicycleController& bike) const;
  bool level_finished() const;
  void notice_put_back(const CarPose& pose);
  void press_reset(const char* why);
  void hold(const Pedals& p);

  engine::World& world_;
  engine::Ref<platform::BicycleController> bike_;
  Pedals pedals_;
  float stuck_for_ = 0;
};

}  // namespace app::bot
