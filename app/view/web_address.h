#pragma once
// Which addresses the game may hand to the desktop's browser. The game opens store
// pages and policies; anything but a plain http(s) address (a file, a custom scheme
// that starts a program) is refused.
#include <string_view>

namespace app::view {

bool is_web_address(std::string_view url);

}  // namespace app::view
