#pragma once
// Every kind of piece a level's track is made of, in one table: the name a level file
// gives it, the fields it reads, the tags it may carry, how the level builds it and
// what the level checker asks of it. A new kind is one entry here (with its value in
// PieceKind) plus its builder in level_template.cpp; the format README lists it.
#include <span>
#include <string>
#include <vector>

#include "content/levels/json_reader.h"
#include "content/levels/level_catalogue.h"
#include "engine/core/world.h"

namespace content::levels {

// What a kind's reader reads from: the piece's JSON object and where it is in the file.
struct PieceInput {
  data::JsonReader& r;
  const data::Json& j;
  const std::string& obj;
  std::span<const char* const> tags;  // the kind's tags, for its "tag" field
};

using PieceReader = void (*)(PieceInput& in, Piece& p);
using PieceBuilder = void (*)(engine::World& w, engine::GameObject& root, const Piece& p);
// Keeps its problem in `r` (naming the piece as `obj`); false when there was one.
using PieceCheck = bool (*)(const LevelInfo& level, const Piece& p, data::JsonReader& r, const std::string& obj);

struct PieceKindInfo {
  PieceKind kind;
  const char* name;                   // as the level file writes it
  std::vector<const char*> fields;    // its own, beside "kind", "name", "at" and "rot"
  std::span<const char* const> tags;  // the tags it may carry (its "tag" field); none: empty
  PieceReader read = nullptr;         // reads its own fields; nullptr: it has none
  PieceBuilder build = nullptr;
  bool needs_rot = false;   // "rot" is required
  bool ends_level = false;  // it is the level's finish
  const char* at_most_one = nullptr;  // a level may have one at most: what it is, for the error
  PieceCheck check = nullptr;  // a rule of its own, checked once the whole level is read
};

// Every kind in file order, the intro (the file's "intro", never in the piece list) last.
const std::vector<PieceKindInfo>& piece_kinds();
const PieceKindInfo& piece_kind_info(PieceKind k);

// Reads the fields every piece has and then those of its kind, rejecting any other.
void read_piece_fields(data::JsonReader& r, const data::Json& j, const std::string& obj, Piece& p);

}  // namespace content::levels
