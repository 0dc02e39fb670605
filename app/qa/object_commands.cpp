// activate, expect position, expect animator, expect fill: objects as the garage's
// scripts look at them (where a camera or a car stands, what a turntable was told, how
// full a rating bar is).
#include <cmath>

#include "app/qa/context.h"
#include "app/qa/targets.h"
#include "app/qa/values.h"
#include "engine/anim/animator.h"
#include "engine/ui/image.h"

namespace app::qa {
namespace {

// Positions are compared per axis; a gliding camera is "there" within this by default.
constexpr double kPositionTolerance = 0.01;

Outcome activate(Context& cx, Args a) {
  expect_count(a, 2, "activate TARGET true|false");
  bool on = need_bool(a[1], "the state");
  engine::GameObject& o = resolve_object(cx.world(), a[0].text);
  // Activation runs the object's game code (creation, activation callbacks).
  try {
    o.set_active(on);
  } catch (const std::exception& e) {
    throw Failure("activating " + o.path() + " threw: " + e.what());
  }
  return Outcome::Done;
}

Outcome expect_position(Context& cx, Args a) {
  expect_count(a, 4, 5, "expect position TARGET X Y Z [TOLERANCE]");
  engine::GameObject& o = resolve_object(cx.world(), a[0].text);
  const double want[3] = {need_number(a[1], "X"), need_number(a[2], "Y"), need_number(a[3], "Z")};
  const double tolerance = a.size() > 4 ? need_number(a[4], "the tolerance") : kPositionTolerance;
  if (!(tolerance >= 0)) throw Failure("the tolerance must be a number of at least 0");
  engine::Vec3 p = o.transform().position();
  const double now[3] = {p.x, p.y, p.z};
  for (int i = 0; i < 3; ++i)
    if (!(std::abs(now[i] - want[i]) <= tolerance))
      throw Failure(in_quotes(o.path()) + " is at " + engine::value_to_string(p));
  return Outcome::Passed;
}

// A bool parameter compares with true|false, a float or int parameter with a number
// (an unset parameter reads false or 0, as the animator itself reads it).
Outcome expect_animator(Context& cx, Args a) {
  expect_count(a, 3, "expect animator TARGET PARAMETER VALUE");
  engine::GameObject& o = resolve_object(cx.world(), a[0].text);
  auto* anim = o.get_component<engine::Animator>();
  if (!anim) throw Failure("no animator on " + in_quotes(o.path()));
  const std::string& name = a[1].text;
  if (auto b = to_bool(a[2])) {
    if (anim->get_bool(name) != *b) throw Failure(name + " is " + (*b ? "false" : "true"));
    return Outcome::Passed;
  }
  double want = need_number(a[2], "the value (true, false or a number)");
  double now = anim->get_float(name) + anim->get_integer(name);
  if (!compare_numbers(now, Compare::Eq, want, kFloatTolerance)) throw Failure(name + " is " + std::to_string(now));
  return Outcome::Passed;
}

Outcome expect_fill(Context& cx, Args a) {
  expect_count(a, 2, "expect fill TARGET VALUE");
  engine::GameObject& o = resolve_object(cx.world(), a[0].text);
  auto* img = o.get_component<engine::Image>();
  if (!img) throw Failure("no image on " + in_quotes(o.path()));
  double want = need_number(a[1], "the fill amount");
  if (!compare_numbers(img->fill_amount(), Compare::Eq, want, kFloatTolerance))
    throw Failure("the fill amount is " + engine::value_to_string(img->fill_amount()));
  return Outcome::Passed;
}

}  // namespace

void add_object_commands(CommandTable& t) {
  t.add("activate", activate);
  t.add("expect position", expect_position);
  t.add("expect animator", expect_animator);
  t.add("expect fill", expect_fill);
}

}  // namespace app::qa
