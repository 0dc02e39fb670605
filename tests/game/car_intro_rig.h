#pragma once
// A car level with the intro's pieces: the controller's captions, skip button, driving
// canvas and lights on top of the car level rig, and helpers that build the intros.
#include <string>
#include <vector>

#include "car_run_fixture.h"
#include "game/car_levels/countaniend.h"
#include "game/car_levels/countdown.h"
#include "game/car_levels/trackcamani.h"
#include "game/car_levels/trackcamani2.h"

namespace car_intro_test {

struct IntroRun : car_run_test::CarRun {
  using ObjRef = engine::Ref<engine::GameObject>;

  void start_level(int mode = 0, int level = 0, bool skipbool = false) {
    game::GamePlayUI::restartskip = false;
    prefs("modeset", mode);
    prefs("level_number1", mode == 0 ? level : 0);
    prefs("level_number", mode == 1 ? level : 0);
    build([this, skipbool](game::GamePlayUI& g) {
      g.skipbool = skipbool;
      g.Startraceview = ref("Startraceview", false);
      g.Deadlytxt_startview = ref("Deadlytxt_startview", false);
      g.Stuntstxt_startview = ref("Stuntstxt_startview", false);
      g.skip = ref("skip", false);
      g.rcc_cam = ref("rcc_cam", true);
      g.rcc_btns = ref("rcc_btns", true);
      g.rcc_canvas = ref("rcc_canvas", true);
      g.carlights = {ref("lights0"), ref("lights1")};
    });
    for (auto& c : cars) c.body->set_kinematic(true);  // held for the intro, as the scene holds it
  }

  // A path intro on "new_zu_camera ani track" with its points at `at` (all facing +z).
  game::trackcamani2& path_intro(const std::vector<engine::Vec3>& at, float speed) {
    engine::World::BuildScope scope(w.world());
    auto& cam = obj("new_zu_camera ani track", false);
    cam.transform().set_position(at.front());
    auto& flight = cam.add_component<game::trackcamani2>();
    flight.speed = speed;
    for (std::size_t i = 0; i < at.size(); ++i) {
      auto& p = obj("point" + std::to_string(i));
      p.transform().set_position(at[i]);
      flight.targets.push_back(p.ref());
    }
    cam.set_active(true);
    return flight;
  }

  bool held() { return active().body->is_kinematic(); }
};

}  // namespace car_intro_test
