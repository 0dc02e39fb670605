#pragma once
// The frames STUNTWORKS_SCREENSHOT_AFTER asks screenshots of.
#include <set>
#include <string>

namespace app::window {

// "120" or "60,240"; entries that are not whole numbers of 1 and up are skipped
// (reported in `bad`).
std::set<long> parse_frame_list(const std::string& text, bool& bad);

}  // namespace app::window
