/*
 * Adds Speed to a running value on each update and passes it to set_CurrentValue, which draws the
 * bar and notices when it is full. That schedules wait, which loads Next_Scene. Hiding clears both
 * the value and check, so the next showing can load again.
 */
#include "game/shell/Loading_Bar.h"

#include "engine/core/world.h"
#include "game/shell/number_text.h"

namespace game {

void Loading_Bar::reset_bar() {
  cunt = 0;
  set_CurrentValue(0);
  check = 0;
}

void Loading_Bar::awake() { reset_bar(); }

void Loading_Bar::on_enable() {
  if (activated_before_) return;
  activated_before_ = true;
  reset_bar();
}

// Hiding the panel clears the bar, so the next showing counts up from 0 again.
void Loading_Bar::on_disable() { reset_bar(); }

void Loading_Bar::update() { set_CurrentValue(currentValue + Speed); }

void Loading_Bar::set_CurrentValue(float v) {
  currentValue = v;
  // At time scale 1 a value of 50 fills half the bar; at scale 0 the bar stays empty while
  // currentValue keeps growing.
  slider->set_value(world().time().time_scale() * v / 100.f);
  displayText->set_text(percent_text(slider->value()));
  float bar = slider->value();
  if (bar > 0.99f && bar < 1.1f) {
    displayText->set_text(" Done ");
    // Updates go on during the 0.1 s delay; check keeps them from scheduling a second load.
    if (check == 0) {
      slider->set_value(1.f);
      check = 1;
      invoke("wait", 0.1f);
    }
  }
}

void Loading_Bar::wait() { world().load_scene(Next_Scene); }

void Loading_Bar::reflect(engine::TypeBuilder<Loading_Bar>& t) {
  t.field("Next_Scene", &Loading_Bar::Next_Scene)
      .field("Obj", &Loading_Bar::Obj)
      .field("slider", &Loading_Bar::slider)
      .field("displayText", &Loading_Bar::displayText)
      .field("Speed", &Loading_Bar::Speed)
      .field("currentValue", &Loading_Bar::currentValue)
      .field("cunt", &Loading_Bar::cunt)
      .field("check", &Loading_Bar::check)
      .property(
          "CurrentValue", [](const Loading_Bar& b) { return b.CurrentValue(); },
          [](Loading_Bar& b, float v) { b.set_CurrentValue(v); })
      .op("wait", &Loading_Bar::wait);
}

}  // namespace game
