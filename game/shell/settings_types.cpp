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

void register_settings_types(engine::Registry& r) {
  r.add<controlsscript>("controlsscript");
  r.add<sound_volum_handle>("sound_volum_handle");
  r.add<Soundschange>("Soundschange");
  r.add<soundplay>("soundplay");
  r.add<sound_play_ani>("sound_play_ani");
  r.add<Btn_Click>("Btn_Click");
  r.add<ON_H>("ON_H");
  r.add<quality_set>("quality_set");
  r.add<PP_URL>("PP_URL");
}

}  // namespace game
