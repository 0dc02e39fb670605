#include "game/bicycle_levels/SetRotationOnLanding2.h"

#include "engine/core/world.h"
#include "engine/physics/physics_world.h"
#include "game/bicycle_levels/road_layer.h"

namespace game {

namespace {
constexpr float kBlendSeconds = 1;
}  // namespace

SetRotationOnLanding2::SetRotationOnLanding2() : roadLayerMask(kRoadLayerMask) {}

engine::Quat blend_rotation(const engine::Quat& from, const engine::Quat& to, float weight) {
  // q and -q are the same orientation: blend towards the one nearer `from`.
  const float d = from.x * to.x + from.y * to.y + from.z * to.z + from.w * to.w;
  const float s = d < 0 ? -1.f : 1.f;
  engine::Quat q{from.x + (s * to.x - from.x) * weight, from.y + (s * to.y - from.y) * weight,
                 from.z + (s * to.z - from.z) * weight, from.w + (s * to.w - from.w) * weight};
  return q.normalized();
}

void SetRotationOnLanding2::update() {
  auto hit = world().physics().raycast(transform().position(), -engine::Vec3::up(), raycastLength, roadLayerMask,
                                       engine::QueryTriggers::Ignore);
  if (!hit || !hit->game_object) {
    DoRotateNow = true;
    return;
  }
  if (!DoRotateNow) return;
  const float w = rotationLerpSpeed * world().time().delta_time();
  transform().set_rotation(blend_rotation(transform().rotation(), hit->game_object->transform().rotation(), w));
  // One request is enough: the first to come due disarms the blend, so the landing is
  // eased for a second from the first frame the road came within reach.
  if (!is_invoking("RotateOff")) invoke("RotateOff", kBlendSeconds);
}

void SetRotationOnLanding2::RotateStart() { DoRotateNow = true; }
void SetRotationOnLanding2::RotateOff() { DoRotateNow = false; }

void SetRotationOnLanding2::reflect(engine::TypeBuilder<SetRotationOnLanding2>& t) {
  t.field("raycastLength", &SetRotationOnLanding2::raycastLength)
      .field("rotationLerpSpeed", &SetRotationOnLanding2::rotationLerpSpeed)
      .field("DoRotateNow", &SetRotationOnLanding2::DoRotateNow)
      .op("RotateStart", &SetRotationOnLanding2::RotateStart)
      .op("RotateOff", &SetRotationOnLanding2::RotateOff);
}

}  // namespace game
