#pragma once
// How the shell turns numbers into what the player and the console read.
#include <string>

namespace game {

// The shortest text that reads back as the same float: 0 -> "0", 0.9f -> "0.9".
// The console line "Pro :" relies on it; std::to_string would print "0.000000".
std::string float_text(float v);

// A bar value of 0..1 as a whole percentage: 0.5 -> "50%". The fraction is cut, not
// rounded, so a label never claims 100% before its bar is full.
std::string percent_text(float bar_value);

}  // namespace game
