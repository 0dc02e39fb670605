#pragma once
// Checks of a level as a whole, after every field has been read: it has a finish, the
// driving line ends past it, checkpoint chains point at real checkpoints, there is at
// most one start point, and a car that leaves the road anywhere falls into a fail zone.
#include "content/levels/json_reader.h"
#include "content/levels/level_catalogue.h"

namespace content::levels {

// Keeps the first problem in `r` (object and field named as in the file).
void check_level(const LevelInfo& level, data::JsonReader& r);

}  // namespace content::levels
