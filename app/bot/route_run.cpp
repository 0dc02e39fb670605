/*
 * Keeps a vehicle's place on a route across frames. begin() starts a run; after that jumped()
 * compares each pose with the last one and clears placed_ on a leap, so that the next follow()
 * searches the whole route again before advancing.
 */
#include "app/bot/route_run.h"

#include <algorithm>
#include <limits>

namespace app::bot {

std::vector<BotEvent> RouteRun::take_events() {
  std::vector<BotEvent> out;
  out.swap(events_);
  return out;
}

void RouteRun::begin(std::vector<RoutePoint> route) {
  follower_.set_route(std::move(route));
  watch_.reset();
  placed_ = false;
  finished_ = false;
  last_position_.reset();
  low_point_ = std::numeric_limits<float>::max();
  for (const RoutePoint& p : follower_.route()) low_point_ = std::min(low_point_, p.at.y);
}

// At 72 km/h with dt 0.02 a frame covers 0.4 m, so anything beyond slack + 1.2 m counts as a jump.
bool RouteRun::jumped(const CarPose& pose, float dt, float slack) {
  const std::optional<engine::Vec3> last = last_position_;
  last_position_ = pose.position;
  if (!last) return false;
  const float frame_metres = std::max(pose.speed_kmh, 0.f) / 3.6f * dt;
  if (engine::distance(pose.position, *last) <= slack + 3 * frame_metres) return false;
  placed_ = false;
  return true;
}

void RouteRun::follow(const CarPose& pose) {
  if (!placed_) {
    follower_.relocate(pose.position);
    placed_ = true;
  }
  follower_.advance(pose);
}

bool RouteRun::fallen(const CarPose& pose, float metres) const {
  return follower_.has_route() && pose.position.y < low_point_ - metres;
}

}  // namespace app::bot
