#pragma once
// The driving read-outs the window adds to a car level's screen: the speedometer and
// whether the nitro burns. They show with the driving buttons, in their place in the
// drawing order, so a panel over the buttons covers them too.
#include <optional>
#include <vector>

#include "engine/core/world.h"

namespace app::view {

struct UiItem;

struct Gauges {
  float speed_kmh = 0;
  float top_kmh = 160;      // the car's own top speed: the dial's end
  bool nitro_on = false;    // the nitro burns now
  std::size_t after = 0;    // drawn after this many UI items
};

// Nothing when no driving button is on screen or no car is driven.
std::optional<Gauges> read_gauges(const engine::World& world, const std::vector<UiItem>& ui);

}  // namespace app::view
