#include "app/bot/jam_bot.h"

#include <algorithm>
#include <cmath>

#include "app/touch_input.h"
#include "content/jam/jam_geometry.h"
#include "content/jam/jam_loader.h"
#include "content/jam/jam_solver.h"
#include "game/parking_jam/GameManager.h"
#include "game/parking_jam/People.h"
#include "game/parking_jam/PlayerControl.h"

namespace app::bot {
namespace {

using content::jam::Cell;
using content::jam::JamLevel;
using content::jam::JamMove;

constexpr float kStep = 0.02f;       // the walk is run ahead in physics steps
constexpr float kClearance = 0.45f;  // a pedestrian's radius and a little room
constexpr float kLaneRoom = 1.8f;    // a car's length and a little room
constexpr int kSettleFrames = 60 * 15;
constexpr int kPedestrianPatience = 60 * 30;  // then the bot swipes anyway
constexpr int kOutcomeFrames = 60 * 90;

struct Box {
  float x0, z0, x1, z1;
  float distance(engine::Vec3 p) const {
    float dx = std::max({x0 - p.x, 0.f, p.x - x1});
    float dz = std::max({z0 - p.z, 0.f, p.z - z1});
    return std::sqrt(dx * dx + dz * dz);
  }
};

// The ground the car covers on its way: its cells, and up to the lane when it leaves.
Box corridor(const JamLevel& l, const JamMove& m) {
  Box b{1e9f, 1e9f, -1e9f, -1e9f};
  for (Cell c : m.swept) {
    engine::Vec3 p = content::jam::cell_centre(l, c);
    b.x0 = std::min(b.x0, p.x - 0.5f);
    b.x1 = std::max(b.x1, p.x + 0.5f);
    b.z0 = std::min(b.z0, p.z - 0.5f);
    b.z1 = std::max(b.z1, p.z + 0.5f);
  }
  if (m.leaves) {
    // Handed over at the border, the car still drives out to the middle of the lane.
    const float out = content::jam::kLaneOut + 0.5f;
    if (m.swipe == "up") b.z1 += out;
    if (m.swipe == "down") b.z0 -= out;
    if (m.swipe == "right") b.x1 += out;
    if (m.swipe == "left") b.x0 -= out;
  }
  return b;
}

// Whether the pedestrian stays clear of `box` for the next `seconds`, walking as it does.
bool stays_clear(const game::People& p, const Box& box, float seconds) {
  engine::Vec3 at = p.transform().position();
  if (box.distance(at) < kClearance) return false;
  if (p.StopHere) return true;
  engine::Vec3 v = p.Velocity;
  int index = p.indexValue;
  const engine::GameObject* target = p.Target.get();
  for (float t = 0; t < seconds && target; t += kStep) {
    at = game::People::smooth_damp(at, target->transform().position(), v, 5, kStep);
    if (box.distance(at) < kClearance) return false;
    // Its marker sends it on to the next waypoint.
    if (engine::distance(at, target->transform().position()) < 0.55f && !p.Waypoints.empty()) {
      index = index + 1 >= static_cast<int>(p.Waypoints.size()) ? 0 : index + 1;
      target = p.Waypoints[static_cast<std::size_t>(index)].get();
    }
  }
  return true;
}

// Cars on the lane out of the way: a player waits for the lane to clear before sending
// the next car across it.
bool lane_clear(engine::World& w, const Box& box, const engine::GameObject& swiped) {
  for (auto* c : w.find_objects_of_type<game::PlayerControl>())
    if (c->InputDisable && &c->game_object() != &swiped && box.distance(c->transform().position()) < kLaneRoom)
      return false;
  return true;
}

bool any_sliding(engine::World& w) {
  for (auto* c : w.find_objects_of_type<game::PlayerControl>())
    if (c->Swipe && !c->InputDisable) return true;
  return false;
}

bool failed(const game::GameManager& gm) {
  const engine::GameObject* f = gm.FailUI.get();
  return f && f->active_in_hierarchy();
}

bool won(const game::GameManager& gm) {
  const engine::GameObject* win = gm.WinUI.get();
  return win && win->active_in_hierarchy();
}

template <class Pred>
bool run_until(const std::function<void(int)>& frames, int limit, Pred done) {
  for (int i = 0; i < limit; ++i) {
    if (done()) return true;
    frames(1);
  }
  return done();
}

// The cars still there, for the report of a lost game.
std::string cars_left(engine::World& w) {
  std::string out;
  for (auto* c : w.find_objects_of_type<game::PlayerControl>()) {
    engine::Vec3 p = c->transform().position();
    auto* agent = c->path.get();
    out += " " + c->game_object().name() + " at (" + std::to_string(p.x) + ", " + std::to_string(p.z) + ")" +
           (c->InputDisable ? " on the lane" : " parked") + (agent && agent->enabled() ? " driving" : "") +
           (c->moveAgain ? " waiting" : "") + (c->Swipe ? " moving" : "");
  }
  for (auto* p : w.find_objects_of_type<game::People>()) {
    engine::Vec3 at = p->transform().position();
    out += " " + p->game_object().name() + " at (" + std::to_string(at.x) + ", " + std::to_string(at.z) + ")";
  }
  return out;
}

}  // namespace

JamBotResult play_jam_level(engine::World& w, const std::function<void(int)>& frames, std::ostream* report) {
  JamBotResult r;
  auto say = [&](const std::string& line) {
    if (report) *report << "jam bot: " << line << "\n";
  };
  game::GameManager* gm = game::GameManager::instance.get();
  if (!gm || !gm->level.get()) return {false, 0, "no puzzle level is loaded"};
  const auto& levels = content::jam::shipped_jam_levels();
  const std::size_t n = static_cast<std::size_t>(gm->CurrentLevel - 1);
  if (n >= levels.size() || !levels[n]) return {false, 0, "level " + std::to_string(gm->CurrentLevel) + " has no data"};
  const JamLevel& level = *levels[n];
  content::jam::JamSolution plan = content::jam::solve(level);
  if (!plan.solved) return {false, 0, "the solver finds no way: " + plan.why};

  for (const JamMove& m : plan.moves) {
    const std::string& name = level.cars[static_cast<std::size_t>(m.car)].name;
    engine::GameObject* root = gm->level.get();
    engine::GameObject* car = root ? root->find_child(name) : nullptr;
    if (!car) return {false, r.swipes, name + " is not in the car park"};
    run_until(frames, kSettleFrames, [&] { return !any_sliding(w); });
    const Box box = corridor(level, m);
    // The slide, the swipe's own frames, and for a car that leaves its drive onto the lane.
    const float slide = static_cast<float>(m.swept.size()) / level.cars[static_cast<std::size_t>(m.car)].speed + 0.4f +
                        (m.leaves ? 2 * content::jam::kLaneOut / content::jam::kLaneSpeed + 0.4f : 0.f);
    bool clear = run_until(frames, kPedestrianPatience, [&] {
      if (!lane_clear(w, box, *car)) return false;
      auto people = w.find_objects_of_type<game::People>();
      return std::all_of(people.begin(), people.end(), [&](const game::People* p) { return stays_clear(*p, box, slide); });
    });
    if (!clear) say("a pedestrian or a car stays in the way of " + name + "; swiping anyway");
    auto at = screen_point_of(w, *car);
    if (!at) return {false, r.swipes, name + " is not on the screen"};
    say(name + " " + m.swipe);
    run_swipe(w, swipe_from(*at, *swipe_direction(m.swipe)), frames);
    ++r.swipes;
    if (failed(*gm)) return {false, r.swipes, "the level failed after swiping " + name + " (" + cars_left(w) + ")"};
  }
  run_until(frames, kOutcomeFrames, [&] { return won(*gm) || failed(*gm); });
  r.won = won(*gm);
  if (!r.won) r.why = failed(*gm) ? "the level failed" : "the car park did not empty (left:" + cars_left(w) + ")";
  say(r.won ? "won in " + std::to_string(r.swipes) + " swipes" : r.why);
  return r;
}

}  // namespace app::bot
