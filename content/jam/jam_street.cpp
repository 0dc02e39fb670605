/*
 * Builds the scenery past a level's exit: a street across the end of the exit road, a bus and a
 * taxi on it, and a trigger, chime and arrow on the way out. All positions derive from the lane's
 * exit point and its outward direction, so the same code serves an exit on any side of the park.
 * The street is turned before anything is hung under it, and the vehicles take their heading from
 * it. The exit object must exist beforehand, as the arrow keeps a reference to it as its target.
 */
#include "content/jam/jam_street.h"

#include <algorithm>

#include "content/scenes/look_parts.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/math/quat.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/parking_jam/AlControl.h"
#include "game/parking_jam/Arrow_Navigation.h"
#include "game/parking_jam/CallEvent.h"
#include "game/parking_jam/ResetPath.h"
#include "platform/path/PathAgent.h"
#include "platform/path/SplineMover.h"

namespace content::jam {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Primitive;
using engine::Vec3;
using scenes::look;

constexpr float kStreetOut = kExitLength + 2.2f;  // the street's middle beyond the lane's exit point
constexpr float kBusSpeed = 4, kTaxiSpeed = 3;

// Places by set_position, not set_local_position, so a part under the turned street can still be
// given in the level's own coordinates.
GameObject& child(GameObject& parent, const std::string& name, Vec3 at) {
  GameObject& o = parent.world().create_object(name, &parent);
  o.transform().set_position(at);
  return o;
}

// A vehicle of the street: a body and a cabin, facing +z; no collider, so it never
// touches the puzzle's cars.
GameObject& street_vehicle(GameObject& street, const char* name, Vec3 at, float length, Color paint) {
  GameObject& v = child(street, name, at);
  look(v, Primitive::Box, {0.9f, 0.6f, length}, paint, "", {0, 0.35f, 0});
  // The cabin shares the vehicle's position and is raised only by the look's offset, so turning
  // the vehicle later, as the taxi is, keeps it centred.
  look(child(v, "Cabin", at), Primitive::Box, {0.8f, 0.3f, length * 0.7f}, {0.15f, 0.18f, 0.22f, 1}, "",
       {0, 0.8f, 0});
  return v;
}

GameObject& add_arrow(GameObject& root, const Lane& lane, GameObject& exit) {
  const Vec3 at = lane.loop[static_cast<std::size_t>(lane.exit_index)] + Vec3{0, 1.6f, 0};
  GameObject& arrow = child(root, "ExitArrow", at);
  const Color green{0.2f, 0.85f, 0.35f, 1};
  look(arrow, Primitive::Box, {0.14f, 0.06f, 0.7f}, green);
  for (float side : {-1.f, 1.f}) {
    GameObject& barb = child(arrow, side < 0 ? "BarbL" : "BarbR", at);
    // This replaces the position given at creation. Each barb is 0.34 long and turned 40 degrees
    // inwards, so its front end reaches 0.22 + 0.17 x cos 40, about 0.35: the front end of the 0.7
    // long shaft, where the two barbs meet.
    barb.transform().set_local_position({side * 0.1f, 0, 0.22f});
    barb.transform().set_local_rotation(engine::Quat::euler(0, -side * 40, 0));
    look(barb, Primitive::Box, {0.1f, 0.06f, 0.34f}, green);
  }
  arrow.add_component<game::Arrow_Navigation>().target = exit.ref();
  return arrow;
}

}  // namespace

void add_street(GameObject& root, const JamLevel& l, const Lane& lane, GameObject& exit) {
  // exit_index must be a valid index into the loop; it is used unchecked here.
  const Vec3 exit_point = lane.loop[static_cast<std::size_t>(lane.exit_index)];
  const Vec3 out = lane.outward;
  // A quarter turn of the outward direction: (0, 0, 1) gives (1, 0, 0), and (1, 0, 0) gives (0, 0,
  // -1).
  const Vec3 across{out.z, 0, -out.x};  // along the street
  const float reach = std::max(half_width(l), half_height(l)) + kLaneOut + 6;
  const Vec3 middle = exit_point + out * kStreetOut;

  GameObject& street = child(root, "Street", middle + Vec3{0, -0.03f, 0});
  // Turns the box's long z side along the street. The bus needs no rotation of its own, as it
  // faces the street's +z, the way it drives.
  street.transform().set_rotation(engine::Quat::look_rotation(across));
  look(street, Primitive::Box, {1.6f, 0.1f, 2 * reach}, {0.25f, 0.25f, 0.28f, 1});

  // The bus drives the length of the street, one side lane off the middle.
  const Vec3 lane_off = out * 0.4f + Vec3{0, kCarHeight, 0};
  GameObject& bus = street_vehicle(street, "Bus", middle - across * reach + lane_off, 2.4f, {0.95f, 0.75f, 0.15f, 1});
  auto& mover = bus.add_component<platform::SplineMover>();
  // Both points carry the same offset as the bus's start, so it runs parallel to the street's
  // middle, 0.4 further out; the taxi keeps 0.4 on the near side.
  mover.points = {middle - across * reach + lane_off, middle + across * reach + lane_off};
  mover.speed = kBusSpeed;

  // The taxi comes up the other side to its stand by the exit.
  const Vec3 other = Vec3{0, kCarHeight, 0} - out * 0.4f;
  GameObject& stand = child(street, "TaxiStand", middle - across * 2.5f + other);
  GameObject& taxi = street_vehicle(street, "Taxi", middle + across * reach + other, 1.6f, {0.95f, 0.85f, 0.2f, 1});
  // The taxi starts at the far end of the bus's run and goes the opposite way, so it has to be
  // turned round.
  taxi.transform().set_rotation(engine::Quat::look_rotation(across * -1));
  auto& agent = taxi.add_component<platform::PathAgent>();
  agent.speed = kTaxiSpeed;
  agent.set_enabled(false);  // its AlControl sends it off
  taxi.add_component<game::AlControl>().Des = stand.ref();

  // Every car driving out sends the bus off again and sounds the chime.
  GameObject& crossing = child(root, "ExitCrossing", exit_point + out * (kExitLength - 0.5f) + Vec3{0, kCarHeight, 0});
  auto& box = crossing.add_component<engine::BoxCollider>();
  // Thin along the way out and 1.4 wide, like the exit road. The object itself is not turned, so
  // the size has to be swapped for an exit along x.
  box.size = out.z != 0 ? Vec3{1.4f, 1, 0.3f} : Vec3{0.3f, 1, 1.4f};
  box.is_trigger = true;
  crossing.add_component<game::ResetPath>().AllPath = {engine::Ref<platform::SplineMover>(mover)};
  GameObject& chime = child(root, "ExitChime", crossing.transform().position());
  chime.add_component<engine::AudioSource>().clip = {"exit_chime", 0.4f};
  // The component and its method are given as text, so the compiler will not notice if either is
  // renamed.
  crossing.add_component<game::CallEvent>().WorkToDone = {{chime.ref(), "AudioSource", "play", {}, false}};

  add_arrow(root, lane, exit);
}

}  // namespace content::jam
