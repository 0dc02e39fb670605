#pragma once
// Reading a parking-jam level file. Every field is checked for its type and range, and
// the level as a whole: cars inside the park and apart, obstacles on free cells,
// blockers on a side of the park, pedestrians walking straight legs over cells that no
// car or obstacle covers. A bad file gives one error line naming the file, the object
// and the field; the level is then left out.
#include <optional>
#include <string>
#include <vector>

#include "content/jam/jam_level.h"

namespace content::jam {

struct JamLoad {
  std::optional<JamLevel> level;  // empty when the file is bad
  std::string error;              // "jam level: FILE: OBJECT: FIELD: what is wrong"
};

JamLoad parse_jam_level(const std::string& json_text, const std::string& file);
JamLoad load_jam_level_file(const std::string& path);

// The shipped levels' files, level 1 first: DIR/level_01.json ... as many as exist in a row.
std::vector<std::string> jam_level_files(const std::string& dir);
// The folder of the shipped levels.
std::string jam_level_dir();

// The shipped levels, read once: entry n - 1 is level n; a bad file leaves its entry
// empty (and its error in the log).
const std::vector<std::optional<JamLevel>>& shipped_jam_levels();

}  // namespace content::jam
