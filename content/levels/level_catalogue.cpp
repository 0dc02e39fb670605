/*
 * Finds level files on disk and turns them into a list ordered by mode and index. level_files
 * walks the folder and returns the candidate paths; load_levels takes mode and index from each
 * path, loads the file and keeps what succeeds. A bad entry costs only itself, while a folder that
 * cannot be opened gives an empty list. all_levels keeps the shipped list, and find_level searches
 * it.
 */
#include "content/levels/level_catalogue.h"

#include <algorithm>
#include <filesystem>

#include "content/build_list.h"
#include "content/levels/level_loader.h"
#include "engine/log/console.h"

namespace content::levels {

namespace {

void bad_entry(const std::string& path, const char* object, const std::string& what) {
  engine::console().error("level data: " + path + ": " + object + ": " + what);
}

// True for "mode0" to "mode2" directly under the root; "mode3", "mode10" or a nested "mode0" is a
// stray folder. The size test comes before name[4] is read.
bool is_set_folder(const std::filesystem::directory_entry& e, int depth) {
  const std::string name = e.path().filename().string();
  return depth == 0 && name.size() == 5 && name.rfind("mode", 0) == 0 && name[4] >= '0' && name[4] <= '2';
}

// The level files under `dir`, sorted. Anything else there is an error line, never a
// silent skip: a stray folder, a file that cannot be read, a file of another name. The
// folder's own notes (*.md) are no level file.
std::vector<std::string> level_files(const std::string& dir, bool& readable) {
  namespace fs = std::filesystem;
  std::vector<std::string> files;
  std::error_code ec;
  fs::recursive_directory_iterator it(dir, ec), end;
  // Records only whether the walk could start; an error further on is reported after the loop, and
  // the files found until then are kept.
  readable = !ec;
  for (; !ec && it != end; it.increment(ec)) {
    const std::string path = it->path().generic_string();
    // Kept apart from `ec`, which ends the loop: one entry whose type cannot be queried must not
    // stop the walk.
    std::error_code kind_ec;
    if (it->is_directory(kind_ec)) {
      // `continue` still runs the increment, which then steps into the folder.
      if (is_set_folder(*it, it.depth())) continue;
      bad_entry(path, "level", "(folder): a folder among the level files (levels are modeN/level_NN.json)");
      // Without this the walk would enter the stray folder and handle its contents too, instead of
      // giving one error for the whole folder.
      it.disable_recursion_pending();
    } else if (!it->is_regular_file(kind_ec)) {
      bad_entry(path, "level", "(file): cannot be read (not a regular file)");
    } else if (it->path().extension() == ".json") {
      files.push_back(path);
    } else if (it->path().extension() != ".md") {
      bad_entry(path, "level", "(file): not a level file name (modeN/level_NN.json)");
    }
  }
  if (ec && readable) bad_entry(dir, "levels", "(folder): could not be read to the end");
  // Directory order is unspecified; sorting makes the files load, and their errors appear, in the
  // same order each time.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

std::vector<LevelInfo> load_levels(const std::string& dir) {
  std::vector<LevelInfo> out;
  bool readable = false;
  const std::vector<std::string> files = level_files(dir, readable);
  if (!readable) {
    bad_entry(dir, "levels", "(folder): cannot be read");
    return out;
  }
  for (const std::string& f : files) {
    int mode = 0, index = 0;
    if (!level_slot_from_path(f, mode, index)) {
      bad_entry(f, "level", "(file): not a level file name (modeN/level_NN.json)");
      continue;
    }
    LevelLoad load = load_level_file(f, mode, index);
    if (!load.level) {
      engine::console().error(load.error);
      continue;
    }
    out.push_back(std::move(*load.level));
  }
  // Orders by the parsed numbers, which need not match how the paths compare as text.
  std::sort(out.begin(), out.end(),
            [](const LevelInfo& a, const LevelInfo& b) { return a.mode != b.mode ? a.mode < b.mode : a.index < b.index; });
  return out;
}

const std::vector<LevelInfo>& all_levels() {
  // Read once per process: the files do not change while the game runs.
  static const std::vector<LevelInfo> levels = load_levels(std::string(data_dir()) + "/levels");
  return levels;
}

// The pointer leads into the static list, which is never changed after loading, so it stays valid
// while the game runs.
const LevelInfo* find_level(int mode, int index) {
  for (const LevelInfo& l : all_levels())
    if (l.mode == mode && l.index == index) return &l;
  return nullptr;
}

}  // namespace content::levels
