// "MainMenu": the menu, mode and level choice, rewards, profile and garage live here.
#include "content/scenes/scenes.h"
#include "engine/audio/audio_source.h"

namespace content::scenes {

void build_main_menu(engine::World& w) {
  add_scene_root(w, kMainMenu);
  add_main_camera(w);
  // Loading panels of the menu silence it through onenableloading.GameMusic.
  auto& music = w.create_object("GameMusic").add_component<engine::AudioSource>();
  music.clip = {"menu_music", 0};
  music.loop = true;
  music.play_on_awake = true;
}

}  // namespace content::scenes
