/*
 * Fills a bar by Speed on each update and, past 0.99, hides This_P and shows Next_P. Each enabling
 * brings the first panel back and clears the value and check, so the swap can happen again. A
 * value set through reflection takes the same path as update, swap included.
 */
#include "game/shell/Loading_Exit.h"

#include "engine/core/world.h"
#include "game/shell/number_text.h"

namespace game {

void Loading_Exit::show_first_panel() {
  cunt = 0;
  check = 0;
  set_CurrentValue(0);
  This_P->set_active(true);
  Next_P->set_active(false);
}

void Loading_Exit::awake() {
  // This panel can open over a paused level; from here on time runs normally again.
  world().time().set_time_scale(1.f);
  show_first_panel();
}

void Loading_Exit::on_enable() { show_first_panel(); }

void Loading_Exit::on_disable() {
  set_CurrentValue(0);
  cunt = 0;
  check = 0;
}

void Loading_Exit::update() { set_CurrentValue(currentValue + Speed); }

void Loading_Exit::set_CurrentValue(float v) {
  currentValue = v;
  // The value is the bar's own fraction, untouched by time scale: from 0, a Speed of 0.25 passes
  // 0.99 on the fourth update.
  slider->set_value(v);
  displayText->set_text(percent_text(slider->value()));
  if (slider->value() > 0.99f) {
    displayText->set_text(" Done ");
    // Once check is 1, later updates leave both panels alone.
    if (check == 0) {
      This_P->set_active(false);
      Next_P->set_active(true);
      slider->set_value(1.f);
      check = 1;
    }
  }
}

void Loading_Exit::reflect(engine::TypeBuilder<Loading_Exit>& t) {
  t.field("This_P", &Loading_Exit::This_P)
      .field("Next_P", &Loading_Exit::Next_P)
      .field("slider", &Loading_Exit::slider)
      .field("displayText", &Loading_Exit::displayText)
      .field("Speed", &Loading_Exit::Speed)
      .field("currentValue", &Loading_Exit::currentValue)
      .field("cunt", &Loading_Exit::cunt)
      .field("check", &Loading_Exit::check)
      .property(
          "CurrentValue", [](const Loading_Exit& b) { return b.CurrentValue(); },
          [](Loading_Exit& b, float v) { b.set_CurrentValue(v); });
}

}  // namespace game
