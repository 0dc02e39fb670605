/*
 * Turns a level's data into a template that builds its playable scene, and wraps the shipped
 * levels and the small reaction faces the same way. One build works out the lane first and hands
 * it to both the cars and the exit, so they agree on the route and where it leaves. Parts are
 * placed in the root's own space, from cells converted by the geometry helpers. Visible shapes and
 * colliders are set up separately, so changing one does not change the other.
 */
#include "content/jam/jam_template.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "content/jam/jam_geometry.h"
#include "content/jam/jam_loader.h"
#include "content/jam/jam_street.h"
#include "content/scenes/look_parts.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/math/quat.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "game/parking_jam/BlockBox.h"
#include "game/parking_jam/Border.h"
#include "game/parking_jam/GateControl.h"
#include "game/parking_jam/ObstacleAnim.h"
#include "game/parking_jam/People.h"
#include "game/parking_jam/PlayerControl.h"
#include "game/scene_behaviours/Destroy.h"
#include "game/scene_behaviours/DestroyEmoji.h"
#include "platform/path/PathAgent.h"

namespace content::jam {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Primitive;
using engine::Vec3;
using scenes::look;

// Picked by car index modulo the eight entries, so the ninth car has the first one's colour again.
const Color kCarColours[] = {{0.85f, 0.2f, 0.2f, 1},  {0.2f, 0.45f, 0.9f, 1}, {0.95f, 0.75f, 0.15f, 1},
                             {0.25f, 0.7f, 0.3f, 1},  {0.6f, 0.3f, 0.75f, 1}, {0.95f, 0.5f, 0.15f, 1},
                             {0.2f, 0.75f, 0.75f, 1}, {0.9f, 0.9f, 0.9f, 1}};

// The position is relative to the parent: for a part of a car it is measured along the car's own
// turned axes.
GameObject& child(GameObject& parent, const std::string& name, Vec3 at) {
  GameObject& o = parent.world().create_object(name, &parent);
  o.transform().set_local_position(at);
  return o;
}

engine::BoxCollider& box(GameObject& o, Vec3 size, bool trigger) {
  auto& c = o.add_component<engine::BoxCollider>();
  c.size = size;
  c.is_trigger = trigger;
  return c;
}

// Gravity is off and the body is kinematic, so physics does not push it about; it has to be moved
// by code.
engine::Rigidbody& kinematic(GameObject& o) {
  auto& rb = o.add_component<engine::Rigidbody>();
  rb.use_gravity = false;
  rb.set_kinematic(true);
  return rb;
}

engine::Animator& animator_with(GameObject& o, std::initializer_list<const char*> states) {
  auto& a = o.add_component<engine::Animator>();
  for (const char* s : states) a.add_state({s, 1, true});
  return a;
}

void add_ground(GameObject& root, const JamLevel& l) {
  const float w = half_width(l) * 2, h = half_height(l) * 2;
  // Wide enough for the street beyond the exit on any side.
  look(child(root, "Ground", {0, -0.05f, 0}), Primitive::Box, {w + 2 * kLaneOut + 20, 0.1f, h + 2 * kLaneOut + 20},
       {0.3f, 0.45f, 0.3f, 1});
  look(child(root, "Lane", {0, -0.03f, 0}), Primitive::Box, {w + 2 * kLaneOut + 1.2f, 0.1f, h + 2 * kLaneOut + 1.2f},
       {0.25f, 0.25f, 0.28f, 1});
  look(child(root, "Park", {0, -0.01f, 0}), Primitive::Box, {w, 0.1f, h}, {0.42f, 0.42f, 0.45f, 1});
  // Painted bays: a light line between the cells of each row.
  for (int x = 1; x < l.width; ++x)
    look(child(root, "Line_" + std::to_string(x), {static_cast<float>(x) * kCell - w / 2, 0.01f, 0}), Primitive::Box,
         {0.04f, 0.02f, h}, {0.8f, 0.8f, 0.8f, 1});
}

void add_border(GameObject& root, const JamLevel& l) {
  const float hw = half_width(l), hh = half_height(l);
  struct Strip {
    const char* name;
    Vec3 at, size;
  };
  const float o = kBorderOut, t = 0.2f;
  // Each strip is 2 longer than the side of the park it follows, so it reaches 1 past either
  // corner. The colliders are solid, unlike the cars' triggers.
  const Strip strips[] = {{"Border_Bottom", {0, kCarHeight, -hh - o}, {2 * hw + 2, 0.6f, t}},
                          {"Border_Top", {0, kCarHeight, hh + o}, {2 * hw + 2, 0.6f, t}},
                          {"Border_Left", {-hw - o, kCarHeight, 0}, {t, 0.6f, 2 * hh + 2}},
                          {"Border_Right", {hw + o, kCarHeight, 0}, {t, 0.6f, 2 * hh + 2}}};
  for (const Strip& s : strips) {
    GameObject& b = child(root, s.name, s.at);
    box(b, s.size, false);
    b.add_component<game::Border>();
  }
}

// The car object holds the collider, the movement and the game's components, while its looks hang
// under Body. The hit animation can therefore shake the body without moving the collider.
// Everything is built facing +z with the length along z, and the yaw turns it to the level's
// facing.
void add_car(GameObject& root, const JamLevel& l, const JamCar& c, std::size_t index, const Lane& lane) {
  GameObject& car = child(root, c.name, car_centre(l, c));
  car.set_tag("Player");
  car.transform().set_local_rotation(engine::Quat::euler(0, car_yaw(c.facing), 0));
  kinematic(car);
  // The gap is taken off the full run of cells, so cars standing nose to tail do not touch: a car
  // of two cells is 2 x kCell - kCarGap long.
  const float length = static_cast<float>(c.length) * kCell - kCarGap;
  box(car, {kCarWidth, 0.6f, length}, true);
  car.add_component<engine::AudioSource>().loop = true;

  // The first child carries the look, the shake and the reactions.
  GameObject& body = child(car, "Body", {});
  look(body, Primitive::Box, {kCarWidth, 0.45f, length}, kCarColours[index % std::size(kCarColours)]);
  look(child(body, "Cabin", {0, 0.3f, -0.1f * length}), Primitive::Box, {kCarWidth * 0.8f, 0.3f, length * 0.45f},
       {0.15f, 0.18f, 0.22f, 1});
  look(child(body, "Bonnet", {0, 0.24f, length * 0.4f}), Primitive::Box, {kCarWidth * 0.5f, 0.05f, 0.12f},
       {1, 1, 0.8f, 1});
  auto& shake = animator_with(body, {"Idle", "hit"});

  auto& agent = car.add_component<platform::PathAgent>();
  agent.lane = lane.loop;
  agent.exit_index = lane.exit_index;
  agent.exit_route = lane.exit_route;
  agent.speed = kLaneSpeed;
  agent.join_ahead = true;
  // It must start switched off, or the lane route would compete with PlayerControl for the car
  // while it is still parked.
  agent.set_enabled(false);  // the lane border switches it on

  auto& pc = car.add_component<game::PlayerControl>();
  // Three flags hold the four facings: Left is Horizontal with right false, and Down has all three
  // false. right and up therefore mean something only together with Horizontal.
  pc.Horizontal = c.horizontal();
  pc.right = c.facing == Facing::Right;
  pc.up = c.facing == Facing::Up;
  // The level gives the speed in cells, so it is scaled to world units here.
  pc.speed = c.speed * kCell;
  pc.CarAnim = engine::Ref<engine::Animator>(&shake);
}

void add_obstacles(GameObject& root, const JamLevel& l) {
  int n = 0;
  for (Cell c : l.obstacles) {
    // The centre is raised by 0.4, half the height of the 0.8 box, so the obstacle stands on y =
    // 0. Names count from 1 in the level's order.
    GameObject& o = child(root, "Obstacle_" + std::to_string(++n), cell_centre(l, c) + Vec3{0, 0.4f, 0});
    o.set_tag("Obstacle");
    box(o, {0.8f, 0.8f, 0.8f}, false);
    look(o, Primitive::Cylinder, {0.7f, 0.8f, 0.7f}, {0.85f, 0.45f, 0.1f, 1});
    o.add_component<game::ObstacleAnim>().Anim =
        engine::Ref<engine::Animator>(&animator_with(o, {"Idle", "hit"}));
  }
}

void add_blockers(GameObject& root, const JamLevel& l) {
  const float hw = half_width(l), hh = half_height(l);
  int n = 0;
  for (const JamBlocker& b : l.blockers) {
    // A blocker on the left or right guards a row and one at the top or bottom guards a column, so
    // b.at is a z or an x cell index depending on the side. For Left with at 3, the centre of cell
    // (0, 3) supplies the z, and the switch then replaces x with a point just outside the park's
    // left edge.
    bool rows = b.side == Side::Left || b.side == Side::Right;
    Vec3 mid = rows ? cell_centre(l, {0, b.at}) : cell_centre(l, {b.at, 0});
    Vec3 at = mid;
    switch (b.side) {
      case Side::Left: at.x = -hw - kBlockerOut; break;
      case Side::Right: at.x = hw + kBlockerOut; break;
      case Side::Bottom: at.z = -hh - kBlockerOut; break;
      case Side::Top: at.z = hh + kBlockerOut; break;
    }
    at.y = kCarHeight;
    GameObject& o = child(root, "Blocker_" + std::to_string(++n), at);
    // The thin side faces the park, so the wide one closes the guarded row or column.
    Vec3 size = rows ? Vec3{0.1f, 0.6f, 0.8f} : Vec3{0.8f, 0.6f, 0.1f};
    box(o, size, false);
    look(o, Primitive::Box, size, {0.95f, 0.85f, 0.1f, 1});
    o.add_component<game::BlockBox>();
  }
}

// Puts a marker on each waypoint and a walker on the first, so there must be at least one
// waypoint. The markers are children of the root, not of the walker, and so stay in place as it
// moves.
void add_pedestrian(GameObject& root, const JamLevel& l, const JamPedestrian& p) {
  std::vector<engine::Ref<GameObject>> points;
  const std::size_t n = p.waypoints.size();
  for (std::size_t k = 0; k < n; ++k) {
    Vec3 at = cell_centre(l, p.waypoints[k]) + Vec3{0, 0.4f, 0};
    // The index wraps round to close the walk: with three waypoints, the last one (k = 2) looks at
    // (2 + 1) % 3 = 0, the first.
    Vec3 next = cell_centre(l, p.waypoints[(k + 1) % n]) + Vec3{0, 0.4f, 0};
    GameObject& marker = child(root, p.name + "_Point" + std::to_string(k + 1), at);
    marker.set_tag("Finish");
    // Two waypoints in a row must be different cells; otherwise the direction has no length and
    // gives no heading.
    marker.transform().set_local_rotation(engine::Quat::look_rotation((next - at).normalized()));
    marker.add_component<engine::SphereCollider>().is_trigger = true;
    marker.get_component<engine::SphereCollider>()->radius = 0.3f;
    points.push_back(marker.ref());
  }
  GameObject& walker = child(root, p.name, cell_centre(l, p.waypoints[0]) + Vec3{0, 0.4f, 0});
  walker.set_tag("GameOver");
  kinematic(walker);
  auto& sphere = walker.add_component<engine::SphereCollider>();
  sphere.radius = 0.25f;
  sphere.is_trigger = true;
  look(walker, Primitive::Capsule, {0.35f, 0.8f, 0.35f}, {0.2f, 0.3f, 0.95f, 1});
  look(child(walker, "Head", {0, 0.5f, 0}), Primitive::Sphere, {0.3f, 0.3f, 0.3f}, {0.95f, 0.8f, 0.65f, 1});
  animator_with(walker, {"Walk", "stop", "move"});
  auto& people = walker.add_component<game::People>();
  // The references are in walking order, the same order the markers' headings were worked out in.
  people.Waypoints = points;
}

void add_exit(GameObject& root, const JamLevel& l, const Lane& lane) {
  Vec3 exit = lane.loop[static_cast<std::size_t>(lane.exit_index)];
  // The outward direction runs along either x or z, so testing one part settles how the boxes
  // below are laid out.
  bool along_z = lane.outward.z != 0;
  Vec3 across = along_z ? Vec3{1.4f, 0.6f, 0.3f} : Vec3{0.3f, 0.6f, 1.4f};
  if (l.gate) {
    GameObject& gate = child(root, "Gate", exit + lane.outward * 1.2f + Vec3{0, kCarHeight, 0});
    // A trigger rather than a solid box, so the gate can notice a car without standing in its way.
    box(gate, across, true);
    // The arm swings up about its hinge at the side of the road.
    Vec3 side = along_z ? Vec3{-0.8f, 0.3f, 0} : Vec3{0, 0.3f, -0.8f};
    GameObject& hinge = child(gate, "Hinge", side);
    // The arm is modelled along +x, which suits an exit along z. For an exit along x the road's
    // width runs along z, so the hinge turns the arm that way. The turn sits on the hinge because
    // the animator is on the arm itself.
    if (!along_z) hinge.transform().set_local_rotation(engine::Quat::euler(0, -90, 0));
    look(child(gate, "Post", side - Vec3{0, 0.3f, 0}), Primitive::Box, {0.15f, 0.8f, 0.15f}, {0.3f, 0.3f, 0.3f, 1});
    GameObject& arm = child(hinge, "Arm", {});
    // Shifted by half its 1.6 length so that one end sits on the hinge. With the hinge at -0.8,
    // the arm spans the road from -0.8 to 0.8.
    look(arm, Primitive::Box, {1.6f, 0.1f, 0.1f}, {0.95f, 0.2f, 0.2f, 1}, "", {0.8f, 0, 0});
    gate.add_component<game::GateControl>().GateAnim =
        engine::Ref<engine::Animator>(&animator_with(arm, {"Down", "Up"}));
  }
  // Stands at the last point of the exit route and is 3 wide against the road's 1.4, so a car
  // slightly off the middle still meets it. It has to be made before the street, whose arrow
  // points at it.
  GameObject& out = child(root, "Exit", lane.exit_route.back() + Vec3{0, kCarHeight, 0});
  box(out, along_z ? Vec3{3, 1, 0.5f} : Vec3{0.5f, 1, 3}, false);
  out.add_component<game::Destroy>();
  add_street(root, l, lane, out);
  // With length kExitLength + 1 and its centre half of that away, the road starts exactly at the
  // lane's exit point.
  look(child(root, "ExitRoad", exit + lane.outward * (kExitLength * 0.5f + 0.5f) + Vec3{0, -0.03f, 0}), Primitive::Box,
       along_z ? Vec3{1.4f, 0.1f, kExitLength + 1} : Vec3{kExitLength + 1, 0.1f, 1.4f}, {0.25f, 0.25f, 0.28f, 1});
}

void add_camera(GameObject& root, const JamLevel& l) {
  // High enough to show the park, the lane and the exit road, looking down at a slant.
  float size = std::max(half_width(l), half_height(l) + 1.5f) + kLaneOut + 1.5f;
  // The camera is about 2.17 x size from the centre (the root of 1.9 squared plus 1.05 squared).
  // Half of the 50 degree view then covers 2.17 x tan 25, about 1.01 x size, so size is roughly
  // the half extent that fits. Change the factors and the angle together.
  GameObject& cam = child(root, "LevelCamera", {0, size * 1.9f, -size * 1.05f});
  auto& c = cam.add_component<engine::Camera>();
  c.field_of_view = 50;
  c.depth = 1;
  cam.transform().look_at({0, 0, 0.4f});
}

}  // namespace

