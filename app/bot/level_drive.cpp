/*
 * Plays one car level from start to finish or time limit and gathers the result. The level choice
 * goes into the session's preferences, the game scene is loaded, and then a driver bot step and a
 * game frame alternate while the bot's events are counted and kept.
 */
#include "app/bot/level_drive.h"

#include <sstream>

#include "app/bot/driver_bot.h"
#include "app/session.h"
#include "engine/physics/rigidbody.h"
#include "engine/store/prefs_store.h"
#include "game/car_levels/GamePlayUI.h"

namespace app::bot {

namespace {

// A player looks at the intro for a moment before tapping skip.
constexpr double kIntroLook = 3;

bool car_held(const DriverBot& bot) {
  auto* body = bot.car() ? bot.car()->game_object().get_component<engine::Rigidbody>() : nullptr;
  return body && body->is_kinematic();
}

}  // namespace

LevelDriveResult drive_level(const content::levels::LevelInfo& level, const std::filesystem::path& data_dir,
                             double max_seconds) {
  LevelDriveResult out;
  SessionOptions o;
  o.data_dir = data_dir;
  Session session(std::move(o));
  engine::PrefsStore& prefs = session.prefs();
  // The bot reads its route from these two keys when it takes the car, so they must be set before
  // the first step. The mode must be 0, 1 or 2, as level_key gives nullptr for others.
  prefs.set_int("modeset", level.mode);
  prefs.set_int(level_key(level.mode), level.index);
  prefs.set_int("MNum", 0);
  session.boot();
  engine::World& w = *session.world();
  w.load_scene_now(w.build_index_of("GamePlay"));

  DriverBot bot(w);
  const int fps = session.fps();
  engine::Vec3 at{};
  for (int f = 0; f < static_cast<int>(max_seconds * fps); ++f) {
    bot.step();
    session.frames(1);
    for (BotEvent& e : bot.take_events()) {
      if (e.kind == BotEvent::Kind::Reset) ++out.resets;
      if (e.kind == BotEvent::Kind::PutBack) ++out.put_backs;
      out.events.push_back(std::move(e));
    }
    // Tried on a single frame, number 180 at 60 fps, and just when the level still holds the car
    // kinematic.
    if (f == static_cast<int>(kIntroLook * fps) && car_held(bot))
      if (game::GamePlayUI* ui = game::GamePlayUI::inst.get()) ui->skipsanicall();
    if (auto* car = bot.car()) at = car->game_object().transform().position();
    if (bot.finished()) {
      out.finished = true;
      // Frame f has already run, hence the one added: a finish seen at f = 599 with 60 fps gives
      // 10 seconds.
      out.seconds = static_cast<double>(f + 1) / fps;
      break;
    }
  }
  std::ostringstream s;
  s << "heading for route point " << bot.follower().target() << " of " << bot.follower().route().size()
    << ", car at " << at.x << ", " << at.y << ", " << at.z;
  for (const BotEvent& e : out.events) s << "\n  " << e.text;
  out.where = s.str();
  return out;
}

}  // namespace app::bot
