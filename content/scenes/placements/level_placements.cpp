// The adverts of a car level and of a bicycle level: the small banner while playing, the
// medium banner on the pause and fail panels, the revive for a rewarded advert, and at
// the end an interstitial: on the car's result panel, with the cash bonus for a
// rewarded advert once the count-up is done; over the bicycle's completion panel, on
// a short transitional panel, with the double-coins button on the completion panel.
#include "content/scenes/placements/placement_parts.h"
#include "content/scenes/widget_parts.h"
#include "game/bicycle_levels/CicleGameManager.h"
#include "game/car_levels/GamePlayUI.h"
#include "game/placements/DoubleReward.h"
#include "game/placements/Gameplay_MB.h"
#include "game/placements/GiveRewardvideoAd.h"
#include "game/placements/Load_Reward.h"
#include "game/placements/MediumBannerHandler.h"
#include "game/placements/ObjectOnOff.h"
#include "game/placements/OnAd.h"

namespace content::scenes::placements {
namespace {

// The bonus view shows once the result panel's count-up has paid the level's cash
// (stars and counts take under 4 s).
constexpr float kBonusDelay = 4.5f;

engine::Ref<engine::Text> text_ref(engine::Text& t) { return engine::Ref<engine::Text>(t); }

// The result panel's cash bonus: the level's cash and the panel's running total, the
// button that asks for the advert, the bonus once paid, and the loading panel with its
// countdown over everything while the advert is awaited.
engine::GameObject& add_cash_bonus(engine::World& w, engine::GameObject& rewards) {
  engine::GameObject& view = w.create_object("CashBonus", &rewards);
  view.set_active(false);
  auto& bonus = view.add_component<game::GiveRewardvideoAd>();
  const engine::LayoutRect box{1460, 140, 440, 290};

  engine::GameObject& level = add_image(w, view, "LevelReward", "popup_box", box).game_object();
  bonus.LevelReward = level.ref();
  bonus.currRewardText = text_ref(add_text(w, level, "currRewardText", "0  Cash", 40, {1480, 150, 400, 56}));
  engine::Button& watch = add_caption_button(w, level, "RewardButton", {1480, 290, 400, 120}, "3X CASH (AD)");
  watch.on_click = {call(view, "GiveRewardvideoAd", "WatchRevardVideo")};
  bonus.RewardButton = engine::Ref<engine::Button>(watch);

  engine::GameObject& paid = add_image(w, view, "NewReward", "popup_box", box, false).game_object();
  add_text(w, paid, "label", "BONUS!", 48, {1480, 280, 400, 60});
  bonus.NewRewardText = text_ref(add_text(w, paid, "NewRewardText", "", 44, {1480, 350, 400, 60}));
  bonus.NewReward = paid.ref();
  bonus.TotalCash = text_ref(add_text(w, view, "TotalCash", "", 40, {1480, 210, 400, 56}));

  engine::GameObject& loading = add_image(w, view, "LoadingPanel", "dim_background", {0, 0, 1920, 1080}, false)
                                    .game_object();
  bonus.LoadingPanel = loading.ref();
  bonus.loadCircle = add_image(w, loading, "loadCircle", "loading_circle", {860, 340, 200, 200}, false).game_object().ref();
  bonus.LoadingCounterText = text_ref(add_text(w, loading, "LoadingCounterText", "8", 72, {860, 390, 200, 100}, false));
  bonus.loadingVideoText =
      add_text(w, loading, "loadingVideoText", "LOADING VIDEO...", 56, {560, 580, 800, 90}, false).game_object().ref();
  bonus.videoLoadingFailed =
      add_text(w, loading, "videoLoadingFailed", "THE VIDEO FAILED TO LOAD", 56, {460, 580, 1000, 90}, false)
          .game_object()
          .ref();
  bonus.internetprob =
      add_text(w, loading, "internetprob", "NO INTERNET CONNECTION", 56, {460, 580, 1000, 90}, false).game_object().ref();
  return view;
}

void place_result_panel(engine::World& w, engine::GameObject& rewards) {
  add_ad_call(rewards, {.MRec = true, .Inter = true});
  rewards.add_component<game::Gameplay_MB>();
  engine::GameObject& bonus = add_cash_bonus(w, rewards);
  auto& later = rewards.add_component<game::ObjectOnOff>();
  later.JustOn = true;
  later.OnDelay = kBonusDelay;
  later.On = {bonus.ref()};
}

void place_pause_panel(engine::GameObject* pause) {
  if (pause) pause->add_component<game::MediumBannerHandler>();
}

void place_fail(engine::World& w, engine::GameObject& root) {
  engine::GameObject* fail = root.find_child("FailSystem");
  engine::GameObject* panel = root.find_child("Canvas/FailPanel");
  engine::GameObject* revive = panel ? panel->find_child("revive") : nullptr;
  if (fail && revive) place_fail_panel(w, *panel, *revive, *fail);
}

// The bicycle's completion panel opens under a short transitional panel: an
// interstitial 2 s in, the medium banner from 3 s, and at 6 s the panel below. The
// panel shows its cover again at every opening.
void add_completion_break(engine::World& w, engine::GameObject& complete) {
  engine::GameObject& cover =
      add_image(w, complete, "LevelCompleteBreak", "complete_background", {0, 0, 1920, 1080}, false).game_object();
  add_text(w, cover, "Title", "LEVEL COMPLETE", 80, {860, 300, 800, 120});
  add_text(w, cover, "label", "Counting your coins...", 48, {860, 460, 800, 80});
  auto& hand_over = cover.add_component<game::Load_Reward>();
  hand_over.This_P = cover.ref();
  complete.add_component<game::OnAd>().AdObject = cover.ref();
}

void add_cycle_double_coins(engine::World& w, engine::GameObject& complete) {
  engine::Button& b = add_caption_button(w, complete, "DoubleCoins", {1460, 560, 400, 130}, "2X COINS (AD)");
  auto& d = b.game_object().add_component<game::DoubleReward>();
  d.isGamePanel = true;
  b.on_click = {call(b.game_object(), "DoubleReward", "Get_Coins")};
  d.Reward = add_waiting_overlay(w, complete).ref();
}

}  // namespace

void place_car_level(engine::World& w, engine::GameObject& root, game::GamePlayUI& ui) {
  // The in-level display opens at the count's GO and again after every pause and revive.
  if (engine::GameObject* display = ui.RcPanel.get()) add_ad_call(*display, {.Fight = true});
  place_pause_panel(ui.PausePanel.get());
  place_fail(w, root);
  if (engine::GameObject* rewards = root.find_child("Canvas/Rewards_panel")) place_result_panel(w, *rewards);
}

void place_cycle_level(engine::World& w, engine::GameObject& root, game::CicleGameManager& m) {
  if (engine::GameObject* controls = m.CycleControls.get()) add_ad_call(*controls, {.Fight = true});
  place_pause_panel(m.PausePanel.get());
  place_fail(w, root);
  if (engine::GameObject* complete = m.CompletePanel.get()) {
    complete->add_component<game::Gameplay_MB>();
    add_cycle_double_coins(w, *complete);
    add_completion_break(w, *complete);
  }
}

}  // namespace content::scenes::placements
