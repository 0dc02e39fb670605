#pragma once
// What happens on the track, read from the level as a spectator sees it: pick-ups
// vanishing from the road, the run's counters in the progress store, the finish line
// firing. The driver bot reports these for the demo and the tests.
#include <array>
#include <cstddef>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "game/car_levels/track_tags.h"

namespace app::bot {

struct BotEvent {
  enum class Kind { Coin, Star, Magnet, Checkpoint, Heart, PutBack, Reset, Finish };
  Kind kind;
  std::string text;  // one line, for the demo's output
};

const char* kind_name(BotEvent::Kind k);

class RunWatch {
 public:
  // Looks at the loaded level once; what changed since the last look goes to `out`.
  // `car` is the car being driven (may be nullptr).
  void observe(engine::World& w, const engine::GameObject* car, std::vector<BotEvent>& out);
  // The level's finish (or cut-scene finish) has fired. Pick-ups are still reported
  // after it: the car rolls on past the line.
  bool finished() const { return finished_; }
  // A new run: forget the counts (a scene load or a restart is no pick-up).
  void reset();

  // The pick-up tags, in the order the events are reported within one frame.
  static constexpr auto kPickupTags = game::track_tags::kPickups;

 private:
  struct Pickup {
    engine::Ref<engine::GameObject> object;
    std::size_t tag;
  };
  void look_at_level(engine::World& w);
  void count_pickups(engine::World& w, std::vector<BotEvent>& out);
  void watch_finish(engine::World& w, const engine::GameObject* car);
  // Pick-ups on the road, each until it hides itself (picked up) or is destroyed with
  // its scene (not picked up).
  std::vector<Pickup> pickups_;
  std::unordered_set<const engine::GameObject*> known_;
  bool finished_ = false;
  // The finish zones' colliders while they still listen; one going quiet is the finish.
  std::vector<engine::Ref<engine::Collider>> armed_;
};

}  // namespace app::bot
