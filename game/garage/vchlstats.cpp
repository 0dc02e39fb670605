/*
 * Moves all the sliders in sl together by 0.05 a call, and reset puts the first four back at fixed
 * values.
 */
#include "game/garage/vchlstats.h"

namespace game {

void vchlstats::awake() { instance = *this; }

void vchlstats::add(float step) {
  for (auto& s : sl)
    if (engine::Slider* x = s.get()) x->set_value(x->value() + step);
}

void vchlstats::increase() { add(0.05f); }
void vchlstats::decrese() { add(-0.05f); }

// The bound of 4 matches the start table, so a fifth slider would keep its value here although add
// moves it.
void vchlstats::reset() {
  const float start[] = {0.37f, 0.52f, 0.72f, 0.37f};
  for (std::size_t i = 0; i < sl.size() && i < 4; ++i)
    if (engine::Slider* x = sl[i].get()) x->set_value(start[i]);
}

void vchlstats::reflect(engine::TypeBuilder<vchlstats>& t) {
  t.instance("instance", &instance)
      .field("sl", &vchlstats::sl)
      .op("increase", &vchlstats::increase)
      .op("decrese", &vchlstats::decrese)
      .op("reset", &vchlstats::reset);
}

}  // namespace game
