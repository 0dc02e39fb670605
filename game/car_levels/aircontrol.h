#pragma once
// The nitro boost and the assisted brake of the car, worked every physics step through
// the car's vehicle controller: full gas and a push while the nitro is held, a little
// tip forward while flying on nitro, and a brake that pulls the car down to a crawl.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"

namespace platform {
class VehicleController;
}
namespace engine {
class Rigidbody;
}

namespace game {

class aircontrol : public engine::Behaviour {
 public:
  static inline engine::Ref<aircontrol> ins;

  engine::Ref<engine::GameObject> Car;
  engine::Ref<engine::GameObject> carnitro;  // the flame: Car's last direct child tagged "nitroparticle"
  engine::Ref<engine::GameObject> nossound, rcccanvas, carrrr;
  bool boost = false;
  bool brake = false;
  float boostamount = 25;
  float DampingVelocity = 5;
  int tiresOnGround = 0;  // wheels NOT touching the ground: 4 means fully airborne
  float airtime = 0;      // seconds with all four wheels off the ground
  bool airactive = false;
  bool gasin = false;
  bool breakin = false;

  void start() override;
  void update() override;
  void fixed_update() override;

  void Spdup();
  void Spdup1();
  void Spdup2();
  void Spddown();
  void Spddown1();

  static void reflect(engine::TypeBuilder<aircontrol>& t);

 private:
  platform::VehicleController* controller() const;
  engine::Rigidbody* body() const;
  void boost_step(platform::VehicleController& cc, engine::Rigidbody* rb, float dt);
  void brake_step(platform::VehicleController& cc, engine::Rigidbody* rb, float dt);
  void tip_forward();
  engine::Routine gas_next_frame();
  engine::Routine release_clutch_later();
};

}  // namespace game
