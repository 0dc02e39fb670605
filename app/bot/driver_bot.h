#pragma once
// The driver bot: drives the active car of a car level along the level's driving line
// with the inputs a player has (the vehicle controller's hold: gas, brake, steering,
// nitro), and reports what happens on the way. It is no component of the game: the
// program runs it once a frame before the world's frame, as a player's thumbs act
// between two frames.
#include <cstddef>
#include <optional>
#include <vector>

#include "app/bot/route_run.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "platform/vehicle/VehicleController.h"

namespace app::bot {

// The level key of a mode: 0 "level_number1", 1 "level_number", 2 "level_number2";
// nullptr for any other mode.
const char* level_key(int mode);
// The route of the level the stored choice names; empty when it is not shipped.
std::vector<RoutePoint> stored_level_route(engine::World& w);

// The car a player would be driving: the car level controller's, else the one live
// vehicle controller on an active object. nullptr when there is none.
platform::VehicleController* active_car(engine::World& w);

class DriverBot : public RouteRun {
 public:
  explicit DriverBot(engine::World& w) : world_(w) {}

  // One frame of driving. Call before World::frame().
  void step();

  // Drive this line instead of the stored level's (tracks without a catalogue entry).
  void use_route(std::vector<RoutePoint> route);
  // Lets go of every input; the bot takes the wheel again at the next step.
  void let_go();

  platform::VehicleController* car() const { return car_.get(); }
  // The pedals the bot held in its last step.
  const Pedals& last_pedals() const { return pedals_; }

  // After this long without moving while giving gas the bot backs off and tries
  // again; after `kTriesBeforeReset` of those, or this long upside down, it presses
  // the level's reset (back to the checkpoint).
  static constexpr float kStuckSeconds = 2.5f;
  static constexpr float kBackOffSeconds = 1.2f;
  static constexpr int kTriesBeforeReset = 3;
  static constexpr float kUpsideDownSeconds = 2.0f;
  // This far below the lowest point of the line, the car has left the track.
  static constexpr float kFallMetres = 25;

 private:
  void take_car(platform::VehicleController& car);
  CarPose pose_of(const platform::VehicleController& car) const;
  Steering steering_of(const platform::VehicleController& car) const;
  bool held_still(const platform::VehicleController& car) const;
  void notice_put_back(const CarPose& pose);
  void recover(const CarPose& pose, Pedals& p);
  void press_reset(const char* why);
  void hold(const Pedals& p);

  engine::World& world_;
  engine::Ref<platform::VehicleController> car_;
  std::optional<std::vector<RoutePoint>> own_route_;
  Pedals pedals_;
  bool was_held_ = false;
  float stuck_for_ = 0, backing_for_ = 0, upside_down_for_ = 0;
  int tries_ = 0;
  std::size_t tries_target_ = 0;
};

}  // namespace app::bot
