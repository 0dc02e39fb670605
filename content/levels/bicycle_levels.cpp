/*
 * Narrows what load_levels accepts to set 0 levels with a start piece, keeps that list for the
 * process and builds scene templates from it by level number.
 */
#include "content/levels/bicycle_levels.h"

#include <algorithm>

#include "content/build_list.h"
#include "content/levels/level_template.h"
#include "engine/log/console.h"

namespace content::levels {

std::vector<LevelInfo> load_bicycle_levels(const std::string& dir) {
  std::vector<LevelInfo> out;
  for (LevelInfo& l : load_levels(dir)) {
    if (l.mode != 0) {
      engine::console().error("level data: " + l.file + ": level: (file): bicycle levels are of set 0 only (mode0/)");
      continue;
    }
    const bool has_start =
        std::any_of(l.pieces.begin(), l.pieces.end(), [](const Piece& p) { return p.kind == PieceKind::Start; });
    if (!has_start) {
      engine::console().error("level data: " + l.file +
                              ": pieces: start: missing (the rider gets the bicycle at the start point)");
      continue;
    }
    // The loop owns the list it walks, so the level can be moved out instead of copied.
    out.push_back(std::move(l));
  }
  return out;
}

const std::vector<LevelInfo>& all_bicycle_levels() {
  static const std::vector<LevelInfo> levels = load_bicycle_levels(std::string(data_dir()) + "/bicycle_levels");
  return levels;
}

// Matches the stored index, not the position: with index 3 left out, index 4 sits at position 3.
const LevelInfo* find_bicycle_level(int index) {
  for (const LevelInfo& l : all_bicycle_levels())
    if (l.index == index) return &l;
  return nullptr;
}

std::vector<engine::TemplatePtr> bicycle_level_templates(int count) {
  // A negative count gives an empty list; cast straight to std::size_t it would ask for a huge
  // one.
  std::vector<engine::TemplatePtr> out(static_cast<std::size_t>(count < 0 ? 0 : count));
  for (int i = 0; i < count; ++i)
    if (const LevelInfo* l = find_bicycle_level(i)) out[static_cast<std::size_t>(i)] = make_level_template(*l);
  return out;
}

}  // namespace content::levels
