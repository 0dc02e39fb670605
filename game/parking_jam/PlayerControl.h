#pragma once
// A car of the parking-jam puzzle. It lies along one of the car park's axes and only
// slides forwards or backwards along it: the swipe that starts on it sets the way, it
// slides in the physics step until something stops it, and once it touches the lane
// border its path agent drives it to the exit. Cars on the lane give way to each other
// by their remaining distance; a car that slides into a fail zone fails the level.
#include <string>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"
#include "platform/path/PathAgent.h"
#include "platform/touch/SwipeGestures.h"

namespace game {

class PlayerControl : public engine::Behaviour {
 public:
  // ---- designer settings (per car in the level) ----
  bool Horizontal = false;
  bool right = false;
  bool up = false;
  float speed = 6;
  bool ShowDebugs = false;
  engine::Ref<engine::Animator> CarAnim;

  // ---- run state ----
  bool Swipe = false;
  bool LerpStart = false;
  int dir = 0;
  engine::Ref<engine::AudioSource> audioSource;
  engine::Ref<engine::AudioSource> audioSource2;
  bool moveAgain = false;
  float MoveDelay = 1;
  bool InputDisable = false;
  engine::Ref<platform::PathAgent> path;
  bool notAgain = false;

  // ---- operations ----
  void Reset();
  void DelayMove();
  void VehicleBack();
  void ShowHit(bool VibrateCar);
  void ChangeIt();

  // The swipe table: the `dir` a swipe gives this car, or 0 when it leaves it alone.
  int dir_for(platform::SwipeDirection d) const;
  // The path agent's remaining distance (0 without an agent).
  float remaining() const;

  // ---- engine callbacks ----
  void on_enable() override;
  void on_disable() override;
  void start() override;
  void update() override;
  void fixed_update() override;
  void on_trigger_enter(engine::Collider& other) override;
  void on_trigger_exit(engine::Collider& other) override;

  // ---- the three swipe events ----
  void on_swipe_start(platform::ScreenPoint p);
  void on_swipe(platform::SwipeDirection d);
  void on_swipe_end();

  static void reflect(engine::TypeBuilder<PlayerControl>& t);

 private:
  void subscribe();
  void CheckForHit();
  void meet_car(PlayerControl& other);
  void sad_above(PlayerControl& car);
  void debug(const std::string& line) const;

  int subscription_ = 0;
  engine::Ref<platform::SwipeGestures> gestures_;
};

}  // namespace game
