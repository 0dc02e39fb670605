/*
 * Moves its own object along a list of points, out and back, while matching each point's rotation.
 * Enabling it picks the first target and schedules the screen takeover and the skip button; from
 * then on update either flies towards the target or, once there, asks next_target for another. The
 * index i and the reverse flag together decide the next point and the end of the intro. Position
 * advances at a steady speed, whereas rotation slows as the remaining angle shrinks.
 */
#include "game/car_levels/trackcamani2.h"

#include "engine/core/world.h"
#include "engine/log/console.h"
#include "engine/store/prefs_store.h"
#include "game/car_levels/GamePlayUI.h"
#include "game/car_levels/car_run_util.h"
#include "game/car_levels/intro_util.h"
#include "game/car_levels/intro_views.h"

namespace game {

using car_run::show;

namespace {
constexpr float kSkipButtonDelay = 5.f;
constexpr float kSetDelay = 0.5f;
constexpr float kArrived = 0.01f;
// The way back is flown fast: the player has seen the track already.
constexpr float kBackSpeedUp = 4.f;
}  // namespace

engine::GameObject* trackcamani2::point(int index) const { return car_run::at(targets, index); }

void trackcamani2::on_enable() {
  instant = engine::Ref<trackcamani2>(this);
  // The flight starts towards the point after i, as the camera is expected to stand at point i
  // already. With i at 0 the first target is point 1.
  engine::GameObject* p = point(i + 1);
  target = p ? p->ref() : ObjRef();
  invoke("skipbtnon", kSkipButtonDelay);
  invoke("set", kSetDelay);
}

void trackcamani2::set() {
  intro::take_the_screen(world(), {panelnew, deadlytracktxt, stuntracetracktxt, rccam}, "off rccc");
}

// Only the very first level of the stunt and the deadly sets may skip the flight.
void trackcamani2::skipbtnon() {
  auto& prefs = world().prefs();
  const int mode = prefs.get_int("modeset");
  // The two modes keep their level under different keys, and level 0 is the first in both. Other
  // mode values leave the button as it was.
  const bool first = (mode == 0 && prefs.get_int("level_number1") == 0) ||
                     (mode == 1 && prefs.get_int("level_number") == 0);
  if (!first) return;
  if (GamePlayUI* ui = GamePlayUI::inst.get()) show(ui->skip, true);
}

void trackcamani2::update() {
  engine::GameObject* to = target.get();
  if (!to) return;
  auto& cam = transform();
  // The distance is measured before the move, so an arrival is noticed on the following frame.
  distance = engine::distance(cam.position(), to->transform().position());
  if (distance > kArrived) {
    fly(*to, world().time().delta_time());
    // Reaching i == 0 in reverse means the first point is now the target, so the intro closes
    // after one step towards it instead of flying the whole leg.
    if (reverse && i == 0) {
      engine::console().log("end++");
      aniend();
    }
  } else {
    next_target();
  }
}

void trackcamani2::fly(engine::GameObject& to, float dt) {
  auto& cam = transform();
  const engine::Quat from_rot = cam.rotation();
  const engine::Quat to_rot = to.transform().rotation();
  const float a = intro::angle(from_rot, to_rot);
  cam.set_position(intro::move_towards(cam.position(), to.transform().position(), speed * dt));
  const engine::Vec3 now = from_rot.euler_angles();
  const engine::Vec3 want = to_rot.euler_angles();
  // The step is a share of the angle still to go: 30 degrees left, a 0.02 s frame and rotation 1
  // give 0.6 degrees for each axis.
  const float step = a * dt * rotation;
  cam.set_euler_angles({intro::move_towards_angle(now.x, want.x, step), intro::move_towards_angle(now.y, want.y, step),
                        intro::move_towards_angle(now.z, want.z, step)});
}

void trackcamani2::next_target() {
  const int count = static_cast<int>(targets.size());
  // With three points, i == 2 is the last: reverse is set, speed goes from 10 to 40, and the lines
  // below step i back to 1 in the same call.
  const bool last = i + 1 == count;
  if (last) {
    reverse = true;
    speed *= kBackSpeedUp;
  }
  if (!reverse && !last) i += 1;
  else if (reverse && i > 0) i -= 1;
  engine::GameObject* p = point(i);
  // A missing point leaves the target empty, and update then does nothing.
  target = p ? p->ref() : ObjRef();
}

void trackcamani2::skipani() {
  // This must run before reverse is set, or the target would stay ahead. Flying to point 3 with i
  // == 3, a skip turns the camera to point 2; i itself changes on arrival there.
  if (!reverse && i > 0)
    if (engine::GameObject* p = point(i - 1)) target = p->ref();
  reverse = true;
  speed *= kBackSpeedUp;
}

void trackcamani2::aniend() {
  show(panelnew, false);
  game_object().set_active(false);
}

void trackcamani2::reflect(engine::TypeBuilder<trackcamani2>& t) {
  t.instance("instant", &trackcamani2::instant)
      .field("targets", &trackcamani2::targets)
      .field("target", &trackcamani2::target)
      .field("i", &trackcamani2::i)
      .field("speed", &trackcamani2::speed)
      .field("rotation", &trackcamani2::rotation)
      .field("distance", &trackcamani2::distance)
      .field("reverse", &trackcamani2::reverse)
      .field("panelnew", &trackcamani2::panelnew)
      .field("deadlytracktxt", &trackcamani2::deadlytracktxt)
      .field("stuntracetracktxt", &trackcamani2::stuntracetracktxt)
      .field("rccam", &trackcamani2::rccam)
      .op("set", &trackcamani2::set)
      .op("skipbtnon", &trackcamani2::skipbtnon)
      .op("skipani", &trackcamani2::skipani)
      .op("aniend", &trackcamani2::aniend);
}

}  // namespace game
