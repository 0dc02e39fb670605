#pragma once
// How a caption sits in its box: the size it is drawn at and its lines. A caption is
// broken only between words, and shrinks (never grows) until every line fits the box,
// so "STUNTS" never shows as "STU/NTS". Widths come from the advances of the game's
// font (DejaVu Sans), so the layout is known without a window and tests can check it.
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/widget.h"

namespace app::view {

// Below this (canvas units, 1920 x 1080) a caption is no longer readable in a 1280 x 720
// window; a caption that has to shrink further does not fit its box.
inline constexpr float kSmallestCaption = 18;
// Space kept free at each side of a caption inside its box, as a share of the box.
inline constexpr float kCaptionInset = 0.06f;

// One line's width at `font_size`, in the same units.
float caption_width(std::string_view line, float font_size);
float caption_line_height(float font_size);

struct CaptionLayout {
  float font_size = 0;
  std::vector<std::string> lines;
  bool fits = true;  // false: even at kSmallestCaption (or a whole word) it overflows the box
};

// The layout of `text` at `font_size` or smaller in `box`. Lines break at spaces and at
// the text's own line breaks, never inside a word.
CaptionLayout fit_caption(const std::string& text, float font_size, const engine::LayoutRect& box);

}  // namespace app::view
