#include "content/levels/level_catalogue.h"

#include <algorithm>
#include <filesystem>

#include "content/build_list.h"
#include "content/levels/level_loader.h"
#include "engine/log/console.h"

namespace content::levels {

std::vector<LevelInfo> load_levels(const std::string& dir) {
  namespace fs = std::filesystem;
  std::vector<LevelInfo> out;
  std::vector<std::string> files;
  std::error_code ec;
  fs::recursive_directory_iterator it(dir, ec), end;
  if (ec) {
    engine::console().error("level data: " + dir + ": levels: (folder): cannot be read");
    return out;
  }
  for (; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec) && it->path().extension() == ".json") files.push_back(it->path().generic_string());
  std::sort(files.begin(), files.end());
  for (const std::string& f : files) {
    int mode = 0, index = 0;
    if (!level_slot_from_path(f, mode, index)) {
      engine::console().error("level data: " + f + ": level: (file): not a level file name (modeN/level_NN.json)");
      continue;
    }
    LevelLoad load = load_level_file(f, mode, index);
    if (!load.level) {
      engine::console().error(load.error);
      continue;
    }
    out.push_back(std::move(*load.level));
  }
  std::sort(out.begin(), out.end(),
            [](const LevelInfo& a, const LevelInfo& b) { return a.mode != b.mode ? a.mode < b.mode : a.index < b.index; });
  return out;
}

const std::vector<LevelInfo>& all_levels() {
  // Read once per process: the files do not change while the game runs.
  static const std::vector<LevelInfo> levels = load_levels(std::string(data_dir()) + "/levels");
  return levels;
}

const LevelInfo* find_level(int mode, int index) {
  for (const LevelInfo& l : all_levels())
    if (l.mode == mode && l.index == index) return &l;
  return nullptr;
}

}  // namespace content::levels
