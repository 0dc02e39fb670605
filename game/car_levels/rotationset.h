#pragma once
// Sits on every car model beside the vehicle controller and player_Car: counts coins
// and stars, starts the coin magnet, saves checkpoints and reset points, switches the
// tyre grip of grip zones, slows time on side-ramp jumps, keeps the car level in the
// air and pressed to the road on the ground, and shows the speed lines.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/registry.h"
#include "engine/scene/template.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleWheel.h"

namespace game {

class rotationset : public engine::Behaviour {
 public:
  static inline engine::Ref<rotationset> instance;

  engine::Ref<platform::VehicleController> CarControl;
  engine::Ref<engine::Rigidbody> rigid;
  engine::Ref<platform::VehicleWheel> FrontLeftWheelCollider, FrontRightWheelCollider, RearLeftWheelCollider,
      RearRightWheelCollider;
  engine::Ref<engine::GameObject> DirectionDetector;
  float tireGrip = 1000;
  float downforce = 55000;
  bool gripdown = false;
  float timer = 0;      // grounded frames, weighted by the time scale
  float inairtime = 0;  // airborne frames, weighted by the time scale
  bool InAir = false;
  float xVel = 0, zVel = 0;
  bool rigidbodybool = false;
  bool sideonbool = false;
  engine::TemplatePtr CoinEffect;  // optional sparkle left where a coin was picked up
  engine::Ref<engine::GameObject> M_fill;

  void on_enable() override;
  void start() override;
  void on_trigger_enter(engine::Collider& other) override;
  void on_trigger_exit(engine::Collider& other) override;
  void late_update() override;
  void fixed_update() override;

  void diactive();
  void diactiv2();
  void checkpointoff();
  void magentoff();
  void sideoffcall();
  void booloff();

  // At least one of the four wheels touches the ground.
  bool grounded() const;

  static void reflect(engine::TypeBuilder<rotationset>& t);

 private:
  void speed_lines();
  void ground_and_air();
  void air_levelling(engine::Rigidbody& body, float dt);
  void grip_and_downforce(engine::Rigidbody& body, float dt);
  void clear_rotation_lock();
  void pick_coin(engine::GameObject& coin);
  void pick_magnet(engine::GameObject& magnet);
  void pick_star(engine::GameObject& star);
  void pick_checkpoint(engine::GameObject& checkpoint);
  void show_magnet_indicator(engine::GameObject& magnet);
  void reset_point(engine::GameObject& zone);
  void side_ramp();
};

}  // namespace game
