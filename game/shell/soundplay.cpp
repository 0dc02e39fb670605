#include "game/shell/soundplay.h"

#include "engine/anim/animator.h"

namespace game {

// Animation events may fire again while the sound is still going: let it finish.
void soundplay::soundplayu() {
  if (!slide->is_playing()) slide->play();
}

void soundplay::anioff() {
  if (auto* a = game_object().get_component<engine::Animator>()) a->set_enabled(false);
}

void soundplay::reflect(engine::TypeBuilder<soundplay>& t) {
  t.field("slide", &soundplay::slide).op("soundplayu", &soundplay::soundplayu).op("anioff", &soundplay::anioff);
}

}  // namespace game
