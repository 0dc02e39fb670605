#include "game/shell/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace game {

std::string float_text(float v) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  if (ec != std::errc()) return "0";
  return std::string(buf, end);
}

std::string percent_text(float bar_value) {
  if (!std::isfinite(bar_value)) bar_value = 0;
  // Bars run 0..1; the bound only keeps a stray value from overflowing the cast.
  bar_value = std::clamp(bar_value, -1e6f, 1e6f);
  return std::to_string(static_cast<long>(std::trunc(bar_value * 100.f))) + "%";
}

}  // namespace game
