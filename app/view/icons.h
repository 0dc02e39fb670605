#pragma once
// The game's icons as drawn shapes: triangles in a unit square (x right, y down), each
// with its colour, so the renderer scales them into any box and tests can look at them
// without a window. No image files: every picture of the game is made here.
#include <vector>

#include "engine/render/mesh_renderer.h"

namespace app::view {

enum class Icon {
  None, Left, Right, Up, Down, Pause, Play, Reset, Home, Close, Check, Back, Next, Skip,
  Star, StarEmpty, Heart, Coin, Lock, Flame, Gas, Brake, Gear, Person, Magnet, Clock,
  Skull, Card, Link, Sound, Trophy,
};

struct IconTriangle {
  float x[3];
  float y[3];
  engine::Color color;
};

// Empty for Icon::None.
const std::vector<IconTriangle>& icon_triangles(Icon icon);

}  // namespace app::view