// Pads to two digits: 3 gives JamLevel_03, 12 gives JamLevel_12 and 100 gives JamLevel_100. Even
// the longest int fits the buffer.
std::string jam_template_name(int number) {
  char name[32];
  std::snprintf(name, sizeof name, "JamLevel_%02d", number);
  return name;
}

// The lambda captures its own copy of the level, so the template stays usable after the caller's
// level is gone.
engine::TemplatePtr make_jam_template(const JamLevel& level, int number) {
  return std::make_shared<engine::Template>(jam_template_name(number), [level](GameObject& root) {
    Lane lane = lane_of(level);
    add_ground(root, level);
    add_border(root, level);
    for (std::size_t i = 0; i < level.cars.size(); ++i) add_car(root, level, level.cars[i], i, lane);
    add_obstacles(root, level);
    add_blockers(root, level);
    for (const JamPedestrian& p : level.pedestrians) add_pedestrian(root, level, p);
    add_exit(root, level, lane);
    add_camera(root, level);
  });
}

std::vector<engine::TemplatePtr> jam_level_templates() {
  std::vector<engine::TemplatePtr> out;
  int n = 0;
  for (const auto& l : shipped_jam_levels()) {
    ++n;
    // A level that failed to load keeps its place as a null entry, so entry n - 1 is still level
    // n. Callers must check an entry before using it.
    out.push_back(l ? make_jam_template(*l, n) : nullptr);
  }
  return out;
}

