/*
 * Shakes an object by splitting the duration into vibrato equal legs and sliding in a straight
 * line between random offsets from the resting spot. play() records that spot, update() picks
 * offsets as legs begin, and finish() restores the spot exactly.
 */
#include "platform/tween/PositionShake.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/math/quat.h"

namespace platform {

void PositionShake::play(const ShakeSettings& s) {
  if (!running_) origin_ = transform().local_position();
  settings = s;
  settings.vibrato = std::max(1, s.vibrato);
  running_ = true;
  elapsed_ = 0;
  segment_ = -1;
  // A restart begins from the offset the object has now, so it does not jump; the first leg takes
  // its start from to_.
  from_ = transform().local_position() - origin_;
  to_ = from_;
}

engine::Vec3 PositionShake::next_offset(float strength) {
  // The next direction strays from the reverse of the last by up to `randomness`.
  auto& rnd = world().random();
  float half = std::clamp(settings.randomness, 0.f, 180.f);
  engine::Quat turn = engine::Quat::euler(rnd.range(-half, half), rnd.range(-half, half), 0);
  engine::Vec3 dir = (turn * -last_dir_).normalized();
  // A direction of almost no length cannot be used, so a fixed axis replaces it.
  if (dir.sqr_length() < 1e-6f) dir = {0, 0, 1};
  last_dir_ = dir;
  engine::Vec3 off = dir * strength;
  if (settings.snapping) off = {std::round(off.x), std::round(off.y), std::round(off.z)};
  return off;
}

void PositionShake::update() {
  if (!running_) return;
  elapsed_ += world().time().delta_time();
  const float duration = std::max(settings.duration, 1e-4f);
  if (elapsed_ >= duration) return finish();
  const float seg_len = duration / static_cast<float>(settings.vibrato);
  // With duration 1 and vibrato 10, 0.25 seconds falls in leg 2, halfway along.
  int seg = std::min(static_cast<int>(elapsed_ / seg_len), settings.vibrato - 1);
  // A long frame may skip legs; stepping through each keeps the chain of offsets and reversals
  // intact.
  while (segment_ < seg) {
    ++segment_;
    from_ = to_;
    bool last = segment_ == settings.vibrato - 1;
    // Of 10 legs, leg 0 has full strength and leg 5 half.
    float fade = settings.fade_out ? 1.f - static_cast<float>(segment_) / static_cast<float>(settings.vibrato) : 1.f;
    // The last leg always comes home.
    to_ = last ? engine::Vec3{} : next_offset(settings.strength * fade);
  }
  float t = std::clamp((elapsed_ - static_cast<float>(segment_) * seg_len) / seg_len, 0.f, 1.f);
  transform().set_local_position(origin_ + engine::lerp(from_, to_, t));
}

void PositionShake::on_disable() {
  if (running_) finish();
}

void PositionShake::finish() {
  running_ = false;
  transform().set_local_position(origin_);
}

PositionShake& shake_position(engine::GameObject& target, const ShakeSettings& s) {
  auto* shake = target.get_component<PositionShake>();
  if (!shake) shake = &target.add_component<PositionShake>();
  shake->play(s);
  return *shake;
}

}  // namespace platform
