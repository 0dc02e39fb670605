#pragma once
// The puzzle's small menu: the current level, play, more games and rate us. The two
// store addresses are set on the component; they open through the system like the
// settings' links, never through a shell.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"
#include "engine/ui/text.h"

namespace game {

class MenuManager : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> LevelText;
  std::string MoreGamesURL = "https://play.example.com/store/apps/developer?id=Stuntworks";
  std::string RateUsURL = "https://play.example.com/store/apps/details?id=com.stuntworks.game";

  void LoadGame();
  void MoreGames();
  void RateUs();

  void start() override;

  static void reflect(engine::TypeBuilder<MenuManager>& t);
};

}  // namespace game
