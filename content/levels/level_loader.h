#pragma once
// Reading one level file: the JSON is parsed, every field is checked for its type and
// range, and the track is checked as a whole (level_checker.h). A bad file gives one
// error line naming the file, the object and the field.
#include <optional>
#include <string>

#include "content/levels/level_catalogue.h"

namespace content::levels {

struct LevelLoad {
  std::optional<LevelInfo> level;  // empty when the file is bad
  std::string error;               // "level data: FILE: OBJECT: FIELD: what is wrong"
};

// `file` names the file in messages; mode and index are the ones its path gives.
LevelLoad parse_level(const std::string& json_text, const std::string& file, int mode, int index);
LevelLoad load_level_file(const std::string& path, int mode, int index);

// Mode and 0-based index from a path ".../mode1/level_03.json" (mode 1, index 2);
// false for any other name.
bool level_slot_from_path(const std::string& path, int& mode, int& index);

}  // namespace content::levels
