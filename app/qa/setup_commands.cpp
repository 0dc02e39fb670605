// prefs set, network, memory, boot, restart, load, frames, wait, clock advance.
#include "app/qa/context.h"
#include "app/qa/values.h"

namespace app::qa {
namespace {

// Caps keep a typo ("frames 6000000000") from hanging a test run for hours.
constexpr std::int32_t kMaxFrames = 10'000'000;
constexpr double kMaxWaitSeconds = 100'000;
constexpr double kMaxClockJump = 100'000'000;  // about three years

Outcome prefs_set(Context& cx, Args a) {
  static constexpr const char* usage = "prefs set KEY int N | float X | text \"S\"";
  expect_count(a, 3, usage);
  const std::string& key = a[0].text;
  if (key.empty()) throw Failure("the key is empty");
  const Token& type = a[1];
  engine::PrefsStore& store = cx.session.prefs();
  if (!type.quoted && type.text == "int")
    store.set_int(key, need_int(a[2], "the value"));
  else if (!type.quoted && type.text == "float")
    store.set_float(key, static_cast<float>(need_number(a[2], "the value")));
  else if (!type.quoted && type.text == "text")
    store.set_string(key, a[2].text);
  else
    throw Failure("the type must be int, float or text, not " + in_quotes(type.text) + "; usage: " + usage);
  // A value set between frames is a change of its own, as one made by hand would be.
  store.commit();
  return Outcome::Done;
}

Outcome network(Context& cx, Args a) {
  expect_count(a, 1, "network none | carrier | wifi");
  const std::string& w = a[0].text;
  if (w == "none")
    cx.session.set_reachability(engine::Reachability::None);
  else if (w == "carrier")
    cx.session.set_reachability(engine::Reachability::CarrierData);
  else if (w == "wifi")
    cx.session.set_reachability(engine::Reachability::LocalNetwork);
  else
    throw Failure("network must be none, carrier or wifi, not " + in_quotes(w));
  return Outcome::Done;
}

Outcome memory(Context& cx, Args a) {
  expect_count(a, 1, "memory MB");
  std::int32_t mb = need_int(a[0], "the memory size in MB");
  if (mb < 0) throw Failure("the memory size cannot be negative");
  cx.session.set_system_memory_mb(mb);
  return Outcome::Done;
}

Outcome boot(Context& cx, Args a) {
  expect_count(a, 0, "boot");
  if (!cx.session.boot()) throw Failure("the game is already running; use restart to start it again");
  return Outcome::Done;
}

Outcome restart(Context& cx, Args a) {
  expect_count(a, 0, "restart");
  if (!cx.session.booted()) throw Failure("the game is not running yet; use boot first");
  cx.session.restart();
  return Outcome::Done;
}

Outcome load(Context& cx, Args a) {
  expect_count(a, 1, "load SCENE");
  engine::World& w = cx.world();
  int index = w.build_index_of(a[0].text);
  if (index < 0) {
    std::string names;
    for (int i = 0; i < w.scene_count(); ++i) names += (i ? ", " : "") + w.scene_name_at(i);
    throw Failure("no scene " + in_quotes(a[0].text) + " in the build list (" + names + ")");
  }
  w.load_scene_now(index);
  return Outcome::Done;
}

Outcome frames(Context& cx, Args a) {
  expect_count(a, 1, "frames N");
  std::int32_t n = need_int(a[0], "the frame count");
  if (n < 0 || n > kMaxFrames) throw Failure("the frame count must be 0 to " + std::to_string(kMaxFrames));
  cx.world();
  cx.session.frames(n);
  return Outcome::Done;
}

Outcome wait(Context& cx, Args a) {
  expect_count(a, 1, "wait SECONDS");
  double s = need_number(a[0], "the time in seconds");
  if (s < 0 || s > kMaxWaitSeconds) throw Failure("the time must be 0 to 100000 seconds");
  cx.world();
  cx.session.wait(s);
  return Outcome::Done;
}

// The real clock jumps ahead, as a phone's does while the game sleeps in the
// background: the next frame sees the jump as one long frame (its game time is capped
// as any long frame's is), and the ads SDK's clock, with every real-time wait, moves on.
Outcome clock_advance(Context& cx, Args a) {
  expect_count(a, 1, "clock advance SECONDS");
  double s = need_number(a[0], "the time in seconds");
  if (!(s >= 0) || s > kMaxClockJump) throw Failure("the clock moves 0 to 100000000 seconds ahead");
  cx.session.clock().advance(s);
  return Outcome::Done;
}

}  // namespace

void add_setup_commands(CommandTable& t) {
  t.add("prefs set", prefs_set);
  t.add("network", network);
  t.add("memory", memory);
  t.add("boot", boot);
  t.add("restart", restart);
  t.add("load", load);
  t.add("frames", frames);
  t.add("wait", wait);
  t.add("clock advance", clock_advance);
}

}  // namespace app::qa
