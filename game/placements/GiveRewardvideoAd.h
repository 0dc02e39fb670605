#pragma once
// The level-reward view's bonus: a rewarded advert pays three times the level's cash
// ("Cash") into the coin balance "cashin" and adds it to the running total
// "TotalCash", once per showing of the view. While the
// advert is awaited a loading panel counts down from 8; without a network it says so.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace game {

class GiveRewardvideoAd : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> LoadingPanel;
  engine::Ref<engine::GameObject> loadCircle;
  engine::Ref<engine::GameObject> internetprob;
  engine::Ref<engine::GameObject> loadingVideoText;
  engine::Ref<engine::GameObject> videoLoadingFailed;
  engine::Ref<engine::Text> LoadingCounterText;
  engine::Ref<engine::Text> currRewardText;
  engine::Ref<engine::Text> NewRewardText;
  engine::Ref<engine::Text> TotalCash;
  engine::Ref<engine::GameObject> LevelReward;
  engine::Ref<engine::GameObject> NewReward;
  engine::Ref<engine::Button> RewardButton;
  bool OneTimeReward = true;

  void on_enable() override;

  void WatchRevardVideo();
  engine::Routine videoReward();
  void GiveReward();

  static void reflect(engine::TypeBuilder<GiveRewardvideoAd>& t);

 private:
  void show_video();
  void close_with(const engine::Ref<engine::GameObject>& panel);
};

}  // namespace game
