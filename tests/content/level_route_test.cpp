// Each shipped level driven along its own route by a plain pursuit driver: the car
// reaches the level's finish (the finish volume switches itself off when the car
// crosses it) without a crash into a hurdle, picking up coins and stars on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "content/build_list.h"
#include "content/levels/level_catalogue.h"
#include "engine/log/console.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/car_levels/GamePlayUI.h"
#include "platform/vehicle/VehicleController.h"
#include "support/test_world.h"

using content::levels::LevelInfo;
using platform::DriveControl;

namespace {

// A level is picked by game mode (0 to 2) and a zero-based index within that mode; the same index
// goes to the catalogue lookup and into the saved preferences.
struct Slot {
  int mode, index;
};

class LevelRoute : public ::testing::TestWithParam<Slot> {};

// Signed yaw from the car's heading to the target, in degrees. Heights are ignored because only x
// and z enter atan2. With forward (0, 0, 1) and a target offset of (1, 0, 1) the result is +45.
float heading_error_deg(engine::Vec3 forward, engine::Vec3 to) {
  // The raw difference can leave the half-turn range: a heading of 170 and a target at -170 give
  // -340, which the loops below bring to 20. Without them the car would steer the long way round.
  float a = std::atan2(to.x, to.z) - std::atan2(forward.x, forward.z);
  while (a > 3.14159265f) a -= 6.2831853f;
  while (a < -3.14159265f) a += 6.2831853f;
  return a * 57.29578f;
}

TEST_P(LevelRoute, ThePursuitDriverReachesTheFinish) {
  const Slot s = GetParam();
  const LevelInfo* level = content::levels::find_level(s.mode, s.index);
  ASSERT_NE(level, nullptr);
  content::register_types();
  testing_support::TestWorld w;
  w.prefs().set_int("modeset", s.mode);
  // Each mode keeps its chosen level under its own key, and mode 1 has the one without a digit.
  // The keys must be written before the scene loads for the right level to be built.
  w.prefs().set_int(s.mode == 0 ? "level_number1" : (s.mode == 1 ? "level_number" : "level_number2"), s.index);
  w->set_build_list(content::build_list());
  w->load_scene_now(w->build_index_of("GamePlay"));
  w.frames(2);
  game::GamePlayUI* ui = game::GamePlayUI::inst.get();
  ASSERT_NE(ui, nullptr);
  engine::GameObject* car = ui->active_car();
  ASSERT_NE(car, nullptr);
  auto* drive = car->get_component<platform::VehicleController>();
  ASSERT_NE(drive, nullptr);
  if (auto* body = car->get_component<engine::Rigidbody>()) body->set_kinematic(false);

  // The handler that belongs to the mode must hold exactly one child, the level under test; its
  // direct children are then searched for a finish tag.
  engine::GameObject* holder =
      (s.mode == 0 ? ui->levels_handler : (s.mode == 1 ? ui->levelsdeadly_handler : ui->levels2_handler)).get();
  ASSERT_EQ(holder->child_count(), 1u);
  engine::BoxCollider* finish = nullptr;
  for (auto& ch : holder->child(0)->children())
    if (ch->compare_tag("Finish") || ch->compare_tag("Animation") || ch->compare_tag("Animationn"))
      finish = ch->get_component<engine::BoxCollider>();
  ASSERT_NE(finish, nullptr);

  std::size_t next = 0;
  bool nitro = false;
  bool crashed = false;  // a hurdle crash slows time to exactly 0.5
  float worst_y = 100;
  // The 7200-frame cap ends the run of a car that is stuck; otherwise the loop stops as soon as
  // the finish box is switched off.
  for (int frame = 0; frame < 60 * 120 && finish->enabled(); ++frame) {
    engine::Vec3 p = car->transform().position();
    worst_y = std::min(worst_y, p.y);
    // Aim for the next point; a point behind the car counts as passed.
    while (next + 1 < level->route.size()) {
      engine::Vec3 to = level->route[next].at - p;
      to.y = 0;
      // The leg leading into the point. For the first point it starts at the car itself, so the
      // dot product cannot go negative and only the distance test applies.
      engine::Vec3 seg = level->route[next].at - (next ? level->route[next - 1].at : p);
      seg.y = 0;
      // With points at z 0 and 100 and the car at z 110, to is -10 and seg is 100, so the product
      // is negative and the point is skipped. Several points may go in one frame, but the last one
      // is kept as the target.
      if (std::sqrt(engine::dot(to, to)) < 4 || engine::dot(to, seg) < 0) ++next;
      else break;
    }
    const auto& target = level->route[next];
    engine::Vec3 to = target.at - p;
    to.y = 0;
    // Steering is proportional: 5 degrees of error gives 0.25, and 20 or more gives full lock.
    drive->hold(DriveControl::Steer, std::clamp(heading_error_deg(car->transform().forward(), to) / 20, -1.f, 1.f));
    const float v = drive->forward_speed_kmh();
    // For a target of 50 km/h the car gets full gas below 50, 0.3 from 50 to 58, and brakes above
    // 58.
    const bool slow_down = target.brake || v > target.speed_kmh + 8;
    drive->hold(DriveControl::Gas, slow_down ? 0 : (v < target.speed_kmh ? 1 : 0.3f));
    drive->hold(DriveControl::Brake, slow_down && v > 5 ? 1 : 0);
    // Nitro is sent only when the route's flag changes, not on every frame.
    if (target.nitro != nitro) {
      nitro = target.nitro;
      drive->hold(DriveControl::Nitro, nitro ? 1 : 0);
    }
    // Latched, because the time scale may have recovered by the time the run ends.
    crashed = crashed || w->time().time_scale() == 0.5f;
    if (std::getenv("ROUTE_TRACE") && frame % 15 == 0)
      std::printf("%5d p=(%.1f %.1f %.1f) v=%.0f next=%zu ts=%.2f grounded=%d\n", frame, p.x, p.y, p.z, v, next,
                  w->time().time_scale(), drive->wheels_grounded());
    w.frames(1);
  }
  EXPECT_FALSE(finish->enabled()) << "stopped at " << car->transform().position().x << ", "
                                  << car->transform().position().y << ", " << car->transform().position().z
                                  << " aiming for route point " << next;
  // The finish's skid (deadly levels) or the celebration stays on solid ground.
  drive->release_all();
  // The lowest height is still tracked for 120 frames after the controls are let go, so a car that
  // crosses the finish and then drops off also fails.
  for (int frame = 0; frame < 120; ++frame) {
    w.frames(1);
    worst_y = std::min(worst_y, car->transform().position().y);
  }
  EXPECT_GT(worst_y, -1.f) << "the car fell off the track";
  EXPECT_FALSE(crashed) << "the car hit a hurdle";
  // Every shipped level has coins and a star on its line.
  EXPECT_GE(w.prefs().get_int("coins"), 30);
  EXPECT_GE(w.prefs().get_int("star"), 1);
  for (auto& l : engine::console().lines()) EXPECT_NE(l.level, engine::LogLevel::Error) << l.text;
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelRoute,
                         ::testing::Values(Slot{0, 0}, Slot{0, 1}, Slot{0, 2}, Slot{1, 0}, Slot{1, 1}, Slot{1, 2},
                                           Slot{2, 0}, Slot{2, 1}, Slot{2, 2}),
                         [](const ::testing::TestParamInfo<Slot>& i) {
                           // Test names count levels from one: Slot{1, 2} becomes Mode1Level3.
                           return "Mode" + std::to_string(i.param.mode) + "Level" + std::to_string(i.param.index + 1);
                         });

}  // namespace
