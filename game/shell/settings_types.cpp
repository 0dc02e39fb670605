/*
 * Enters the shell's settings and sound components in the type registry it is handed.
 */
#include "engine/reflect/registry.h"
#include "game/game_types.h"
#include "game/shell/Btn_Click.h"
#include "game/shell/ON_H.h"
#include "game/shell/PP_URL.h"
#include "game/shell/Soundschange.h"
#include "game/shell/controlsscript.h"
#include "game/shell/quality_set.h"
#include "game/shell/sound_play_ani.h"
#include "game/shell/sound_volum_handle.h"
#include "game/shell/soundplay.h"

namespace game {

// A component added to this group needs its header included above and a line here. The bare class
// names resolve because the function sits inside namespace game.
void register_settings_types(engine::Registry& r) {
  REGISTER_TYPE(r, controlsscript);
  REGISTER_TYPE(r, sound_volum_handle);
  REGISTER_TYPE(r, Soundschange);
  REGISTER_TYPE(r, soundplay);
  REGISTER_TYPE(r, sound_play_ani);
  REGISTER_TYPE(r, Btn_Click);
  REGISTER_TYPE(r, ON_H);
  REGISTER_TYPE(r, quality_set);
  REGISTER_TYPE(r, PP_URL);
}

}  // namespace game
