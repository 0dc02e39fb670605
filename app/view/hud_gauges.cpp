/*
 * Collects what the speedometer and nitro light show from the driven car and the level's flame
 * object, or gives nothing when there is no driving button in the UI list or no active car.
 */
#include "app/view/hud_gauges.h"

#include <algorithm>

#include "app/bot/driver_bot.h"
#include "app/view/draw_list.h"
#include "game/car_levels/GamePlayUI.h"
#include "platform/vehicle/DriveButton.h"
#include "platform/vehicle/VehicleController.h"

namespace app::view {

std::optional<Gauges> read_gauges(const engine::World& world, const std::vector<UiItem>& ui) {
  std::size_t last_drive_button = 0;
  bool any = false;
  for (std::size_t i = 0; i < ui.size(); ++i)
    if (ui[i].source && dynamic_cast<const platform::DriveButton*>(ui[i].source)) {
      // `after` counts items, so it is one past the index: a last button at index 4 gives 5.
      last_drive_button = i + 1;
      any = true;
    }
  if (!any) return std::nullopt;
  // The lookup only reads; it is the driver bot's, so both find the same car.
  const platform::VehicleController* car = bot::active_car(const_cast<engine::World&>(world));
  if (!car) return std::nullopt;
  Gauges g;
  g.speed_kmh = std::max(0.f, car->speed);
  // A car with no positive top speed gets 160, so the dial's end is above zero.
  g.top_kmh = car->maxspeed > 0 ? car->maxspeed : 160;
  if (const game::GamePlayUI* level = game::GamePlayUI::inst.get())
    if (const engine::GameObject* flame = level->nitrospeedefct.get()) g.nitro_on = flame->active_self();
  g.after = last_drive_button;
  return g;
}

}  // namespace app::view
