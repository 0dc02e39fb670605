#pragma once
// The puzzle's level list: one button per level, locked beyond the stored unlock mark
// "Level". The chosen and unlocked numbers are statics, so they live for the whole run
// of the program and the puzzle scene reads them after its load.
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"
#include "engine/ui/button.h"

namespace game {

class JamParkLevelSelecion : public engine::Behaviour {
 public:
  static inline int selectedLevel = 0;  // 1-based
  static inline int UnlockedLevel = 0;

  std::vector<engine::Ref<engine::Button>> levels;  // child 1 of each is its lock picture
  engine::Ref<engine::AudioSource> BtnSound;
  engine::Ref<engine::GameObject> LoadingPanel;

  void Level(int levelno);
  void Loading();

  void on_enable() override;

  static void reflect(engine::TypeBuilder<JamParkLevelSelecion>& t);
};

}  // namespace game
