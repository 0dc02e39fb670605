/*
 * Builds a scene for looking at one level: its track, with the driving line and the normally
 * invisible volumes drawn over it. The build list keeps its own copy of the level, and the scene's
 * builder makes the viewer's camera, then the track, and then draws the route and the zones from
 * that same copy, so the overlays match the track they lie on.
 */
#include "content/scenes/level_view_scene.h"

#include <cmath>
#include <memory>

#include "content/levels/level_template.h"
#include "content/scenes/look_parts.h"
#include "content/scenes/scenes.h"
#include "engine/render/camera.h"

namespace content::scenes {

namespace {

using levels::Piece;
using levels::PieceKind;

// The invisible volumes, each kind in a see-through colour of its own.
bool overlay_color(const Piece& p, engine::Color& c) {
  // Both checkpoint kinds share the green. For a kind not listed, c is left as it was, so the
  // caller may use it only after a true result.
  switch (p.kind) {
    case PieceKind::FailZone: c = {0.9f, 0.1f, 0.1f, 0.18f}; return true;
    case PieceKind::Checkpoint:
    case PieceKind::CpGetter: c = {0.1f, 0.9f, 0.2f, 0.35f}; return true;
    case PieceKind::Reset: c = {0.1f, 0.8f, 0.9f, 0.35f}; return true;
    case PieceKind::Finish: c = {1, 1, 1, 0.45f}; return true;
    case PieceKind::WalkUp: c = {0.6f, 0.2f, 0.9f, 0.35f}; return true;
    case PieceKind::Zone: c = {0.95f, 0.6f, 0.1f, 0.35f}; return true;
    default: return false;
  }
}

void draw_zones(engine::World& w, const levels::LevelInfo& level) {
  engine::GameObject& zones = w.create_object("Zones");
  for (const Piece& p : level.pieces) {
    engine::Color c;
    if (!overlay_color(p, c)) continue;
    engine::GameObject& o = w.create_object(p.name, &zones);
    o.transform().set_position_and_rotation(p.at, engine::Quat::euler(p.rot));
    look(o, engine::Primitive::Box, p.size, c, "zone");
  }
}

// The driving line: a yellow strip a little above each leg and a post at each point.
void draw_route(engine::World& w, const levels::LevelInfo& level) {
  constexpr engine::Color kLine{1, 0.9f, 0.1f, 0.9f};
  engine::GameObject& route = w.create_object("Route");
  const engine::Vec3 lift{0, 0.3f, 0};
  for (std::size_t i = 0; i < level.route.size(); ++i) {
    const engine::Vec3 at = level.route[i].at + lift;
    // The post is 1.2 tall and its centre is raised by half of that, so its foot stands at the
    // height of the strips.
    engine::GameObject& post = w.create_object("Point" + std::to_string(i), &route);
    post.transform().set_position(at + engine::Vec3{0, 0.6f, 0});
    look(post, engine::Primitive::Box, {0.3f, 1.2f, 0.3f}, kLine, "route");
    if (i == 0) continue;
    const engine::Vec3 from = level.route[i - 1].at + lift;
    const engine::Vec3 leg = at - from;
    const float length = std::sqrt(engine::dot(leg, leg));
    // Two points in the same place give no direction to turn the strip to, so that leg is left
    // out; the post is already made.
    if (length < 0.01f) continue;
    engine::GameObject& strip = w.create_object("Leg" + std::to_string(i), &route);
    // A box grows both ways from its centre, so the strip sits at the midpoint with its z axis
    // along the leg: from z 0 to z 20 it is centred at 10 and 20 long.
    strip.transform().set_position_and_rotation((from + at) * 0.5f, engine::Quat::look_rotation(leg, engine::Vec3::up()));
    look(strip, engine::Primitive::Box, {0.4f, 0.08f, length}, kLine, "route");
  }
}

void hide_cameras(engine::GameObject& o) {
  // The walk stops at an object with a camera and switches off that whole object, not just the
  // camera component.
  if (o.get_component<engine::Camera>()) return o.set_active(false);
  for (auto& child : o.children()) hide_cameras(*child);
}

}  // namespace

std::vector<engine::SceneEntry> level_view_build_list(const levels::LevelInfo& level) {
  // The builder runs after this function has returned, when the caller's level may be gone, so the
  // lambda shares ownership of a copy.
  auto shown = std::make_shared<const levels::LevelInfo>(level);
  return {{kLevelView, [shown](engine::World& w) {
             add_scene_root(w, kLevelView);
             engine::GameObject& cam = add_main_camera(w);
             // Above and behind the start, looking down the first straight.
             cam.transform().set_position_and_rotation({0, 30, -45}, engine::Quat::euler(25, 0, 0));
             cam.get_component<engine::Camera>()->far_clip = 4000;
             engine::GameObject& track = w.instantiate(*levels::make_level_template(*shown));
             // The intro's flight camera stays parked: the viewer looks through its own.
             hide_cameras(track);
             draw_route(w, *shown);
             draw_zones(w, *shown);
           }}};
}

}  // namespace content::scenes
