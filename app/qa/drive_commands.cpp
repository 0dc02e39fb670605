// drive gas|brake|steer|handbrake|nitro VALUE: what the player's thumbs hold on the
// active car, kept until changed. drive bot on|off: the driver bot takes the wheel
// during `frames` and `wait`, with the same inputs. In a bicycle level the same
// commands ride the active bicycle (gas is the pedal; handbrake and nitro do nothing)
// and the rider bot rides it.
#include <array>
#include <exception>
#include <memory>
#include <string>

#include "app/bot/driver_bot.h"
#include "app/bot/rider_bot.h"
#include "app/qa/context.h"
#include "app/qa/values.h"
#include "engine/log/console.h"

namespace app::qa {
namespace {

constexpr const char* kUsage = "drive gas|brake|steer|handbrake|nitro VALUE | drive bot on|off";

struct Control {
  const char* name;
  platform::DriveControl control;
  double lowest, highest;
};
constexpr std::array<Control, 5> kControls = {{
    {"gas", platform::DriveControl::Gas, 0, 1},
    {"brake", platform::DriveControl::Brake, 0, 1},
    {"steer", platform::DriveControl::Steer, -1, 1},
    {"handbrake", platform::DriveControl::Handbrake, 0, 1},
    {"nitro", platform::DriveControl::Nitro, 0, 1},
}};

// The bot of a running world, stepped at the start of each of its frames while on.
// It lives as long as the world, so a restart starts without it, as a new process would.
struct ScriptBot {
  explicit ScriptBot(engine::World& w) : bot(w), rider(w) {}
  app::bot::DriverBot bot;
  app::bot::RiderBot rider;
  bool on = false;
  bool riding = false;  // the rider bot rides a bicycle instead
};

// What the bot reports goes to the log, where `expect log` finds it.
void step_bot(ScriptBot& b) {
  if (!b.on) return;
  if (b.riding) {
    b.rider.step();
    for (const app::bot::BotEvent& e : b.rider.take_events()) engine::console().log("rider bot: " + e.text);
    return;
  }
  b.bot.step();
  for (const app::bot::BotEvent& e : b.bot.take_events()) engine::console().log("driver bot: " + e.text);
}

ScriptBot& script_bot(engine::World& w) {
  if (ScriptBot* b = w.service<ScriptBot>()) return *b;
  w.set_service(std::make_shared<ScriptBot>(w));
  w.add_service_tick([&w] {
    if (ScriptBot* b = w.service<ScriptBot>()) step_bot(*b);
  });
  return *w.service<ScriptBot>();
}

platform::VehicleController& need_car(engine::World& w) {
  platform::VehicleController* car = app::bot::active_car(w);
  if (!car)
    throw Failure("no car is active (nor a bicycle): load a level (load GamePlay) and let its car or rider appear first");
  return *car;
}

std::string range_text(const Control& c) {
  return c.lowest < 0 ? "-1 to 1" : "0 to 1";
}

Outcome drive_bot(Context& cx, const Token& word) {
  engine::World& w = cx.world();
  if (word.quoted || (word.text != "on" && word.text != "off"))
    throw Failure("drive bot takes on or off, not " + in_quotes(word.text));
  if (word.text == "off") {
    if (ScriptBot* b = w.service<ScriptBot>(); b && b->on) {
      b->on = false;
      if (b->riding) b->rider.let_go();
      else b->bot.let_go();
    }
    return Outcome::Done;
  }
  if (app::bot::active_bicycle(w)) {
    if (app::bot::stored_bicycle_route(w).empty())
      throw Failure("no route for the stored bicycle level (level_number1 " +
                    std::to_string(w.prefs().get_int("level_number1")) + ")");
    ScriptBot& b = script_bot(w);
    b.on = true;
    b.riding = true;
    return Outcome::Done;
  }
  need_car(w);
  if (app::bot::stored_level_route(w).empty()) {
    const int mode = w.prefs().get_int("modeset");
    const char* key = app::bot::level_key(mode);
    throw Failure("no driving line for the stored level (modeset " + std::to_string(mode) +
                  (key ? std::string(", ") + key + " " + std::to_string(w.prefs().get_int(key)) : std::string()) + ")");
  }
  ScriptBot& b = script_bot(w);
  b.on = true;
  b.riding = false;
  return Outcome::Done;
}

Outcome drive(Context& cx, Args a) {
  expect_count(a, 2, kUsage);
  if (!a[0].quoted && a[0].text == "bot") return drive_bot(cx, a[1]);
  const Control* c = nullptr;
  for (const Control& k : kControls)
    if (!a[0].quoted && a[0].text == k.name) c = &k;
  if (!c) throw Failure("drive takes gas, brake, steer, handbrake, nitro or bot, not " + in_quotes(a[0].text));
  const double v = need_number(a[1], std::string("the ") + c->name + " value");
  if (!(v >= c->lowest && v <= c->highest))
    throw Failure(std::string(c->name) + " must be " + range_text(*c) + ", not " + a[1].text);
  engine::World& w = cx.world();
  if (ScriptBot* b = w.service<ScriptBot>(); b && b->on)
    throw Failure("the driver bot is driving: drive bot off first");
  if (!app::bot::active_car(w))
    if (platform::BicycleController* bike = app::bot::active_bicycle(w)) {
      bike->hold(c->control, static_cast<float>(v));
      return Outcome::Done;
    }
  platform::VehicleController& car = need_car(w);
  // Holding gas or nitro presses its on-screen button, whose game bindings run here.
  try {
    car.hold(c->control, static_cast<float>(v));
  } catch (const std::exception& e) {
    throw Failure(std::string("drive ") + c->name + " threw: " + e.what());
  }
  return Outcome::Done;
}

}  // namespace

void add_drive_commands(CommandTable& t) { t.add("drive", drive); }

}  // namespace app::qa

