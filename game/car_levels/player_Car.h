#pragma once
// Sits on every car model of the car levels beside the vehicle controller and the
// track triggers: extra lives, slow-motion stunt zones and their cameras, the finish
// line, cut-scene finishes, nitro-blocking zones, and crashes into hurdles, which cost
// a life and put the car back.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"
#include "engine/render/camera.h"

namespace engine {
struct Collision;
}

namespace game {

class player_Car : public engine::Behaviour {
 public:
  static inline engine::Ref<player_Car> inst;

  engine::Ref<engine::GameObject> Player_Car_Camera;
  engine::Ref<engine::Camera> anicam, orgcam;
  engine::Ref<engine::GameObject> cutscen, cutscen2;
  engine::Ref<engine::GameObject> deathobj;
  float Speed = 0;

  void on_enable() override;
  void start() override;
  void on_trigger_enter(engine::Collider& other) override;
  void on_collision_enter(const engine::Collision& c) override;

  void failcrash();
  void rewaard();
  void Rewaarrd();
  void caroff();

  static void reflect(engine::TypeBuilder<player_Car>& t);

 private:
  void crash();
  void finish(engine::GameObject& zone);
  void cut_scene(engine::GameObject& zone, const engine::Ref<engine::GameObject>& scene, const char* reward);
  void stunt_follow_camera(bool smooth);
  engine::Routine nos_block();
};

}  // namespace game
