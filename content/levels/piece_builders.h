#pragma once
// How the level template builds each kind of piece under the level's root; the table
// in piece_kinds.cpp names one per kind.
#include "content/levels/level_data.h"
#include "engine/core/world.h"

namespace content::levels::pieces {

using engine::GameObject;
using engine::World;

void build_surface(World& w, GameObject& root, const Piece& p);  // roads and ramps
void build_zone(World& w, GameObject& root, const Piece& p);
void build_obstacle(World& w, GameObject& root, const Piece& p);
void build_prop(World& w, GameObject& root, const Piece& p);
void build_coin(World& w, GameObject& root, const Piece& p);
void build_star(World& w, GameObject& root, const Piece& p);
void build_magnet(World& w, GameObject& root, const Piece& p);
void build_heart(World& w, GameObject& root, const Piece& p);
void build_checkpoint(World& w, GameObject& root, const Piece& p);  // checkpoints and reset zones
void build_cpgetter(World& w, GameObject& root, const Piece& p);
void build_hammer(World& w, GameObject& root, const Piece& p);
void build_explosive_barrel(World& w, GameObject& root, const Piece& p);
void build_deco_car(World& w, GameObject& root, const Piece& p);
void build_rotator(World& w, GameObject& root, const Piece& p);
void build_spinner(World& w, GameObject& root, const Piece& p);
void build_finish(World& w, GameObject& root, const Piece& p);
void build_start(World& w, GameObject& root, const Piece& p);
void build_walkup(World& w, GameObject& root, const Piece& p);
void build_fail_zone(World& w, GameObject& root, const Piece& p);
void build_intro(World& w, GameObject& root, const Piece& p);

}  // namespace content::levels::pieces
