// call, press, slider, set, move, show, app pause / resume: what a player or a tester does;
// screenshot: what the window shows of it.
#include <exception>
#include <vector>

#include "app/qa/context.h"
#include "app/qa/targets.h"
#include "app/qa/values.h"
#include "engine/core/behaviour.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "game/ads/MediationHandler.h"

namespace app::qa {
namespace {

const engine::World* world_if_booted(Context& cx) { return cx.session.world(); }

// Game code runs inside these calls; whatever it throws becomes the check's message.
template <class F>
void run_game_code(const std::string& what, F&& fn) {
  try {
    fn();
  } catch (const Failure&) {
    throw;
  } catch (const std::exception& e) {
    throw Failure(what + " threw: " + e.what());
  } catch (...) {
    throw Failure(what + " threw an unknown exception");
  }
}

// An operation of several arguments takes exactly that many words, each of its kind.
Outcome call_with_args(const OperationRef& op, Args a) {
  const std::vector<engine::ArgKind>& kinds = op.op->args;
  if (a.size() - 1 != kinds.size())
    throw Failure(op.op->name + " takes " + std::to_string(kinds.size()) + " arguments, got " +
                  std::to_string(a.size() - 1));
  std::vector<engine::Value> args;
  for (std::size_t i = 0; i < kinds.size(); ++i) args.push_back(operation_argument(kinds[i], &a[i + 1]));
  run_game_code(a[0].text, [&] { op.op->call_all(op.component, args); });
  return Outcome::Done;
}

// A reward callback named in a script ("call AdmobAdsManager.ShowRewardedVideo
// AdmobAdsManager.EventGiveReward") is an operation without argument, named as `call`
// names one. Its component is found now and held weakly: one that is gone by the time
// the reward is paid is not called.
game::MediationHandler::RewardUserDelegate script_callback(game::MediationHandler& asker, const std::string& name) {
  OperationRef op = resolve_operation(&asker.world(), name);
  if (op.op->arg != engine::ArgKind::None || op.op->call_all)
    throw Failure(name + " takes an argument; a reward callback is an operation without one");
  auto run = op.op->call;
  if (!op.component) return [run] { run(nullptr, {}); };
  engine::Ref<engine::Component> who(op.component);
  return [who, run] {
    if (engine::Component* c = who.get()) run(c, {});
  };
}

Outcome call(Context& cx, Args a) {
  if (a.empty()) throw Failure("usage: call [PATH:]COMPONENT.OPERATION [ARG ...]");
  game::MediationHandler::callback_by_name = script_callback;
  OperationRef op = resolve_operation(world_if_booted(cx), a[0].text);
  if (op.op->call_all) return call_with_args(op, a);
  expect_count(a, 1, 2, "call [PATH:]COMPONENT.OPERATION [ARG]");
  engine::Value arg = operation_argument(op.op->arg, a.size() > 1 ? &a[1] : nullptr);
  run_game_code(a[0].text, [&] { op.op->call(op.component, arg); });
  return Outcome::Done;
}

std::string why_not_pressable(const engine::Button& b) {
  if (!b.game_object().active_in_hierarchy()) return "its object is not active";
  if (!b.enabled()) return "the button is disabled";
  return "the button is not interactable";
}

Outcome press(Context& cx, Args a) {
  expect_count(a, 1, "press TARGET");
  engine::GameObject& o = resolve_object(cx.world(), a[0].text);
  auto* b = o.get_component<engine::Button>();
  if (!b) throw Failure("no button on " + in_quotes(o.path()));
  bool reacted = false;
  run_game_code("the click on " + o.path(), [&] { reacted = b->click(); });
  // A player's tap on a locked or hidden button does nothing; that is not a failure of
  // the script. The note says why, and `expect pressable` is the check for it.
  if (!reacted) cx.out << "# press " << in_quotes(o.path()) << " did nothing: " << why_not_pressable(*b) << "\n";
  return Outcome::Done;
}

Outcome slider(Context& cx, Args a) {
  expect_count(a, 2, "slider TARGET VALUE");
  engine::GameObject& o = resolve_object(cx.world(), a[0].text);
  auto* s = o.get_component<engine::Slider>();
  if (!s) throw Failure("no slider on " + in_quotes(o.path()));
  float v = static_cast<float>(need_number(a[1], "the slider value"));
  if (!s->is_active_and_enabled() || !s->interactable) {
    cx.out << "# slider " << in_quotes(o.path()) << " did nothing: it is "
           << (s->interactable ? "not active" : "not interactable") << "\n";
    return Outcome::Done;
  }
  run_game_code("moving the slider " + o.path(), [&] { s->set_value(v); });
  return Outcome::Done;
}

Outcome set(Context& cx, Args a) {
  if (a.empty()) throw Failure("usage: set [PATH:]COMPONENT.FIELD VALUE");
  FieldRef f = resolve_field(world_if_booted(cx), a[0].text);
  if (!f.field->is_plain() || !f.field->set) throw Failure(f.field->name + " is not a plain field that can be set");
  if (a.size() < 2) throw Failure("usage: set [PATH:]COMPONENT.FIELD VALUE");
  engine::Value v = field_value(*f.field, a.subspan(1));
  bool fits = false;
  run_game_code("setting " + a[0].text, [&] { fits = f.field->set(f.component, v); });
  if (!fits) throw Failure(f.field->name + " does not take " + engine::value_to_string(v));
  return Outcome::Done;
}

Outcome move(Context& cx, Args a) {
  static constexpr const char* usage = "move TARGET X Y Z | move TARGET onto TARGET2";
  engine::World& w = cx.world();
  if (a.size() == 3 && !a[1].quoted && a[1].text == "onto") {
    engine::GameObject& o = resolve_object(w, a[0].text);
    engine::GameObject& to = resolve_object(w, a[2].text);
    engine::Vec3 p = to.transform().position();
    run_game_code("moving " + o.path(), [&] { o.transform().set_position(p); });
    return Outcome::Done;
  }
  expect_count(a, 4, usage);
  engine::GameObject& o = resolve_object(w, a[0].text);
  engine::Vec3 p(static_cast<float>(need_number(a[1], "X")), static_cast<float>(need_number(a[2], "Y")),
                 static_cast<float>(need_number(a[3], "Z")));
  run_game_code("moving " + o.path(), [&] { o.transform().set_position(p); });
  return Outcome::Done;
}

// A tester's switch for what the game shows by itself only at a moment (an effect at
// full speed), so a picture can hold it.
Outcome show(Context& cx, Args a) {
  expect_count(a, 2, "show TARGET true|false");
  engine::GameObject& o = resolve_object(cx.world(), a[0].text);
  if (a[1].quoted || (a[1].text != "true" && a[1].text != "false"))
    throw Failure("show takes true or false, not " + in_quotes(a[1].text));
  const bool on = a[1].text == "true";
  run_game_code((on ? "showing " : "hiding ") + o.path(), [&] { o.set_active(on); });
  return Outcome::Done;
}

Outcome app_pause(Context& cx, Args a, bool paused) {
  expect_count(a, 0, paused ? "app pause" : "app resume");
  engine::World& w = cx.world();
  run_game_code(paused ? "app pause" : "app resume", [&] { w.set_app_paused(paused); });
  return Outcome::Done;
}

// Only a run in a window has a picture to save; headless, the line is skipped, so the
// same script serves both.
Outcome screenshot(Context& cx, Args a) {
  expect_count(a, 1, "screenshot NAME");
  const std::string& name = a[0].text;
  const bool plain = !name.empty() && name.size() <= 64 &&
                     name.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_") ==
                         std::string::npos;
  if (!plain) throw Failure("a screenshot name is letters, digits, - and _ (at most 64): " + in_quotes(name));
  cx.world();
  const auto& take = cx.session.screenshot_taker();
  if (!take) return Outcome::Done;
  if (std::string why = take(name); !why.empty()) throw Failure(why);
  return Outcome::Passed;
}

}  // namespace

void add_action_commands(CommandTable& t) {
  t.add("call", call);
  t.add("press", press);
  t.add("slider", slider);
  t.add("set", set);
  t.add("move", move);
  t.add("app pause", [](Context& cx, Args a) { return app_pause(cx, a, true); });
  t.add("screenshot", screenshot);
  t.add("show", show);
  t.add("app resume", [](Context& cx, Args a) { return app_pause(cx, a, false); });
}

}  // namespace app::qa
