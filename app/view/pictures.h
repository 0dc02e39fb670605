#pragma once
// What each of the game's pictures (sprites, by name) looks like in the window. The
// content names its pictures; the window draws them: panels with an edge, icons,
// translucent screen effects that keep the road in sight, and the faces of the
// controls (an icon and a caption) that say what each one does.
#include <string>

#include "app/view/icons.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/widget.h"

namespace app::view {

enum class Look {
  Panel,      // a box with a rounded edge, a gradient and a border
  Backdrop,   // a full-screen panel that lets the scene behind show through
  Dim,        // darkens what is behind a dialog without hiding it
  Letterbox,  // film bars over a camera flight
  SpeedLines, // streaks at the screen's edges; the middle stays clear
  Plain,      // just its colour (fades, bars, fills)
  IconOnly,   // the icon without a box (stars, hearts, coins)
  LockVeil,   // a light veil with a lock below the level number
  Glow,       // a soft light around a picture (a star being won, a chosen level)
  Countdown,  // a ring round its box that empties with the fill, leaving the middle free
};

struct Picture {
  Look look = Look::Panel;
  Icon icon = Icon::None;
  std::string caption;  // the control's own words, for buttons that have no text of their own
  engine::Color color;  // the box's colour (or the effect's)
};

// A picture that stands for one of several choices the game stores (a control scheme,
// an avatar) shows as chosen while the stored value is its own.
struct Choice {
  const char* key = nullptr;  // the stored key; none for pictures that are no choice
  int value = 0;
};
Choice choice_of(const std::string& sprite);

// Where a control's icon and caption sit in its box.
struct FaceLayout {
  engine::LayoutRect icon;   // empty when there is no icon
  engine::LayoutRect words;  // empty when there is no caption
  float font_size = 0;
};
FaceLayout face_layout(const Picture& p, const engine::LayoutRect& box);

// Every name gives a picture; names the table does not know get a panel in a steady
// colour of their own, so they stay apart on screen.
Picture picture(const std::string& sprite);

}  // namespace app::view
