// The sounds of a car level: pick-ups, the bonus clock's tick, the countdown voices,
// the two music tracks (the controller shows the one of the stored mode), the race
// sound that swells with the gas, the nitro's roar and the result count-up.
#include "content/scenes/game_play/game_play_parts.h"
#include "engine/audio/audio_source.h"
#include "game/car_levels/Race_UpDown.h"

namespace content::scenes::game_play {

namespace {

engine::AudioSource& add_sound(engine::World& w, engine::GameObject& parent, const std::string& name,
                               const char* clip, bool loop = false) {
  auto& s = w.create_object(name, &parent).add_component<engine::AudioSource>();
  s.clip = {clip, loop ? 0.f : 1.f};
  s.loop = loop;
  return s;
}

}  // namespace

void add_sounds(engine::World& w, engine::GameObject& root, game::GamePlayUI& ui) {
  engine::GameObject& sounds = w.create_object("Sounds", &root);
  ui.timersound = engine::Ref<engine::AudioSource>(add_sound(w, sounds, "timersound", "clock_tick", true));
  ui.CoinS = engine::Ref<engine::AudioSource>(add_sound(w, sounds, "CoinS", "coin"));
  ui.MagnetS = engine::Ref<engine::AudioSource>(add_sound(w, sounds, "MagnetS", "magnet"));
  ui.CheckPointS = engine::Ref<engine::AudioSource>(add_sound(w, sounds, "CheckPointS", "checkpoint"));
  ui.StartS = engine::Ref<engine::AudioSource>(add_sound(w, sounds, "StartS", "star"));
  for (const char* count : {"COUNT 3", "COUNT 2", "COUNT 1", "COUNT GO"}) add_sound(w, sounds, count, "count_voice");
  add_sound(w, sounds, "Counter", "count_up");
  add_sound(w, sounds, "nossound", "nitro", true);

  // Both tracks start on the scene's load; the controller hides the one of the other
  // modes at once.
  for (auto* music : {&ui.deadlysound, &ui.stuntsound}) {
    const bool deadly = music == &ui.deadlysound;
    auto& s = add_sound(w, sounds, deadly ? "deadlysound" : "stuntsound", deadly ? "music_deadly" : "music_stunts", true);
    s.play_on_awake = true;
    *music = s.game_object().ref();
  }

  auto& race = add_sound(w, sounds, "RaceSound", "engine_race", true);
  race.play_on_awake = true;
  race.volume = 0.2f;
  // A start volume of 0 would never rise.
  race.game_object().add_component<game::Race_UpDown>().vol = 0.2f;
}

}  // namespace content::scenes::game_play
