#include "app/view/caption_fit.h"

#include <algorithm>
#include <array>

namespace app::view {
namespace {

// Advance widths of the printable ASCII characters in thousandths of the font size.
constexpr std::array<short, 95> kAdvance = {
    318, 401, 460, 838, 636, 950, 780, 275, 390, 390, 500, 838, 318, 361, 318, 337,   //  !"#$%&'()*+,-./
    636, 636, 636, 636, 636, 636, 636, 636, 636, 636, 337, 337, 838, 838, 838, 531,   // 0-9 :;<=>?
    1000, 684, 686, 698, 770, 632, 575, 775, 752, 295, 295, 656, 557, 863, 748, 787,  // @A-O
    603, 787, 695, 635, 611, 732, 684, 989, 685, 611, 685, 390, 337, 390, 838, 500,   // P-Z [\]^_
    500, 613, 635, 550, 635, 615, 352, 635, 634, 278, 278, 579, 278, 974, 634, 612,   // `a-o
    635, 635, 411, 521, 392, 634, 592, 818, 592, 592, 525, 636, 337, 636, 838,        // p-z {|}~
};
// Letters outside ASCII (accents, other scripts) are taken as wide capitals, so a
// caption errs on the side of shrinking; a UTF-8 continuation byte adds nothing.
constexpr float kOtherAdvance = 0.80f;

std::vector<std::string> split(std::string_view text, char at) {
  std::vector<std::string> out;
  std::size_t pos = 0;
  while (true) {
    const std::size_t end = text.find(at, pos);
    out.emplace_back(text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos));
    if (end == std::string_view::npos) return out;
    pos = end + 1;
  }
}

// Greedy word wrap of one paragraph; a word wider than `width` stays whole on a line.
void wrap(const std::string& paragraph, float size, float width, std::vector<std::string>& lines) {
  std::string line;
  for (const std::string& word : split(paragraph, ' ')) {
    if (word.empty()) continue;
    const std::string joined = line.empty() ? word : line + " " + word;
    if (line.empty() || caption_width(joined, size) <= width) {
      line = joined;
    } else {
      lines.push_back(line);
      line = word;
    }
  }
  lines.push_back(line);
}

CaptionLayout lay_out(const std::string& text, float size, float width) {
  CaptionLayout l;
  l.font_size = size;
  for (const std::string& paragraph : split(text, '\n')) wrap(paragraph, size, width, l.lines);
  return l;
}

bool inside(const CaptionLayout& l, float width, float height) {
  for (const std::string& line : l.lines)
    if (caption_width(line, l.font_size) > width) return false;
  return caption_line_height(l.font_size) * static_cast<float>(l.lines.size()) <= height;
}

}  // namespace

float caption_width(std::string_view line, float font_size) {
  float units = 0;
  for (unsigned char c : line) {
    if (c >= 32 && c < 127)
      units += static_cast<float>(kAdvance[c - 32]) / 1000.f;
    else if (c >= 0xC0 || c < 32)
      units += kOtherAdvance;
  }
  return units * font_size;
}

float caption_line_height(float font_size) { return font_size * 1.165f; }

CaptionLayout fit_caption(const std::string& text, float font_size, const engine::LayoutRect& box) {
  const float width = box.width * (1 - 2 * kCaptionInset);
  // A caption taller than its box is still allowed its first line: labels are often
  // given boxes exactly one line high.
  const float height = std::max(box.height, caption_line_height(std::min(font_size, box.height)));
  float size = std::max(font_size, 1.f);
  // One line first: a caption that fits on one line at a readable size keeps to it.
  CaptionLayout one = lay_out(text, size, 1e9f);
  if (inside(one, width, height)) return one;
  for (; size >= kSmallestCaption; size *= 0.94f) {
    one = lay_out(text, size, 1e9f);
    if (inside(one, width, height) && size >= font_size * 0.7f) return one;
    CaptionLayout wrapped = lay_out(text, size, width);
    if (inside(wrapped, width, height)) return wrapped;
  }
  CaptionLayout last = lay_out(text, std::max(std::min(font_size, kSmallestCaption), 1.f), width);
  last.fits = inside(last, width, height);
  return last;
}

}  // namespace app::view