namespace {

// The eyes sit on the -z side of the face, the side the level camera looks from. DestroyEmoji is
// given a time of 1.5.
engine::TemplatePtr reaction(const char* name, Color colour) {
  return std::make_shared<engine::Template>(name, [colour](GameObject& root) {
    look(root, Primitive::Sphere, {0.5f, 0.5f, 0.5f}, colour);
    look(child(root, "EyeL", {-0.1f, 0.08f, -0.22f}), Primitive::Sphere, {0.08f, 0.08f, 0.08f}, {0.1f, 0.1f, 0.1f, 1});
    look(child(root, "EyeR", {0.1f, 0.08f, -0.22f}), Primitive::Sphere, {0.08f, 0.08f, 0.08f}, {0.1f, 0.1f, 0.1f, 1});
    root.add_component<game::DestroyEmoji>().DestroyTime = 1.5f;
  });
}

}  // namespace

// The templates are built on the first call and kept. Each call returns a new vector, but its
// pointers share those same templates.
std::vector<engine::TemplatePtr> happy_reactions() {
  static const std::vector<engine::TemplatePtr> t = {reaction("HappyFace", {0.3f, 0.9f, 0.3f, 1}),
                                                     reaction("GrinFace", {1, 0.85f, 0.2f, 1})};
  return t;
}

std::vector<engine::TemplatePtr> sad_reactions() {
  static const std::vector<engine::TemplatePtr> t = {reaction("SadFace", {0.9f, 0.25f, 0.2f, 1}),
                                                     reaction("AngryFace", {0.7f, 0.2f, 0.6f, 1})};
  return t;
}

}  // namespace content::jam
