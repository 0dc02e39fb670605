// The daily reward ladder and the reward-card screen of the main menu.
#include <string>

#include "content/scenes/main_menu/main_menu_parts.h"
#include "content/scenes/widget_parts.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/binding.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/menu/Collect_Card.h"
#include "game/menu/Mydailyreward.h"
#include "game/menu/rewardtimecalculator.h"
#include "game/menu/zu_cardopen.h"
#include "game/menu/zu_rewards.h"

namespace content::scenes::main_menu {
namespace {

// Builds two full-screen panels under the menu canvas and returns each one switched off, for the
// caller to bind to whatever shows it. The code only places widgets and stores references to them
// in the fields of the game components, which hold the actual behaviour. Clicks travel back
// through handlers that name a component and a method, and they run in the order they are added.
// Some widgets are given to two components at once, so their state is shared.
engine::AudioSource& add_sound(engine::World& w, engine::GameObject& parent, const std::string& name,
                               const std::string& clip, float length) {
  engine::GameObject& o = w.create_object(name, &parent);
  auto& a = o.add_component<engine::AudioSource>();
  a.clip = {clip, length};
  return a;
}

// What each day of the ladder pays, as printed on its tile.
constexpr const char* kDayTiles[] = {"200 Coins",  "Deadly Mode", "Cyber Truck", "3000 Coins",
                                     "5000 Coins", "10000 Coins", "All Cars"};

}  // namespace

engine::GameObject& add_daily_reward_panel(engine::World& w, engine::GameObject& canvas) {
  engine::World::BuildScope scope(w);
  // The name matters outside this function: the scene builder looks up Canvas/DailyRewardPanel to
  // attach the component that quiets the menu music. Under another name that lookup finds nothing
  // and the step is skipped without an error.
  engine::GameObject& panel = w.create_object("DailyRewardPanel", &canvas);
  add_image(w, panel, "Background", "daily_reward_background", {0, 0, 1920, 1080});
  add_text(w, panel, "Title", "DAILY REWARDS", 64, {660, 140, 600, 90});

  auto& ladder = panel.add_component<game::Mydailyreward>();
  auto& countdown = panel.add_component<game::rewardtimecalculator>();
  // Lets the loop reach seven separate fields by index: day 1 fills entry 0, day 7 entry 6. The
  // order must follow the days, or a tick ends up in the wrong day's field.
  engine::Ref<engine::GameObject>* marks[] = {&ladder.d1claimed, &ladder.d2claimed, &ladder.d3claimed,
                                              &ladder.d4claimed, &ladder.d5claimed, &ladder.d6claimed,
                                              &ladder.d7claimed};

  // Seven tiles in a row, day 7 a little wider for the big prize.
  for (int day = 1; day <= 7; ++day) {
    // Tiles start 250 apart from 90. Day 3 begins at 590 and ends at 810, leaving a gap of 30; day
    // 7 begins at 1590 and, being 240 wide, ends at 1830, so the right margin is 90 like the left.
    const float x = 90.f + static_cast<float>(day - 1) * 250.f;
    const float width = day == 7 ? 240.f : 220.f;
    const std::string n = std::to_string(day);
    engine::Image& tile = add_image(w, panel, "Day" + n, "daily_tile", {x, 240, width, 340});
    engine::GameObject& t = tile.game_object();
    // Children take canvas coordinates, not offsets from their parent, so each one adds the tile's
    // x itself. Moving the tiles down means changing these y values as well.
    add_text(w, t, "DayLabel", "Day " + n, 40, {x + 10, 260, width - 20, 60});
    add_image(w, t, "Prize", "daily_prize_" + n, {x + 30, 330, width - 60, 150});
    add_text(w, t, "PrizeText", kDayTiles[day - 1], 30, {x + 10, 500, width - 20, 60});
    *marks[day - 1] = add_image(w, t, "d" + n + "claimed", "daily_claimed_tick", {x, 240, width, 340}, false)
                          .game_object();
  }

  ladder.rewardText = add_text(w, panel, "rewardText", "", 44, {360, 640, 1200, 70});
  countdown.timecalculator = add_text(w, panel, "timecalculator", "", 48, {760, 740, 400, 70});

  engine::Button& claim = add_image_button(w, panel, "claimbtn", "daily_claim_button", {760, 840, 400, 120}, false);
  add_text(w, claim.game_object(), "Label", "CLAIM", 48, {760, 870, 400, 60});
  // Added before ClaimTime, so one click lets the ladder act first and the countdown second.
  claim.on_click.push_back(call(panel, "Mydailyreward", "Getreward"));
  claim.on_click.push_back(call(panel, "rewardtimecalculator", "ClaimTime"));
  // Ladder and countdown hold the same button, so a change to it by one also affects the other.
  ladder.claimbtn = claim.game_object();
  countdown.claimbtn = claim.game_object();

  engine::Button& close = add_image_button(w, panel, "CloseBtn", "close_button", {1760, 120, 120, 120});
  close.on_click.push_back(set_active(panel, false));

  panel.set_active(false);
  return panel;
}

engine::GameObject& add_reward_card_panel(engine::World& w, engine::GameObject& canvas) {
  engine::World::BuildScope scope(w);
  engine::GameObject& panel = w.create_object("RewardCardPanel", &canvas);
  add_image(w, panel, "Background", "reward_card_background", {0, 0, 1920, 1080});

  auto& card = panel.add_component<game::zu_rewards>();
  auto& pack = panel.add_component<game::zu_cardopen>();

  // The sealed pack: tapping it starts the opening animation.
  engine::Button& pack_btn = add_image_button(w, panel, "rewaBtn", "card_pack", {760, 260, 400, 520});
  pack_btn.on_click.push_back(call(panel, "zu_cardopen", "Startani"));
  card.rewaBtn = pack_btn.game_object();
  engine::Text& hint = add_text(w, panel, "PopText", "Tap the pack to open it", 44, {560, 820, 800, 70});
  card.PopText = hint.game_object();

  pack.openflare = add_image(w, panel, "openflare", "card_flare", {560, 160, 800, 720}, false).game_object();

  // The card that slides out; its three faces wait hidden inside it.
  engine::GameObject& show = add_image(w, panel, "cardopen_show", "card_frame", {710, 200, 500, 640}, false)
                                 .game_object();
  // The faces and captions are children of this frame and also start off themselves, so one is
  // seen only when both it and the frame are on.
  pack.cardopen_show = show;
  struct Face {
    const char* name;
    const char* sprite;
    const char* caption;
    engine::Ref<engine::GameObject>* face;
    engine::Ref<engine::GameObject>* second;
  };
  // A row gives a face and its caption: Rewards_Rims yields an image of that name and a text
  // called Rewards_Rims1, matching the two fields. Another kind of card needs a row here and two
  // more fields in zu_rewards.
  const Face faces[] = {
      {"Rewards_color", "card_face_paint", "NEW PAINT", &card.Rewards_color, &card.Rewards_color1},
      {"Rewards_Rims", "card_face_rims", "NEW RIMS", &card.Rewards_Rims, &card.Rewards_Rims1},
      {"Rewards_Spoiler", "card_face_spoiler", "NEW SPOILER", &card.Rewards_Spoiler, &card.Rewards_Spoiler1},
  };
  for (const Face& f : faces) {
    *f.face = add_image(w, show, f.name, f.sprite, {740, 230, 440, 460}, false).game_object();
    *f.second = add_text(w, show, std::string(f.name) + "1", f.caption, 44, {740, 710, 440, 80}, false)
                    .game_object();
  }

  // The collect button: closes the flare and shows the collect text.
  engine::GameObject& collect_card = w.create_object("CollectCard", &panel);
  // Stays off until the second handler of the collect button turns it on. It is created before
  // that button because the handler needs it as a target.
  collect_card.set_active(false);
  engine::Button& card_btn =
      add_image_button(w, panel, "cardbtn", "card_collect_button", {810, 880, 300, 110}, false);
  add_text(w, card_btn.game_object(), "Label", "COLLECT", 44, {810, 905, 300, 60});
  card_btn.on_click.push_back(call(panel, "zu_cardopen", "packed_open"));
  card_btn.on_click.push_back(set_active(collect_card, true));
  pack.cardbtn = card_btn.game_object();

  auto& collect = collect_card.add_component<game::Collect_Card>();
  collect.Collect = add_text(w, collect_card, "Collect", "Reward collected! Try it in the garage.", 44,
                             {460, 820, 1000, 70}, false)
                        .game_object();
  collect.PopText = hint.game_object();
  collect.RewardBtn = pack_btn.game_object();

  pack.open_packet = add_sound(w, panel, "open_packet", "card_pack_open", 1.2f);
  pack.move2 = add_sound(w, panel, "move2", "card_slide", 0.6f);
  pack.card_select = add_sound(w, panel, "card_select", "card_select", 0.5f);

  // Closing puts the pack back, sealed, for the next showing: the collect text hid it.
  engine::Button& close = add_image_button(w, panel, "CloseBtn", "close_button", {1760, 120, 120, 120});
  close.on_click.push_back(set_active(collect_card, false));
  close.on_click.push_back(set_active(card_btn.game_object(), false));
  close.on_click.push_back(set_active(show, false));
  // Called here as well as from the collect button, so that closing without collecting also puts
  // the flare away.
  close.on_click.push_back(call(panel, "zu_cardopen", "packed_open"));
  close.on_click.push_back(set_active(pack_btn.game_object(), true));
  // Comes last, so the steps above run while the panel is still on.
  close.on_click.push_back(set_active(panel, false));

  panel.set_active(false);
  return panel;
}

}  // namespace content::scenes::main_menu
