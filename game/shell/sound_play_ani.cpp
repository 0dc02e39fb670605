#include "game/shell/sound_play_ani.h"

#include <string>

#include "engine/log/console.h"

namespace game {

// The index comes from animation data: one outside the list is reported, not played.
void sound_play_ani::zu_soundplayu(std::int32_t i) {
  if (i < 0 || static_cast<std::size_t>(i) >= slide.size()) {
    engine::console().error("sound_play_ani '" + game_object().path() + "': no sound at index " + std::to_string(i) +
                            " (" + std::to_string(slide.size()) + " sounds)");
    return;
  }
  slide[static_cast<std::size_t>(i)]->play();
}

void sound_play_ani::reflect(engine::TypeBuilder<sound_play_ani>& t) {
  t.field("slide", &sound_play_ani::slide).op("zu_soundplayu", &sound_play_ani::zu_soundplayu);
}

}  // namespace game
