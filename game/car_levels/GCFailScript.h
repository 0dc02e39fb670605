#pragma once
// The level's fail component, shared by the car and the bicycle levels: takes a life
// after a crash, fails the level in fail zones and when the time-trial clock runs out,
// shows the fail panel, and brings the player back after a revive. When the level has
// a bicycle level controller, the panels, the rider's lives and the rider's reset are
// that controller's; a car level keeps its own scene values and the car's lives.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"
#include "engine/ui/image.h"

namespace engine {
class Collider;
}

namespace game {

class GCFailScript : public engine::Behaviour {
 public:
  // The revive countdown lasts this long in real time: the player decides while the
  // fill drains, whatever the crash did to the time scale.
  static constexpr float kReviveSeconds = 10;

  static inline engine::Ref<GCFailScript> inst;

  engine::Ref<engine::GameObject> FailPanel;
  engine::Ref<engine::GameObject> CycleControlpanel;
  engine::Ref<engine::Behaviour> CyccleCam;
  engine::Ref<engine::Image> revivefill;
  // The revive button of the fail panel; it goes away when the countdown runs out.
  engine::Ref<engine::GameObject> revivebtn;
  bool Rsldr = false;

  void awake() override;
  void on_enable() override;
  void update() override;
  void on_destroy() override;
  void on_trigger_enter(engine::Collider& other) override;

  void set();
  void failcallcrash();
  void revider();
  void levelfail();
  void levelfaildelaycall();
  void revivefunctionality(int i);
  void rewardSuccessfull();
  void slideroff();

  static void reflect(engine::TypeBuilder<GCFailScript>& t);

 private:
  void car_zone();
  void rider_zone(engine::Component& cycle);
  void start_countdown();
  void end_countdown();
  void borrow_scene_refs();
  void show_cam();
  void send_fail_event();
  // Stops a countdown on its way and the running one, leaving the panel as it is.
  void stop_countdowns();
  engine::Routine countdown_after_crash();
  engine::Routine fail_after(double real_seconds, bool reset_time);

  engine::RoutineHandle countdown_;
  float countdown_left_ = 0;
  // Every fail component that woke and is not destroyed, in the order they woke: a
  // zone finds the others here rather than by a search of the whole scene.
  static inline std::vector<GCFailScript*> awake_;
};

}  // namespace game
