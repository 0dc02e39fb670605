#pragma once
// A game controller as the driving keys: the left stick (or the pad's arrows) steers,
// the right trigger is the gas and the left one the brake. Sticks and triggers rest
// a little off zero, so small values count as let go.
#include <array>

#include "app/view/drive_keys.h"

namespace app::view {

inline constexpr float kStickDeadZone = 0.35f;
inline constexpr float kTriggerDeadZone = 0.2f;

struct PadAxes {
  float stick_x = 0;  // -1 left .. 1 right
  float left_trigger = 0, right_trigger = 0;  // 0 .. 1
  bool dpad_left = false, dpad_right = false;
};

struct PadHold {
  bool gas = false, brake = false, left = false, right = false;
};

PadHold pad_hold(const PadAxes& a);

}  // namespace app::view
