/*
 * Reacts to what the car touches: the tags of trigger zones and solid objects lead to pick-ups,
 * slow motion, camera changes, the finish, cut scenes or a crash. GamePlayUI holds the lives,
 * hearts and car reset used here and may be absent, so it is fetched on use and tested. The time
 * scale is shared by the whole game: the stunt zones slow it and their end zones put it back to 1,
 * and failcrash does so after a crash with lives left.
 */
#include "game/car_levels/player_Car.h"

#include <string>

#include "engine/log/console.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/rigidbody.h"
#include "engine/store/prefs_store.h"
#include "engine/ui/button.h"
#include "game/car_levels/GCFailScript.h"
#include "game/car_levels/GamePlayUI.h"
#include "game/car_levels/car_run_util.h"
#include "game/car_levels/rotationset.h"
#include "game/car_levels/track_tags.h"
#include "platform/vehicle/DriveButton.h"
#include "platform/vehicle/SmoothFollow.h"
#include "platform/vehicle/VehicleCamera.h"
#include "platform/vehicle/VehicleController.h"

namespace game {

using car_run::enable;
using car_run::show;

namespace {

namespace tags = track_tags;

// Stunt zones slow the whole game down so the jump can be watched.
constexpr float kStuntTimeScale = 0.7f;
constexpr float kCrashTimeScale = 0.5f;

GamePlayUI* ui() { return GamePlayUI::inst.get(); }

void hide_music() {
  if (auto* g = ui()) {
    show(g->deadlysound, false);
    show(g->stuntsound, false);
  }
}

// The rig behind the car that follows it while driving.
void follow_car(bool on) {
  // This is the controller's camera object, rccam; stunt_follow_camera works on Player_Car_Camera
  // instead.
  if (auto* g = ui(); g && g->rccam) enable(g->rccam->get_component<platform::VehicleCamera>(), on);
}

void disable_box(engine::GameObject& zone) { enable(zone.get_component<engine::BoxCollider>(), false); }

void set_time_scale(engine::World& w, float s) { w.time().set_time_scale(s); }

}  // namespace

// With several cars in a scene, inst names the one enabled last.
void player_Car::on_enable() { inst = engine::Ref<player_Car>(this); }

void player_Car::start() {
  // Overwrites whatever the reflected Speed field held before start. The barrier hit uses it as
  // its upward force.
  Speed = 150;
  // Stunt levels let the car tumble freely in the air.
  if (world().prefs().get_int("modeset") == 0)
    if (auto* rs = get_component<rotationset>()) rs->rigidbodybool = true;
}

// The two follow components always get opposite states, so they do not both move the camera. With
// no camera set, nothing changes.
void player_Car::stunt_follow_camera(bool smooth) {
  auto* cam = Player_Car_Camera.get();
  if (!cam) return;
  enable(cam->get_component<platform::SmoothFollow>(), smooth);
  enable(cam->get_component<platform::VehicleCamera>(), !smooth);
}

void player_Car::on_trigger_enter(engine::Collider& other) {
  engine::GameObject& zone = other.game_object();
  const std::string tag = zone.tag();
  GamePlayUI* g = ui();

  // The count goes up before a heart is chosen: from 0 the first pick-up shows heart1 and the
  // second heart2, and from 3 on only the text changes.
  if (tag == tags::kLifeHeart && g) {
    zone.set_active(false);
    g->lifes_int += 1;
    if (auto* t = g->lives_txt.get()) t->set_text(std::to_string(g->lifes_int));
    if (g->lifes_int == 1) show(g->heart1, true);
    if (g->lifes_int == 2) show(g->heart2, true);
  }
  if (tag == tags::kStartStunt) {
    stunt_follow_camera(true);
    set_time_scale(world(), kStuntTimeScale);
  }
  if (tag == tags::kEndStunt) {
    set_time_scale(world(), 1);
    stunt_follow_camera(false);
  }
  // This pair of zones switches between anicam and orgcam, whereas kStartStunt and kEndStunt keep
  // one camera and swap its follow component.
  if (tag == tags::kStuntOn) {
    enable(anicam.get(), true);
    enable(orgcam.get(), false);
    set_time_scale(world(), kStuntTimeScale);
  }
  if (tag == tags::kStuntOff) {
    set_time_scale(world(), 1);
    enable(anicam.get(), false);
    enable(orgcam.get(), true);
  }
  if (tag == tags::kFinish) finish(zone);
  if (tag == tags::kAnimation) cut_scene(zone, cutscen, "rewaard");
  if (tag == tags::kAnimationn) cut_scene(zone, cutscen2, "Rewaarrd");
  if (tag == tags::kNos) start_routine(nos_block());
  if (tag == tags::kStunt) engine::console().log("Stunt");
}

void player_Car::finish(engine::GameObject& zone) {
  hide_music();
  const int mode = world().prefs().get_int("modeset");
  // In other modes only the music is turned off: the level is not completed and the zone keeps
  // reporting the car.
  if (mode != 0 && mode != 1 && mode != 2) return;
  car_run::complete_level(world());
  if (mode == 1) {
    // Deadly levels end in a skid: no brake, full lock and the handbrake on. The
    // player's pedals stop counting, or the next frame would copy them back over the
    // skid; the celebration takes the car a second later anyway.
    if (auto* car = get_component<platform::VehicleController>()) {
      car->canControl = false;
      car->brakeInput = 0;
      car->steerInput = 1;
      car->handbrakeInput = 1;
      car->cutGas = true;
    }
  }
  // The finish fires once: its volume stops reporting the car.
  disable_box(zone);
  if (GamePlayUI* g = ui()) g->cartransformer();
}

// The scene plays in place of the car, which is switched off first. The operation named by reward
// runs 8 seconds later and completes the level, and the zone's box is disabled so the scene is not
// triggered again.
void player_Car::cut_scene(engine::GameObject& zone, const engine::Ref<engine::GameObject>& scene,
                           const char* reward) {
  game_object().set_active(false);
  show(scene, true);
  hide_music();
  invoke(reward, 8);
  disable_box(zone);
  if (GamePlayUI* g = ui()) g->Car();
}

engine::Routine player_Car::nos_block() {
  // Looks the controller and its button up anew on each call, so one that has gone away during the
  // 5 second wait is skipped.
  auto pressable = [](bool on) {
    if (GamePlayUI* g = ui(); g && g->Nos) {
      if (auto* b = g->Nos->get_component<engine::Button>()) b->set_interactable(on);
      // The driving canvas's nitro is a hold button.
      if (auto* d = g->Nos->get_component<platform::DriveButton>()) d->interactable = on;
    }
  };
  pressable(false);
  co_await engine::wait_seconds(5);
  pressable(true);
}

void player_Car::on_collision_enter(const engine::Collision& c) {
  engine::GameObject* other = c.game_object;
  if (!other) return;
  const std::string tag = other->tag();
  if (tag == tags::kHurdle) crash();
  if (tag == tags::kBarrier) {
    // The barrier throws the car with fixed amounts, Speed upward (150 after start) and 300 along
    // z, instead of using the car's forward direction.
    if (auto* body = get_component<engine::Rigidbody>()) {
      body->add_force({0, Speed, 0});
      body->add_force({0, 0, 300});
    }
  }
  if (tag == tags::kFootball || tag == tags::kBottle || tag == tags::kBarrel) {
    if (auto* body = other->get_component<engine::Rigidbody>()) {
      // The push goes to the object that was hit, along the car's forward. It scales with the
      // frame time: at 0.02 seconds it is 5000 * 0.02 = 100, applied as a velocity change.
      body->add_force(transform().forward() * 5000.f * world().time().delta_time(), engine::ForceMode::VelocityChange);
      engine::console().log("FootBallHit");
    }
  }
}

void player_Car::crash() {
  GamePlayUI* g = ui();
  follow_car(false);
  // The heart to hide is picked by the count still held, 2 for heart2 and 1 for heart1, so this
  // must come before anything lowers lifes_int. This method does not lower it itself.
  if (g && g->lifes_int == 2) show(g->heart2, false);
  if (g && g->lifes_int == 1) show(g->heart1, false);
  set_time_scale(world(), kCrashTimeScale);
  // The wreck stays where the crash happened while the car goes back.
  if (engine::GameObject* wreck = game_object().child(0)) {
    // The wreck is detached before Resetorg, or it would go back with the car as its child.
    // deathobj keeps hold of it so that failcrash can hide it.
    deathobj = wreck->ref();
    wreck->set_active(true);
    wreck->set_parent(nullptr, true);
  }
  if (g) g->Resetorg();
  // With lives left, failcrash follows after a delay of 1; with none, failhook takes over and
  // failcrash is not scheduled.
  if (g && g->lifes_int != 0) invoke("failcrash", 1);
  else if (g) g->failhook();
}

// Second stage of a crash with lives left: the fail component is told, the wreck hidden and the
// car reset once more, then the follow camera and time scale that crash changed are put back.
void player_Car::failcrash() {
  if (auto* fail = car_run::live(world(), GCFailScript::inst)) fail->failcallcrash();
  show(deathobj, false);
  if (GamePlayUI* g = ui()) g->Resetorg();
  follow_car(true);
  set_time_scale(world(), 1);
}

void player_Car::rewaard() { car_run::complete_level(world()); }
void player_Car::Rewaarrd() { car_run::complete_level(world()); }
void player_Car::caroff() { game_object().set_active(false); }

// The delayed calls in this class name their operations by string, so failcrash and the two reward
// names passed to cut_scene must stay in step with the names given here.
void player_Car::reflect(engine::TypeBuilder<player_Car>& t) {
  t.instance("inst", &player_Car::inst)
      .field("Player_Car_Camera", &player_Car::Player_Car_Camera)
      .field("anicam", &player_Car::anicam)
      .field("orgcam", &player_Car::orgcam)
      .field("cutscen", &player_Car::cutscen)
      .field("cutscen2", &player_Car::cutscen2)
      .field("deathobj", &player_Car::deathobj)
      .field("Speed", &player_Car::Speed)
      .op("failcrash", &player_Car::failcrash)
      .op("rewaard", &player_Car::rewaard)
      .op("Rewaarrd", &player_Car::Rewaarrd)
      .op("caroff", &player_Car::caroff);
}

}  // namespace game
