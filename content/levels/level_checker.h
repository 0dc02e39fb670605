#pragma once
// Checks of a level as a whole, after every field has been read: it has a finish, the
// driving line ends past it, checkpoint chains point at real checkpoints, and there is
// at most one start point, a fail floor under the track, every checkpoint on the line
// and no shortcut to the finish.
#include "content/levels/json_reader.h"
#include "content/levels/level_catalogue.h"

namespace content::levels {

// Keeps the first problem in `r` (object and field named as in the file).
void check_level(const LevelInfo& level, data::JsonReader& r);

// How an error names a piece: "pieces[7] \"Kicker1\"".
std::string piece_object(const LevelInfo& level, const Piece& p);

// The rules of single kinds (named in piece_kinds.cpp); each keeps its problem in `r`,
// naming the piece as `obj`, and is false when there was one.
// A cpgetter's "next" names another cpgetter of the level.
bool check_cpgetter_next(const LevelInfo& level, const Piece& p, data::JsonReader& r, const std::string& obj);
// The driving line does not pass through a fail zone.
bool check_fail_zone_clear(const LevelInfo& level, const Piece& p, data::JsonReader& r, const std::string& obj);

}  // namespace content::levels
