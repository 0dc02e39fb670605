/*
 * Drives the count with two timers: a repeating one calls count every 2 seconds, and each of the
 * first four calls sets a one-shot timer for drop a second later. step_ carries the progress
 * between calls and picks the number and camera. The fifth call gives the screen back to the
 * driving view and stops the repeat.
 */
#include "game/car_levels/countdown.h"

#include "game/car_levels/car_run_util.h"

namespace game {

using car_run::show;

namespace {
// Counted from start, count runs at 1.5, 3.5, 5.5, 7.5 and 9.5 seconds; with the landing delay,
// drop follows at 2.5, 4.5, 6.5 and 8.5.
constexpr float kFirstCount = 1.5f;
constexpr float kCountStep = 2.f;
constexpr float kLanding = 1.f;

bool shown(const engine::Ref<engine::GameObject>& o) { return o && o->active_self(); }
}  // namespace

void countdown::start() {
  show(threecam, true);
  show(rcccam, false);
  show(rcccanvas, false);
  invoke_repeating("count", kFirstCount, kCountStep);
}

void countdown::count() {
  // The driving view must stay away for the whole count, whoever showed it meanwhile.
  show(rcccam, false);
  show(rcccanvas, false);
  step_ += 1;
  switch (step_) {
    case 1:
      show(three, true);
      show(threecam, true);
      break;
    case 2:
      show(two, true);
      show(twocam, true);
      // The new camera goes on before the old one goes off, so the step does not pass through a
      // moment with neither of them active.
      show(threecam, false);
      break;
    case 3:
      show(one, true);
      show(onecam, true);
      show(threecam, false);
      show(twocam, false);
      break;
    case 4:
      show(go, true);
      show(gocam, true);
      show(threecam, false);
      show(twocam, false);
      show(onecam, false);
      break;
    // The fifth call, 2 seconds after go, ends the count. Returning here keeps one more drop from
    // being scheduled.
    default:
      show(rcccam, true);
      show(rcccanvas, true);
      cancel_invoke("count");
      game_object().set_active(false);
      return;
  }
  invoke("drop", kLanding, [this] { drop(); });
}

// A number lands: the thud, and a puff under every number standing at that moment.
void countdown::drop() {
  if (auto* s = dropsound.get()) s->play();
  // count does not hide earlier numbers, so at the second landing three is still included if
  // nothing else has put it away.
  if (shown(three)) show(thredropefect, true);
  if (shown(two)) show(twodropefect, true);
  if (shown(one)) show(onedropefect, true);
  if (shown(go)) show(godropefect, true);
}

void countdown::reflect(engine::TypeBuilder<countdown>& t) {
  t.field("three", &countdown::three)
      .field("two", &countdown::two)
      .field("one", &countdown::one)
      .field("go", &countdown::go)
      .field("threecam", &countdown::threecam)
      .field("twocam", &countdown::twocam)
      .field("onecam", &countdown::onecam)
      .field("gocam", &countdown::gocam)
      .field("rcccam", &countdown::rcccam)
      .field("rcccanvas", &countdown::rcccanvas)
      .field("dropsound", &countdown::dropsound)
      .field("thredropefect", &countdown::thredropefect)
      .field("twodropefect", &countdown::twodropefect)
      .field("onedropefect", &countdown::onedropefect)
      .field("godropefect", &countdown::godropefect)
      .op("count", &countdown::count);
}

}  // namespace game
