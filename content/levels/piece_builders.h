#pragma once
// How the level template builds each kind of piece under the level's root; the table
// in piece_kinds.cpp names one per kind.
#include "content/levels/level_data.h"
#include "engine/core/world.h"

namespace content::levels::pieces {

using engine::GameObject;
using engine::World;

// Every builder has this one signature: it builds piece `p` under the level's `root`.
using Builder = void(World& w, GameObject& root, const Piece& p);

Builder build_surface;     // roads and ramps
Builder build_zone;
Builder build_obstacle;
Builder build_prop;
Builder build_coin, build_star, build_magnet, build_heart;
Builder build_checkpoint;  // checkpoints and reset zones
Builder build_cpgetter;
Builder build_hammer, build_explosive_barrel;
Builder build_deco_car, build_rotator, build_spinner;
Builder build_finish, build_start, build_walkup, build_fail_zone;
Builder build_intro;

}  // namespace content::levels::pieces
