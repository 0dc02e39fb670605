/*
 * Turns swipes into slides along the car's forward axis and settles what happens on contact. A
 * swipe passes through three events: the start arms the touched car, the direction sets dir, and
 * the end sets Swipe, which lets fixed_update move it. Look-ahead rays and triggers then stop the
 * car through Reset, which schedules DelayMove if moveAgain is set. Once InputDisable is set,
 * swipes and sliding are ignored, and Reset and DelayMove pause and resume the path agent instead.
 */
#include "game/parking_jam/PlayerControl.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/log/console.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "game/parking_jam/GameManager.h"
#include "game/parking_jam/ObstacleAnim.h"
#include "game/parking_jam/People.h"

namespace game {
namespace {

constexpr float kLookAhead = 1;      // units ahead of the car's centre
constexpr float kNudge = 0.2f;       // the back-off after a bump
constexpr float kNudgeGuard = 0.5f;  // no second nudge this soon
constexpr float kPickDistance = 10000;

PlayerControl* car_of(engine::GameObject* o) { return o ? o->get_component<PlayerControl>() : nullptr; }

}  // namespace

void PlayerControl::on_enable() {
  Swipe = false;
  LerpStart = false;
  subscribe();
  path = engine::Ref<platform::PathAgent>(get_component<platform::PathAgent>());
}

// Safe to call every frame: a non-zero subscription_ means the car is already listening. The
// callbacks capture `this`, so on_disable has to remove them before the car goes away.
void PlayerControl::subscribe() {
  if (subscription_) return;
  auto* g = platform::SwipeGestures::find(world());
  if (!g) return;
  gestures_ = engine::Ref<platform::SwipeGestures>(g);
  subscription_ = g->subscribe([this](platform::ScreenPoint p) { on_swipe_start(p); },
                               [this](platform::SwipeDirection d) { on_swipe(d); }, [this] { on_swipe_end(); });
}

void PlayerControl::on_disable() {
  if (auto* g = gestures_.get(); g && subscription_) g->unsubscribe(subscription_);
  // Cleared even if the gesture object is gone, so that the next enable subscribes afresh.
  subscription_ = 0;
  gestures_ = {};
}

void PlayerControl::start() {
  dir = 0;
  audioSource = engine::Ref<engine::AudioSource>(get_component<engine::AudioSource>());
  // Cars that find this object share its audio source: Reset plays it and DelayMove stops it,
  // whichever car calls.
  if (engine::GameObject* m = world().find("AudioManager2"))
    audioSource2 = engine::Ref<engine::AudioSource>(m->get_component<engine::AudioSource>());
}

// The gesture library may be built after a car (a car added by a test or a script):
// the car listens from the first frame it finds one.
void PlayerControl::update() { subscribe(); }

void PlayerControl::debug(const std::string& line) const {
  if (ShowDebugs) engine::console().log(line);
}

float PlayerControl::remaining() const {
  auto* p = path.get();
  return p ? p->remaining_distance() : 0.f;
}

// ---- swipes --------------------------------------------------------------------

void PlayerControl::on_swipe_start(platform::ScreenPoint p) {
  if (InputDisable) return;
  engine::Camera* cam = engine::Camera::main(world());
  if (!cam) return;
  auto ray = cam->screen_point_to_ray(p.x, p.y, platform::TouchScreen::kWidth, platform::TouchScreen::kHeight);
  auto hit = world().physics().raycast(ray.origin, ray.direction, kPickDistance);
  // Each listening car casts its own ray, and only the one whose own object is hit gets armed.
  if (hit && hit->game_object == &game_object()) LerpStart = true;
}

// The right and up flags mirror the result. A horizontal car with `right` false answers a Right
// swipe with -1 and so slides against its forward vector; Up and Down give it 0.
int PlayerControl::dir_for(platform::SwipeDirection d) const {
  using D = platform::SwipeDirection;
  if (Horizontal) {
    if (d == D::Right) return right ? 1 : -1;
    if (d == D::Left) return right ? -1 : 1;
    return 0;
  }
  if (d == D::Up) return up ? 1 : -1;
  if (d == D::Down) return up ? -1 : 1;
  return 0;
}

void PlayerControl::on_swipe(platform::SwipeDirection d) {
  if (InputDisable) return;
  int to = dir_for(d);
  if (to == 0) return;
  // This runs on cars that were not touched as well; on_swipe_end puts dir back to 0 on those that
  // are not armed.
  dir = to;
  if (!Horizontal) engine::console().log(d == platform::SwipeDirection::Up ? "UP" : "DOWN");
}

void PlayerControl::on_swipe_end() {
  if (InputDisable) return;
  if (LerpStart && dir != 0) {
    Swipe = true;
    if (auto* a = audioSource.get()) a->play();
  } else {
    LerpStart = false;
    dir = 0;
  }
}

// ---- sliding -------------------------------------------------------------------

void PlayerControl::fixed_update() {
  if (!Swipe || InputDisable) return;
  CheckForHit();
  if (!Swipe) return;  // the look-ahead stopped it
  engine::Transform& t = transform();
  // At speed 6 and a 0.02 s step, dir -1 moves the car 0.12 units backwards.
  t.set_position(t.position() + t.forward() * (speed * static_cast<float>(dir) * world().time().fixed_delta_time()));
}

void PlayerControl::CheckForHit() {
  engine::Transform& t = transform();
  engine::Vec3 way = dir == 1 ? t.forward() : -t.forward();
  PlayerControl* other = nullptr;
  for (const engine::RaycastHit& h : world().physics().raycast_all(t.position(), way, kLookAhead)) {
    // The ray starts at the car's own centre, so its own collider can be among the hits.
    if (h.game_object == &game_object()) continue;
    if (h.game_object && h.game_object->compare_tag("Player")) other = car_of(h.game_object);
    // Only the first foreign hit counts: if it is not a car, a car behind it is ignored.
    break;
  }
  if (!other) return;
  debug("Swipe Donw RayCast  " + game_object().name());
  // fixed_update never gets here with this car's InputDisable set, so going on means the other car
  // has it set. Two cars without it are left to meet_car.
  if (!InputDisable && !other->InputDisable) return;
  moveAgain = true;
  if (remaining() < other->remaining()) {
    MoveDelay = 1;
    sad_above(*this);
    other->moveAgain = true;
    other->MoveDelay = 2;
    Reset();
    engine::console().log("This Car Near To Destination  " + game_object().name());
  } else {
    MoveDelay = 2;
    sad_above(*other);
    other->Reset();
    other->moveAgain = true;
    other->MoveDelay = 1;
    engine::console().log("This Car Far To Destination  " + game_object().name());
  }
}

// ---- contacts ------------------------------------------------------------------

void PlayerControl::on_trigger_enter(engine::Collider& other) {
  engine::GameObject& o = other.game_object();
  // moveAgain marks a car whose meeting is already being settled, so further car contacts are
  // skipped until DelayMove clears it.
  if (o.compare_tag("Player") && !moveAgain) {
    if (PlayerControl* car = car_of(&o); car && Swipe) meet_car(*car);
  }
  if (o.compare_tag("Obstacle")) {
    if (auto* anim = o.get_component<ObstacleAnim>()) anim->Hit();
    Reset();
    // Reset keeps dir, which VehicleBack still needs for the direction of its nudge.
    VehicleBack();
    sad_above(*this);
  }
  if (o.compare_tag("GameOver")) {
    // Must be tested before Reset clears Swipe: a pedestrian touching a car that is not sliding
    // stops, but does not fail the level.
    if (Swipe)
      if (GameManager* gm = GameManager::instance.get()) gm->GameFailed();
    Reset();
    if (auto* p = o.get_component<People>()) p->StopHim();
  }
}

// If either car has InputDisable set, the one with more distance left waits 1 s while the other
// goes on: with 12 against 7 this car stops, and on a tie the other does. If neither has, the car
// that was hit reacts, and this one is nudged and stays put until a new swipe.
void PlayerControl::meet_car(PlayerControl& other) {
  debug("Swipe Donw Trigger  " + game_object().name());
  if (InputDisable || other.InputDisable) {
    // Has to be set before Reset, which schedules the restart only when it finds moveAgain true.
    // Setting it on both cars also stops the other's own trigger callback from settling the same
    // contact again.
    moveAgain = true;
    if (remaining() > other.remaining()) {
      MoveDelay = 1;
      sad_above(*this);
      other.moveAgain = true;
      other.MoveDelay = 2;
      Reset();
      engine::console().log("This Car Far To Destination Trigger " + game_object().name());
    } else {
      MoveDelay = 2;
      sad_above(other);
      other.moveAgain = true;
      other.MoveDelay = 1;
      other.Reset();
      engine::console().log("This Car Near To Destination Trigger " + game_object().name());
    }
    return;
  }
  debug("Both InputDisables False Trigger ");
  other.ShowHit(true);
  VehicleBack();
  Reset();
}

void PlayerControl::on_trigger_exit(engine::Collider& other) {
  engine::GameObject& o = other.game_object();
  if (!o.compare_tag("GameOver")) return;
  if (auto* p = o.get_component<People>()) p->MoveHim();
}

// ---- stop, start again, nudge, reactions ---------------------------------------

void PlayerControl::Reset() {
  Swipe = false;
  LerpStart = false;
  if (auto* a = audioSource2.get()) a->play();
  if (auto* a = audioSource.get()) a->stop();
  if (!moveAgain) return;
  if (auto* p = path.get(); p && InputDisable) p->set_enabled(false);
  // The exact comparison works because the code assigns only the literals 1 and 2. Any other
  // value, such as 1.5 set on the component, waits 1 s.
  invoke("DelayMove", MoveDelay == 2 ? 2.f : 1.f);
}

// dir is unchanged since the stop, so a car without InputDisable slides on the same way. For one
// with it, the agent does the moving, and Swipe only makes the contact checks treat it as moving.
void PlayerControl::DelayMove() {
  Swipe = true;
  LerpStart = true;
  if (auto* a = audioSource2.get()) a->stop();
  if (auto* a = audioSource.get()) a->play();
  engine::console().log("delay move calling Inside");
  moveAgain = false;
  if (auto* p = path.get(); p && InputDisable) {
    p->set_enabled(true);
    engine::console().log("Path Enable");
  }
}

void PlayerControl::sad_above(PlayerControl& car) { car.ShowHit(false); }

void PlayerControl::ShowHit(bool VibrateCar) {
  if (GameManager* gm = GameManager::instance.get()) gm->SadReaction(game_object());
  // The shake needs both the request and a car without InputDisable; the sad reaction is shown in
  // either case.
  if (VibrateCar && !InputDisable)
    if (auto* anim = CarAnim.get()) anim->set_trigger("hit");
}

// Shifts the car 0.2 along a local axis chosen by its flags. With only `up` set and dir 1, z drops
// by 0.2; with Horizontal and `right` set and dir -1, x grows by 0.2. Other flag mixes, such as
// `up` with Horizontal, move nothing but still start the 0.5 s guard.
void PlayerControl::VehicleBack() {
  if (notAgain) return;
  engine::Transform& t = transform();
  engine::Vec3 p = t.local_position();
  const float d = kNudge * static_cast<float>(dir);
  if (!up && !Horizontal && !right) p.z += d;
  else if (up && !Horizontal && !right) p.z -= d;
  else if (!up && Horizontal && !right) {
    p.x += d;
    engine::console().log("Right wali Car");
  } else if (!up && Horizontal && right) p.x -= d;
  t.set_local_position(p);
  notAgain = true;
  invoke("ChangeIt", kNudgeGuard);
}

void PlayerControl::ChangeIt() { notAgain = false; }

// "DelayMove" and "ChangeIt" are also the strings passed to invoke, so a rename has to cover both
// places.
void PlayerControl::reflect(engine::TypeBuilder<PlayerControl>& t) {
  t.field("Horizontal", &PlayerControl::Horizontal)
      .field("right", &PlayerControl::right)
      .field("up", &PlayerControl::up)
      .field("speed", &PlayerControl::speed)
      .field("Swipe", &PlayerControl::Swipe)
      .field("LerpStart", &PlayerControl::LerpStart)
      .field("dir", &PlayerControl::dir)
      .field("audioSource", &PlayerControl::audioSource)
      .field("audioSource2", &PlayerControl::audioSource2)
      .field("moveAgain", &PlayerControl::moveAgain)
      .field("MoveDelay", &PlayerControl::MoveDelay)
      .field("InputDisable", &PlayerControl::InputDisable)
      .field("path", &PlayerControl::path)
      .field("CarAnim", &PlayerControl::CarAnim)
      .field("notAgain", &PlayerControl::notAgain)
      .field("ShowDebugs", &PlayerControl::ShowDebugs)
      .op("Reset", &PlayerControl::Reset)
      .op("DelayMove", &PlayerControl::DelayMove)
      .op("VehicleBack", &PlayerControl::VehicleBack)
      .op("ShowHit", &PlayerControl::ShowHit)
      .op("ChangeIt", &PlayerControl::ChangeIt);
}

}  // namespace game
