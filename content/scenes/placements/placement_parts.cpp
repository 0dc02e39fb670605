/*
 * Puts advert components on panels and wires them to each other. The placement made by add_ad_call
 * comes first, because the overlay and the rewarded adverts are both attached to it. A fail panel
 * shows the whole chain: the tap reaches Reward_Ads, which carries one binding for the tap and
 * another for the reward.
 */
#include "content/scenes/placements/placement_parts.h"

#include "content/scenes/widget_parts.h"
#include "engine/ui/button.h"

namespace content::scenes::placements {

game::new_AD_Call& add_ad_call(engine::GameObject& panel, const AdFlags& flags) {
  auto& ad = panel.add_component<game::new_AD_Call>();
  ad.Bann = flags.Bann;
  ad.MRec = flags.MRec;
  ad.Inter = flags.Inter;
  ad.Load_Ban = flags.Load_Ban;
  ad.Load_Int = flags.Load_Int;
  ad.Load_Rew = flags.Load_Rew;
  ad.Game_Pannel = flags.Game_Pannel;
  ad.Fight = flags.Fight;
  return ad;
}

engine::GameObject& add_waiting(engine::World& w, engine::GameObject& panel, game::new_AD_Call& ad) {
  engine::GameObject& overlay = add_waiting_overlay(w, panel);
  // Each call replaces the overlay held in Reward, so a placement has one at a time.
  ad.Reward = overlay.ref();
  return overlay;
}

game::Reward_Ads& add_reward_ads(engine::GameObject& holder, game::new_AD_Call& ad,
                                 std::vector<engine::Binding> on_reward, std::vector<engine::Binding> on_ask) {
  auto& r = holder.add_component<game::Reward_Ads>();
  r.Ad = engine::Ref<game::new_AD_Call>(ad);
  r.OnReward = std::move(on_reward);
  r.OnAsk = std::move(on_ask);
  return r;
}

void place_fail_panel(engine::World& w, engine::GameObject& panel, engine::GameObject& revive,
                      engine::GameObject& fail) {
  game::new_AD_Call& ad = add_ad_call(panel, {.MRec = true, .Game_Pannel = true});
  add_waiting(w, panel, ad);
  // On the panel, which stays up while the advert is awaited: the revive button itself
  // goes when the countdown is stopped.
  add_reward_ads(panel, ad, {call(fail, "GCFailScript", "revivefunctionality", engine::Value(std::int32_t{0}))},
                 {call(fail, "GCFailScript", "slideroff")});
  // Assigning the list replaces what the button did before. Without a Button on `revive`, the
  // advert parts are still added but no tap is tied to them.
  if (auto* b = revive.get_component<engine::Button>()) b->on_click = {call(panel, "Reward_Ads", "OnClick")};
}

}  // namespace content::scenes::placements
