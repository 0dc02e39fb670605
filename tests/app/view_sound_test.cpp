// The made sounds: each kind of clip sounds like itself and stays within range; the
// engine's note rises with the car's speed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/view/sound_synth.h"

namespace {

using app::view::SoundKind;

// The largest swing to either side of zero, so a deep negative sample counts as well. An empty
// buffer gives 0.
float peak(const std::vector<float>& s) {
  float p = 0;
  for (float v : s) p = std::max(p, std::fabs(v));
  return p;
}

// The last row of the table is a name that fits no other kind, which must fall back to Tone.
TEST(ViewSound, EveryClipOfTheGameHasASoundOfItsKind) {
  const std::pair<const char*, SoundKind> clips[] = {
      {"coin", SoundKind::Coin},          {"star", SoundKind::Star},
      {"checkpoint_saved", SoundKind::Checkpoint}, {"count_voice", SoundKind::Count},
      {"button_click", SoundKind::Click}, {"hammer_hit", SoundKind::Crash},
      {"barrel_hit", SoundKind::Crash},   {"engine_race", SoundKind::Engine},
      {"nitro", SoundKind::Nitro},        {"menu_music", SoundKind::Music},
      {"something_new", SoundKind::Tone},
  };
  for (const auto& [clip, kind] : clips) EXPECT_EQ(app::view::sound_kind(clip), kind) << clip;

  // The one-shots are short, audible, never clip, and differ from one another.
  std::vector<std::vector<float>> made;
  // Swoosh has no row in the clip table above, so it is covered only here.
  for (SoundKind k : {SoundKind::Coin, SoundKind::Star, SoundKind::Checkpoint, SoundKind::Count, SoundKind::Click,
                      SoundKind::Crash, SoundKind::Swoosh, SoundKind::Tone}) {
    const auto s = app::view::render_one_shot(k, 44100);
    // At 44100 samples a second, 400 samples are about 9 ms, and the upper bound is one second.
    EXPECT_GT(s.size(), 400u);
    EXPECT_LT(s.size(), 44100u);
    EXPECT_GT(peak(s), 0.05f);
    EXPECT_LE(peak(s), 1.f);
    // Each sound is compared with all those made before it, which covers every pair once.
    for (const auto& other : made) EXPECT_NE(s, other);
    made.push_back(s);
  }
}

TEST(ViewSound, LoopsPlayAtTheirVolumeAndTheEngineRisesWithSpeed) {
  EXPECT_LT(app::view::engine_frequency(0), app::view::engine_frequency(60));
  EXPECT_LT(app::view::engine_frequency(60), app::view::engine_frequency(200));
  // A negative speed counts as standing still.
  EXPECT_EQ(app::view::engine_frequency(-5), app::view::engine_frequency(0));
  for (SoundKind k : {SoundKind::Engine, SoundKind::Nitro, SoundKind::Clock, SoundKind::Music}) {
    ASSERT_TRUE(app::view::is_loop(k));
    app::view::LoopVoice voice(k, 44100);
    // A tenth of a second and a full second, both starting as zeros, so the peaks measure only
    // what the voice put there. The same voice fills both, so a silent stretch must not keep it
    // from being heard afterwards.
    std::vector<float> silent(4410), loud(44100);
    voice.mix(silent.data(), static_cast<int>(silent.size()), 0, 100);
    EXPECT_EQ(peak(silent), 0) << "at volume 0 (music off) a loop is silent";
    voice.mix(loud.data(), static_cast<int>(loud.size()), 1, 100);
    EXPECT_GT(peak(loud), 0.05f);
    EXPECT_LE(peak(loud), 1.f);
  }
}

}  // namespace
