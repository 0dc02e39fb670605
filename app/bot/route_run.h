#pragma once
// What the driver bot and the rider bot both keep while they follow a level's route:
// the follower and where on the route it is, the run's watch and its events, and the
// jump that says the level put the vehicle back at a marker.
#include <optional>
#include <vector>

#include "app/bot/route_follower.h"
#include "app/bot/run_watch.h"
#include "engine/math/vec3.h"

namespace app::bot {

class RouteRun {
 public:
  // What happened since the last call, oldest first.
  std::vector<BotEvent> take_events();
  bool finished() const { return finished_; }
  const RouteFollower& follower() const { return follower_; }

 protected:
  // A new vehicle to follow `route` with, from wherever it stands.
  void begin(std::vector<RoutePoint> route);
  // True when the vehicle moved further since the last frame than it can go in one
  // (`slack` metres plus three frames at its speed): the level put it back somewhere,
  // and the follower must find the route again. Remembers where it is now.
  bool jumped(const CarPose& pose, float dt, float slack);
  // Finds the route again after a put-back or a hold, then moves on past every point
  // reached.
  void follow(const CarPose& pose);
  // This far below the route's lowest point the vehicle has left the track.
  bool fallen(const CarPose& pose, float metres) const;

  RouteFollower follower_;
  RunWatch watch_;
  std::vector<BotEvent> events_;
  bool placed_ = false;  // the follower knows where on the route the vehicle is
  bool finished_ = false;
  std::optional<engine::Vec3> last_position_;
  float low_point_ = 0;
};

}  // namespace app::bot
