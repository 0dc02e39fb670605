#include "game/car_levels/OnLevelStart.h"

#include "game/car_levels/car_run_util.h"
#include "game/car_levels/level_hooks.h"

namespace game {

namespace {
// The bicycle level controller: a car level has none, and then only the start point counts.
constexpr const char* kBicycleRun = "CicleGameManager";
}  // namespace

void OnLevelStart::on_enable() {
  car_run::show(CutScene, true);
  if (auto* pb = PB.get()) pb->set_speed(newSpeed);
  // The cut-scene has its own sound; the riding music comes with CameraOn.
  level_hooks::show_reference(world(), kBicycleRun, "deadlysound", false);
  level_hooks::show_reference(world(), kBicycleRun, "stuntsound", false);
  invoke("CarOn", SceneTime);
}

void OnLevelStart::CarOn() {
  if (engine::Component* cycle = level_hooks::live(world(), kBicycleRun)) level_hooks::call_on(*cycle, "CarOn");
}

void OnLevelStart::CutSceneOff() { car_run::show(CutScene, false); }

void OnLevelStart::reflect(engine::TypeBuilder<OnLevelStart>& t) {
  t.field("InitialPoint", &OnLevelStart::InitialPoint)
      .field("CutScene", &OnLevelStart::CutScene)
      .field("SceneTime", &OnLevelStart::SceneTime)
      .field("PB", &OnLevelStart::PB)
      .field("newSpeed", &OnLevelStart::newSpeed)
      .op("CarOn", &OnLevelStart::CarOn)
      .op("CutSceneOff", &OnLevelStart::CutSceneOff);
}

}  // namespace game
