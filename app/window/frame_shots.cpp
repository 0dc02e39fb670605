/*
 * Turns a comma-separated list of frame numbers into a sorted set without duplicates.
 */
#include "app/window/frame_shots.h"

#include <charconv>

namespace app::window {

std::set<long> parse_frame_list(const std::string& text, bool& bad) {
  std::set<long> frames;
  bad = false;
  std::size_t pos = 0;
  // An empty entry is skipped without setting `bad`: "60,,x" gives 60 alone, and `bad` because of
  // the x.
  while (pos <= text.size()) {
    std::size_t comma = text.find(',', pos);
    if (comma == std::string::npos) comma = text.size();
    const char* first = text.data() + pos;
    const char* last = text.data() + comma;
    long n = 0;
    auto [end, ec] = std::from_chars(first, last, n);
    if (first != last && ec == std::errc{} && end == last && n >= 1)
      frames.insert(n);
    else if (first != last)
      bad = true;
    pos = comma + 1;
  }
  return frames;
}

}  // namespace app::window
