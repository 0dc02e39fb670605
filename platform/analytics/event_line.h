#pragma once
// One line of the analytics event log: {"event":"NAME","t":SECONDS}. Names come from
// game code and scripts, so any bytes must still give a valid JSON line.
#include <string>
#include <string_view>

namespace platform {

// The text as a JSON string, quotes included. Control characters are escaped and
// bytes that are not UTF-8 become U+FFFD, so the line always parses.
std::string json_quoted(std::string_view text);

// The line without its newline; `t` in the shortest form that reads back the same.
std::string event_line(std::string_view name, double t);

}  // namespace platform
