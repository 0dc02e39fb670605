/*
 * Turns trigger zones and wheel contact into the car's run state, and that state into forces.
 * on_trigger_enter routes tagged zones to the pick-up and ramp handlers, which update stored
 * counters, the UI and the time scale and schedule the calls that undo timed effects. late_update
 * decides whether the car is grounded and sets InAir and gripdown; fixed_update reads those two to
 * level the body in the air or hold it to the road. Coins, stars and the magnet flag live in the
 * preferences store, while the time scale belongs to the whole world.
 */
#include "game/car_levels/rotationset.h"

#include <cmath>

#include "engine/core/world.h"
#include "engine/math/saturate.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_types.h"
#include "engine/store/prefs_store.h"
#include "engine/ui/image.h"
#include "game/car_levels/GamePlayUI.h"
#include "game/car_levels/car_run_util.h"
#include "game/car_levels/track_tags.h"

namespace game {

namespace {

namespace tags = track_tags;

constexpr float kDefaultGrip = 1000;
constexpr float kDefaultDownforce = 55000;
constexpr float kStickyGrip = 8000;  // a "gg" zone
constexpr float kStickyDownforce = 400000;
constexpr float kGroundDrag = 0.05f;
constexpr float kAirDrag = 2.5f;
constexpr float kLevelTorque = 30000;
constexpr float kGripFactor = -140;
constexpr float kSideRampSpeed = 70;
constexpr float kSideRampScale = 0.4f;
constexpr int kCoinValue = 10;
constexpr std::uint32_t kRotationFlags = engine::kFreezeRotation;

GamePlayUI* ui() { return GamePlayUI::inst.get(); }

void play(const engine::Ref<engine::AudioSource>& s) {
  if (auto* a = s.get()) a->play();
}

// Takes on the zone's place and heading (a marker the car is put back to).
void copy_place(const engine::Ref<engine::GameObject>& marker, const engine::GameObject& zone) {
  if (auto* m = marker.get()) {
    m->transform().set_position(zone.transform().position());
    m->transform().set_euler_angles(zone.transform().euler_angles());
  }
}

}  // namespace

void rotationset::on_enable() {
  // The car enabled last becomes the shared instance, and the counters below are zeroed at each
  // enabling, not just at the first.
  instance = engine::Ref<rotationset>(this);
  rigid = engine::Ref<engine::Rigidbody>(get_component<engine::Rigidbody>());
  xVel = 0;
  zVel = 0;
  // A new run starts with no coins and stars.
  world().prefs().set_int("star", 0);
  world().prefs().set_int("coins", 0);
}

void rotationset::start() {
  if (auto* cc = get_component<platform::VehicleController>()) CarControl = engine::Ref<platform::VehicleController>(cc);
  // Wheels the scene left unset are the controller's own.
  if (auto* cc = CarControl.get()) {
    // The scene's own wheel choices win and only empty slots are filled. grounded() reads these
    // four and skips empty ones, so with none set the car would count as airborne.
    if (!FrontLeftWheelCollider) FrontLeftWheelCollider = cc->FrontLeftWheelCollider;
    if (!FrontRightWheelCollider) FrontRightWheelCollider = cc->FrontRightWheelCollider;
    if (!RearLeftWheelCollider) RearLeftWheelCollider = cc->RearLeftWheelCollider;
    if (!RearRightWheelCollider) RearRightWheelCollider = cc->RearRightWheelCollider;
  }
}

bool rotationset::grounded() const {
  for (auto* w : {FrontLeftWheelCollider.get(), FrontRightWheelCollider.get(), RearLeftWheelCollider.get(),
                  RearRightWheelCollider.get()})
    if (w && w->grounded) return true;
  return false;
}

// ---- pick-ups and zones ---------------------------------------------------------

void rotationset::on_trigger_enter(engine::Collider& other) {
  engine::GameObject& o = other.game_object();
  // Every entry is checked in turn, so a magnet acts twice: the pull and its indicator.
  if (o.compare_tag(tags::kGrip)) gripdown = true;
  if (o.compare_tag(tags::kGg)) {
    gripdown = true;
    // The raised values outlast the zone: leaving it changes nothing here, and they stay until the
    // car enters a kLose volume.
    tireGrip = kStickyGrip;
    downforce = kStickyDownforce;
  }
  if (o.compare_tag(tags::kLose)) {
    tireGrip = kDefaultGrip;
    downforce = kDefaultDownforce;
  }
  if (o.compare_tag(tags::kCoin)) pick_coin(o);
  if (o.compare_tag(tags::kMagnet)) pick_magnet(o);
  if (o.compare_tag(tags::kStar)) pick_star(o);
  if (o.compare_tag(tags::kCheckpoint)) pick_checkpoint(o);
  if (o.compare_tag(tags::kMagnet)) show_magnet_indicator(o);
  if (o.compare_tag(tags::kReset)) reset_point(o);
  if (o.compare_tag(tags::kSideOn)) side_ramp();
}

void rotationset::on_trigger_exit(engine::Collider& other) {
  engine::GameObject& o = other.game_object();
  // Once timer has reached 100, ground_and_air no longer turns grip on by itself, so this lasts
  // until the next landing or grip zone; before that, grip soon returns while a wheel touches.
  if (o.compare_tag(tags::kLose)) gripdown = false;
  if (o.compare_tag(tags::kRigidOn))
    if (auto* rb = rigid.get()) rb->angular_drag = kGroundDrag;
  // Once out of a "rigidoff" volume the car tumbles freely in the air for the rest of the run.
  if (o.compare_tag(tags::kRigidOff)) rigidbodybool = true;
}

void rotationset::pick_coin(engine::GameObject& coin) {
  if (CoinEffect) world().instantiate(*CoinEffect, coin.transform().position(), engine::Quat::identity());
  auto& prefs = world().prefs();
  if (GamePlayUI* u = ui()) play(u->CoinS);
  prefs.set_int("coins", engine::saturating_add(prefs.get_int("coins"), kCoinValue));
  if (GamePlayUI* u = ui()) u->cointextupdate();
  coin.set_active(false);
}

void rotationset::pick_magnet(engine::GameObject& magnet) {
  world().prefs().set_int("MG_Coin", 1);
  // Each magnet switches the pull off 40 s after itself; an earlier one still does too.
  invoke("diactive", 40);
  // The delayed destroy leaves the object alive for show_magnet_indicator, which runs later in the
  // same trigger call and hides it at once.
  world().destroy(magnet, 1);
  car_run::show(M_fill, true);
  diactiv2();
}

void rotationset::pick_star(engine::GameObject& star) {
  star.set_active(false);
  auto& prefs = world().prefs();
  GamePlayUI* u = ui();
  if (u) play(u->StartS);
  // The count is stored before the UI is tested, so it grows even without one. A second star gives
  // 2 and shows row 1: startani2 with startanicom2.
  int stars = engine::saturating_add(prefs.get_int("star"), 1);
  prefs.set_int("star", stars);
  if (!u) return;
  // Three icons: a fourth star is stored but lights nothing more.
  const engine::Ref<engine::GameObject>* icons[][2] = {{&u->startani1, &u->startanicom1},
                                                       {&u->startani2, &u->startanicom2},
                                                       {&u->startani3, &u->startanicom3}};
  if (stars < 1 || stars > 3) return;
  for (auto* icon : icons[stars - 1]) car_run::show(*icon, true);
}

void rotationset::pick_checkpoint(engine::GameObject& checkpoint) {
  GamePlayUI* u = ui();
  if (u) {
    play(u->CheckPointS);
    copy_place(u->dummy, checkpoint);
  }
  checkpoint.set_active(false);
  if (u) car_run::show(u->checkpoint_image, true);
  invoke("checkpointoff", 4);
}

void rotationset::show_magnet_indicator(engine::GameObject& magnet) {
  GamePlayUI* u = ui();
  if (u) play(u->MagnetS);
  magnet.set_active(false);
  if (u) car_run::show(u->magnet_img, true);
  invoke("magentoff", 4);
}

void rotationset::reset_point(engine::GameObject& zone) {
  if (GamePlayUI* u = ui()) copy_place(u->dummypnt4reset, zone);
}

void rotationset::side_ramp() {
  platform::VehicleController* cc = CarControl.get();
  // At exactly 70 the ramp does nothing; above that, time runs at 0.4 until sideoffcall finds a
  // wheel down.
  if (!cc || cc->speed <= kSideRampSpeed) return;
  world().time().set_time_scale(kSideRampScale);
  sideonbool = true;
  // Checked from half a second after the ramp, then every frame, until a wheel lands.
  invoke_repeating("sideoffcall", 0.5f, 0.001f);
}

// ---- delayed calls ----------------------------------------------------------------

void rotationset::diactive() { world().prefs().set_int("MG_Coin", 0); }

void rotationset::diactiv2() {
  engine::GameObject* bar = M_fill.get();
  engine::GameObject* fill_obj = bar ? bar->child(0) : nullptr;
  if (auto* img = fill_obj ? fill_obj->get_component<engine::Image>() : nullptr; img && img->fill_amount() == 1)
    img->set_fill_amount(img->fill_amount() - world().time().time_scale() / 10);
  invoke("diactiv2", 0.5f);
}

void rotationset::checkpointoff() {
  if (GamePlayUI* u = ui()) car_run::show(u->checkpoint_image, false);
}

void rotationset::magentoff() {
  if (GamePlayUI* u = ui()) car_run::show(u->magnet_img, false);
}

void rotationset::sideoffcall() {
  // While no wheel touches, the repeating call just tries again. The first call with a wheel down
  // lifts the rotation lock, restores time scale 1 and cancels the repetition; sideonbool keeps
  // that ending from running twice for one ramp.
  if (!grounded()) return;
  clear_rotation_lock();
  if (!sideonbool) return;
  world().time().set_time_scale(1);
  sideonbool = false;
  cancel_invoke("sideoffcall");
  invoke("booloff", 0.8f);
}

// Sets normal speed again 0.8 after the landing, so a slow motion begun in between ends here as
// well.
void rotationset::booloff() { world().time().set_time_scale(1); }

// ---- every frame ------------------------------------------------------------------

void rotationset::late_update() {
  speed_lines();
  ground_and_air();
}

void rotationset::speed_lines() {
  int mode = world().prefs().get_int("modeset");
  float threshold;
  // At speed 100 the lines show in mode 0 but not in mode 1; other modes leave the effect as it
  // was, neither shown nor hidden.
  if (mode == 0) threshold = 65;
  else if (mode == 1) threshold = 120;
  else return;
  GamePlayUI* u = ui();
  platform::VehicleController* cc = CarControl.get();
  if (!u || !cc) return;
  // The nitro effect has the screen while it shows.
  if (engine::GameObject* n = u->nitrospeedefct.get(); n && n->active_self()) return;
  car_run::show(u->highspeedefct, cc->speed > threshold);
}

void rotationset::clear_rotation_lock() {
  if (auto* rb = rigid.get()) rb->set_constraints(rb->constraints() & ~kRotationFlags);
}

void rotationset::ground_and_air() {
  const float scale = world().time().time_scale();
  engine::Rigidbody* rb = rigid.get();
  if (grounded()) {
    clear_rotation_lock();
    inairtime = 0;
    if (rb) rb->angular_drag = kGroundDrag;
    // Counted in frames weighted by the time scale, not in seconds.
    timer += scale;
    // At time scale 1 the count is 1 on the first grounded frame and 2 on the second, which
    // switches grip on; at 0.4 the third frame does it with 1.2. Until then InAir stays true, so
    // fixed_update keeps levelling the car through the first touch, unless a grip zone has already
    // set gripdown.
    if (timer > 1 && timer < 100) gripdown = true;
    else if (!gripdown) return;
    InAir = false;
    return;
  }
  InAir = true;
  // Air steering: the car turns in the air only while the player steers and presses gas.
  if (platform::VehicleController* cc = CarControl.get(); cc && rb)
    rb->add_relative_torque({0, cc->steerInput * cc->gasInput * static_cast<float>(cc->direction), 0},
                            engine::ForceMode::Acceleration);
  const bool first_airborne_frame = inairtime == 0;
  inairtime += scale;
  if (rb) rb->angular_drag = kAirDrag;
  gripdown = false;
  if (!rigidbodybool && rb) {
    // At time scale 0.4 the count runs 0.4, 0.8, 1.2: the first two frames set the lock, the third
    // neither sets nor clears it. At scale 1 the first frame already counts 1, so the lock is set
    // here and removed just below.
    if (inairtime > 0.05f && inairtime <= 1) rb->set_constraints(rb->constraints() | kRotationFlags);
    // At normal speed the first airborne frame already counts 1, and the lock comes off in that
    // same frame. In a slow motion the count passes 1 only later: the lock then holds until a
    // wheel lands (or the side-ramp check frees it), so the car cannot turn and land tilted.
    if (first_airborne_frame && inairtime >= 1) clear_rotation_lock();
  }
  // With the count back at zero, each landing has to earn its grip anew in the grounded branch.
  timer = 0;
}

// ---- every physics step -----------------------------------------------------------

void rotationset::fixed_update() {
  engine::Rigidbody* rb = rigid.get();
  if (!rb) return;
  const float dt = world().time().delta_time();
  if (InAir) air_levelling(*rb, dt);
  if (gripdown) grip_and_downforce(*rb, dt);
}

void rotationset::air_levelling(engine::Rigidbody& body, float dt) {
  engine::GameObject* detector = DirectionDetector.get();
  if (!detector) return;
  engine::Vec3 d = (detector->transform().position() - transform().position()).normalized();
  engine::Vec3 c = engine::cross(transform().forward(), d);
  // Only the sign of c.x is used, so the torque has one fixed size for a given step: with dt 0.02
  // it is 600 or -600, and exactly 0 counts as negative.
  float torque = (c.x > 0 ? kLevelTorque : -kLevelTorque) * dt;
  body.add_relative_torque({torque, 0, 0}, engine::ForceMode::Force);
}

void rotationset::grip_and_downforce(engine::Rigidbody& body, float dt) {
  engine::Vec3 local = transform().inverse_transform_direction(body.velocity());
  xVel = local.x;
  zVel = local.z;
  // With slip 2, grip 1000 and dt 0.02 this gives 2 * 1000 * -140 * 0.02 = -5600 along the car's
  // right, against the slip; a grip of 8000 makes it -44800.
  body.add_force(transform().right() * (xVel * tireGrip * kGripFactor * dt), engine::ForceMode::Force);
  // The push grows with speed, forwards and backwards alike, and is zero at rest: at zVel 30 and
  // dt 0.02 the default gives -55000 * 30 * 0.02 = -33000.
  body.add_force(transform().up() * (-downforce * std::fabs(zVel) * dt), engine::ForceMode::Force);
}

void rotationset::reflect(engine::TypeBuilder<rotationset>& t) {
  // The op names are the same strings that invoke, invoke_repeating and cancel_invoke use above,
  // so a renamed method needs its string changed in both places.
  t.instance("instance", &rotationset::instance)
      .field("CarControl", &rotationset::CarControl)
      .field("rigid", &rotationset::rigid)
      .field("FrontLeftWheelCollider", &rotationset::FrontLeftWheelCollider)
      .field("FrontRightWheelCollider", &rotationset::FrontRightWheelCollider)
      .field("RearLeftWheelCollider", &rotationset::RearLeftWheelCollider)
      .field("RearRightWheelCollider", &rotationset::RearRightWheelCollider)
      .field("DirectionDetector", &rotationset::DirectionDetector)
      .field("tireGrip", &rotationset::tireGrip)
      .field("downforce", &rotationset::downforce)
      .field("gripdown", &rotationset::gripdown)
      .field("timer", &rotationset::timer)
      .field("inairtime", &rotationset::inairtime)
      .field("InAir", &rotationset::InAir)
      .field("xVel", &rotationset::xVel)
      .field("zVel", &rotationset::zVel)
      .field("rigidbodybool", &rotationset::rigidbodybool)
      .field("sideonbool", &rotationset::sideonbool)
      .field("CoinEffect", &rotationset::CoinEffect)
      .field("M_fill", &rotationset::M_fill)
      .op("diactive", &rotationset::diactive)
      .op("diactiv2", &rotationset::diactiv2)
      .op("checkpointoff", &rotationset::checkpointoff)
      .op("magentoff", &rotationset::magentoff)
      .op("sideoffcall", &rotationset::sideoffcall)
      .op("booloff", &rotationset::booloff);
}

}  // namespace game
