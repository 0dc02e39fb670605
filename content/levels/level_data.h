#pragma once
// What one level file holds once it has been read and checked: the pieces of its track
// and the driving line. The format is described in content/data/levels/README.md.
#include <optional>
#include <string>
#include <vector>

#include "engine/math/vec3.h"

namespace content::levels {

// Every kind of piece a track is made of; piece_kinds.h says what each one is.
enum class PieceKind {
  Road,             // a solid box to drive on
  Ramp,             // a tilted solid box (take-off or landing)
  Zone,             // a trigger box with a tag the car reacts to
  Obstacle,         // a solid box tagged "Hurdle" or "Barrier"
  Prop,             // a loose object with a rigid body: "Football", "Bottle", "Barrel"
  Coin,             // tag "coin", flies to the car while the magnet is on
  Star,             // tag "star"
  Magnet,           // tag "magnet" with the magnet marker
  Heart,            // tag "lifeheart"
  Checkpoint,       // tag "checkpoint"
  CpGetter,         // the second checkpoint kind, a volume the car passes
  Reset,            // tag "reset": where a crash puts the car back
  Hammer,           // a swinging hammer over the road
  ExplosiveBarrel,  // sounds and blows up when the car hits it
  DecoCar,          // a parked car picked at random from up to five looks
  Rotator,          // turns about a centre point
  Spinner,          // turns about its own axes
  Finish,           // the finish line
  Start,            // the level's own start point
  WalkUp,           // the walk-up zone of the hero on foot
  FailZone,         // a trigger volume where a car or rider that fell off fails
  Intro,            // the level's own intro flight (from the file's "intro", not a piece)
};

// One point of the intro camera's flight: where it passes and how it looks there.
struct IntroPoint {
  engine::Vec3 at{};
  engine::Vec3 rot{};  // Euler angles in degrees
};

// The name a level file gives the kind, and the kind of a name (the intro is no piece).
const char* piece_kind_name(PieceKind k);
std::optional<PieceKind> piece_kind_from(const std::string& name);

struct Piece {
  PieceKind kind = PieceKind::Road;
  std::string name;
  std::string tag;  // zones, obstacles and props
  engine::Vec3 at{};
  engine::Vec3 rot{};  // Euler angles in degrees
  engine::Vec3 size{};
  // Kind-specific settings; each kind reads only its own.
  float speed = 0;      // coin pull speed, spinner degrees per second
  float mass = 0;       // props
  float delay = 0;      // explosive barrel: seconds from the hit to the blast
  float radius = 0;     // explosive barrel: blast radius
  float power = 0;      // explosive barrel: blast strength
  float period = 0;     // hammer: seconds per swing
  float scene_time = 0;  // start: seconds of the opening cut scene before the rider rides
  int cars = 0;         // decoration car: how many looks to pick from
  std::string axes;     // spinner: any of "x", "y", "z"
  std::string next;     // checkpoint of the second kind: name of the next one
  bool chained = false;  // checkpoint of the second kind: another one names it as its next
  bool landing = false;  // ramps: a landing ramp
  engine::Vec3 target{};  // rotator: the centre
  std::optional<engine::Vec3> dancepos;  // finish: where the celebration puts the car
  // The intro flight: its points, flown at `speed` (units per second) and turning at
  // `rotation` times the angle left per second.
  std::vector<IntroPoint> path;
  float rotation = 0;
};

// How long an intro flight takes, from its first point to the frame it turns for the
// first point again: out at `speed`, back at four times that.
float intro_flight_seconds(const Piece& intro);

}  // namespace content::levels
