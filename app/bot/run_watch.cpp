#include "app/bot/run_watch.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/store/prefs_store.h"
#include "game/car_levels/GamePlayUI.h"

namespace app::bot {
namespace {

// Zones that end a run when the car crosses them; each switches its own collider off.
bool is_finish_zone(const engine::GameObject& o) {
  for (const char* tag : game::track_tags::kLevelEnds)
    if (o.tag() == tag) return true;
  return false;
}

BotEvent pickup_event(std::size_t tag, engine::World& w) {
  auto& prefs = w.prefs();
  switch (tag) {
    case 0:
      return {BotEvent::Kind::Coin, "coin, coins " + std::to_string(prefs.get_int("coins"))};
    case 1:
      return {BotEvent::Kind::Star, "star, stars " + std::to_string(prefs.get_int("star"))};
    case 2:
      return {BotEvent::Kind::Magnet, "magnet, coins fly to the car"};
    case 3:
      return {BotEvent::Kind::Checkpoint, "checkpoint saved"};
    default: {
      const game::GamePlayUI* ui = game::GamePlayUI::inst.get();
      return {BotEvent::Kind::Heart, "heart, lives " + (ui ? std::to_string(ui->lifes_int) : std::string("?"))};
    }
  }
}

// The finish celebration parks the car on the dance spot, a little below it.
bool parked_for_dance(engine::World& w, const engine::GameObject* car) {
  if (!car) return false;
  const engine::GameObject* spot = w.find_with_tag(game::track_tags::kDancePos);
  if (!spot) return false;
  engine::Vec3 d = car->transform().position() - spot->transform().position();
  return std::fabs(d.x) < 0.05f && std::fabs(d.z) < 0.05f && std::fabs(d.y + 0.35f) < 0.05f;
}

}  // namespace

const char* kind_name(BotEvent::Kind k) {
  switch (k) {
    case BotEvent::Kind::Coin: return "coin";
    case BotEvent::Kind::Star: return "star";
    case BotEvent::Kind::Magnet: return "magnet";
    case BotEvent::Kind::Checkpoint: return "checkpoint";
    case BotEvent::Kind::Heart: return "heart";
    case BotEvent::Kind::PutBack: return "put back";
    case BotEvent::Kind::Reset: return "reset";
    case BotEvent::Kind::Finish: return "finish";
  }
  return "?";
}

void RunWatch::reset() {
  pickups_.clear();
  known_.clear();
  finished_ = false;
  armed_.clear();
}

void RunWatch::observe(engine::World& w, const engine::GameObject* car, std::vector<BotEvent>& out) {
  // Gone ones first: a new scene's objects may take the addresses of the old one's.
  count_pickups(w, out);
  look_at_level(w);
  if (finished_) return;
  watch_finish(w, car);
  if (finished_) out.push_back({BotEvent::Kind::Finish, "finish line"});
}

void RunWatch::look_at_level(engine::World& w) {
  w.for_each_active_object([&](engine::GameObject& o) {
    const std::string& tag = o.tag();
    if (tag.empty()) return true;
    for (std::size_t i = 0; i < kPickupTags.size(); ++i)
      if (tag == kPickupTags[i] && known_.insert(&o).second) pickups_.push_back({o.ref(), i});
    if (is_finish_zone(o))
      for (engine::Collider* c : o.get_components<engine::Collider>())
        if (c->enabled() && std::none_of(armed_.begin(), armed_.end(), [c](auto& r) { return r.get() == c; }))
          armed_.emplace_back(c);
    return true;
  });
}

// A pick-up hides itself when the car takes it; a level packed away at the end hides
// its holder instead, which is no pick-up.
void RunWatch::count_pickups(engine::World& w, std::vector<BotEvent>& out) {
  std::erase_if(pickups_, [&](const Pickup& p) {
    engine::GameObject* o = p.object.get();
    if (o && o->active_self()) return false;
    if (o) out.push_back(pickup_event(p.tag, w));
    return true;
  });
  // Objects of an unloaded scene go; their addresses may come back for new ones.
  if (pickups_.size() < known_.size()) {
    known_.clear();
    for (const Pickup& p : pickups_) known_.insert(p.object.get());
  }
}

void RunWatch::watch_finish(engine::World& w, const engine::GameObject* car) {
  for (auto& c : armed_)
    if (engine::Collider* col = c.get(); col && !col->enabled()) finished_ = true;
  if (!finished_ && !armed_.empty() && parked_for_dance(w, car)) finished_ = true;
}

}  // namespace app::bot
