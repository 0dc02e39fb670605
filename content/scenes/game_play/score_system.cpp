// The level's score component ("ScoreSystem"), the result panel ("Rewards_panel") it
// opens 7 s after the finish, and the time trial's clock on the in-level panel.
//
// The result panel starts its own stars and count-up: an OnOpenCalls on the panel calls
// the score component's complete_call_Zu each time the panel opens, so the player sees
// the stars light up and the bonuses count into the total without touching anything.
// The count-up sound is the "Counter" of the level's sounds.
#include <string>

#include "content/scenes/game_play/game_play_parts.h"
#include "content/scenes/widget_parts.h"
#include "engine/anim/animator.h"
#include "engine/reflect/registry.h"
#include "game/car_levels/GCParkingbarScrip.h"
#include "game/car_levels/OnOpenCalls.h"

namespace content::scenes::game_play {

namespace {

constexpr const char* kUi = "GamePlayUI";
constexpr const char* kScore = "GCParkingbarScrip";

using TextRef = engine::Ref<engine::Text>;

TextRef text_ref(engine::Text& t) { return TextRef(t); }

struct ResultPanel {
  engine::GameObject* panel = nullptr;
  std::vector<engine::Ref<engine::GameObject>> stars;
  TextRef time, stunts, bonus, total;
  TextRef lvl, lvl_time, lvl_stunts;     // stunt levels
  TextRef lvl1, lvl1_time, lvl1_stunts;  // deadly levels
};

// The three bonus lines, the total and the level's own line. A stunt level fills one
// set of level texts and a deadly level the other, so each pair shares its place and
// starts empty: the panel shows only the numbers of the level just played.
void add_result_texts(engine::World& w, engine::GameObject& panel, ResultPanel& out) {
  const char* labels[] = {"TIME BONUS", "STUNT BONUS", "EXTRA BONUS", "TOTAL"};
  TextRef* values[] = {&out.time, &out.stunts, &out.bonus, &out.total};
  const char* names[] = {"TTimeText", "SStuntsText", "BBonusText", "totalbonus"};
  for (int i = 0; i < 4; ++i) {
    const float y = 440 + 80.f * static_cast<float>(i);
    add_text(w, panel, std::string("label_") + names[i], labels[i], 44, {860, y, 420, 70});
    *values[i] = text_ref(add_text(w, panel, names[i], "+0", 44, {1300, y, 360, 70}));
  }
  const char* captions[] = {"LEVEL", "TIME", "STUNTS"};
  TextRef* stunt_texts[] = {&out.lvl, &out.lvl_time, &out.lvl_stunts};
  TextRef* deadly_texts[] = {&out.lvl1, &out.lvl1_time, &out.lvl1_stunts};
  const char* stunt_names[] = {"lvlnumb", "timeoflvl", "stunts"};
  const char* deadly_names[] = {"lvlnumb1", "timeoflvl1", "stunts1"};
  for (int i = 0; i < 3; ++i) {
    const float x = 560 + 280.f * static_cast<float>(i);
    add_text(w, panel, std::string("caption_") + stunt_names[i], captions[i], 36, {x, 140, 260, 50});
    *stunt_texts[i] = text_ref(add_text(w, panel, stunt_names[i], "", 48, {x, 190, 260, 70}));
    *deadly_texts[i] = text_ref(add_text(w, panel, deadly_names[i], "", 48, {x, 190, 260, 70}));
  }
}

ResultPanel add_result_panel(engine::World& w, engine::GameObject& root, engine::GameObject& canvas,
                             game::GamePlayUI& ui) {
  ResultPanel out;
  engine::GameObject& rewards =
      add_image(w, canvas, "Rewards_panel", "rewards_background", {0, 0, 1920, 1080}, false).game_object();
  out.panel = &rewards;
  for (int i = 0; i < 3; ++i) {
    const float x = 700 + 180.f * static_cast<float>(i);
    out.stars.push_back(
        add_image(w, rewards, "star" + std::to_string(i + 1), "result_star", {x, 260, 160, 160}, false)
            .game_object()
            .ref());
  }
  add_result_texts(w, rewards, out);
  ui.coinsfinal = text_ref(add_text(w, rewards, "coinsfinal", "0", 56, {1160, 760, 200, 70}));
  add_image_button(w, rewards, "next", "btn_next", {1560, 860, 320, 130}).on_click = {call(root, kUi, "Success"),
                                                                                     call(root, kUi, "OnNext")};
  add_image_button(w, rewards, "restart", "btn_restart", {1200, 860, 320, 130}).on_click = {
      call(root, kUi, "OnCompleteRestart")};
  add_image_button(w, rewards, "home", "btn_home", {840, 860, 320, 130}).on_click = {call(root, kUi, "HomeSuccess"),
                                                                                     call(root, kUi, "OnHome")};
  // The panel's opening swing; its "Paint" flag is raised as the car leaves the finish.
  auto& anim = rewards.add_component<engine::Animator>();
  anim.add_state({"open", 0.5f, false, {}});
  anim.default_state = "open";
  return out;
}

// The time trial's clock sits on the in-level panel beside the hearts, so it goes with
// the panel at pause and completion; the score component shows it only in the time trial.
engine::GameObject& add_time_trial_clock(engine::World& w, engine::GameObject& canvas, game::GamePlayUI& ui,
                                         TextRef& clock_text) {
  engine::GameObject& parent = ui.RcPanel.get() ? *ui.RcPanel.get() : canvas;
  engine::Image& frame = add_image(w, parent, "timer_txt", "timer_frame", {660, 150, 220, 80}, false);
  clock_text = text_ref(add_text(w, frame.game_object(), "timer_text", "5:00", 52, {670, 155, 200, 70}));
  return frame.game_object();
}

void fill_score(game::GCParkingbarScrip& s, const ResultPanel& p, engine::GameObject& clock, TextRef clock_text,
                game::GamePlayUI& ui) {
  s.Rewards_panel = p.panel->ref();
  s.rcpanel = ui.RcPanel;
  s.anim = engine::Ref<engine::Animator>(p.panel->get_component<engine::Animator>());
  s.stars = p.stars;
  s.TTimeText = p.time;
  s.SStuntsText = p.stunts;
  s.BBonusText = p.bonus;
  s.totalbonus = p.total;
  s.lvlnumb = p.lvl;
  s.timeoflvl = p.lvl_time;
  s.stunts = p.lvl_stunts;
  s.lvlnumb1 = p.lvl1;
  s.timeoflvl1 = p.lvl1_time;
  s.stunts1 = p.lvl1_stunts;
  s.timer_txt = clock.ref();
  s.timer_text = std::move(clock_text);
  s.number_of_stunts = 0;
}

}  // namespace

void add_score_system(engine::World& w, engine::GameObject& root, engine::GameObject& canvas, game::GamePlayUI& ui) {
  ResultPanel panel = add_result_panel(w, root, canvas, ui);
  TextRef clock_text;
  engine::GameObject& clock = add_time_trial_clock(w, canvas, ui, clock_text);
  engine::GameObject& holder = w.create_object("ScoreSystem", &root);
  auto& score = holder.add_component<game::GCParkingbarScrip>();
  fill_score(score, panel, clock, std::move(clock_text), ui);
  panel.panel->add_component<game::OnOpenCalls>().on_open = {call(holder, kScore, "complete_call_Zu")};
}

}  // namespace content::scenes::game_play
