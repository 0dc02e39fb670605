/*
 * Trigger events keep PlayerDetected in step with the car's presence, and HitSoundOn reads it at
 * the moment of the blow. The sound plays on every blow, while the camera shake needs the flag to
 * be set.
 */
#include "game/car_levels/HammerSc.h"

#include "engine/log/console.h"
#include "engine/physics/collider.h"
#include "game/car_levels/GamePlayUI.h"
#include "platform/tween/PositionShake.h"

namespace game {

void HammerSc::on_trigger_enter(engine::Collider& other) {
  if (other.game_object().compare_tag("Player")) PlayerDetected = true;
}

void HammerSc::on_trigger_exit(engine::Collider& other) {
  if (other.game_object().compare_tag("Player")) PlayerDetected = false;
}

void HammerSc::HitSoundOn() {
  if (auto* s = HitSound.get()) s->play();
  if (!PlayerDetected) return;
  // A short, fading jolt: enough to feel the hit, gone before the next swing.
  platform::ShakeSettings shake;
  shake.duration = 1;
  shake.strength = 0.5f;
  shake.vibrato = 5;
  shake.randomness = 90;
  shake.snapping = false;
  shake.fade_out = true;
  GamePlayUI* ui = GamePlayUI::inst.get();
  // The controller and its camera may both be absent; then the shake is skipped, but the log line
  // below is still written.
  if (engine::GameObject* cam = ui ? ui->BrainCamera.get() : nullptr) platform::shake_position(*cam, shake);
  engine::console().log("Camera Shaking");
}

void HammerSc::reflect(engine::TypeBuilder<HammerSc>& t) {
  t.field("HitSound", &HammerSc::HitSound)
      .field("PlayerDetected", &HammerSc::PlayerDetected)
      .op("HitSoundOn", &HammerSc::HitSoundOn);
}

}  // namespace game
