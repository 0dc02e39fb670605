#include "game/menu/GameMenu.h"

#include <string>

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/log/console.h"
#include "engine/math/saturate.h"
#include "engine/store/prefs_store.h"
#include "game/ads/AnalyticsGate.h"
#include "game/bicycle_levels/Player.h"
#include "game/car_levels/GamePlayUI.h"
#include "game/menu/stars_levelbtn.h"
#include "platform/bicycle/BicycleController.h"

namespace game {
namespace {

using ButtonList = std::vector<engine::Ref<engine::Button>>;
using ObjectList = std::vector<engine::Ref<engine::GameObject>>;

// Panels, cameras and notices may be missing from a scene: showing or hiding one that
// is not there does nothing.
void show(const engine::Ref<engine::GameObject>& o, bool on) {
  if (auto* p = o.get()) p->set_active(on);
}

template <class T>
T* at(const std::vector<engine::Ref<T>>& list, std::int32_t i) {
  if (i < 0 || static_cast<std::size_t>(i) >= list.size()) return nullptr;
  return list[static_cast<std::size_t>(i)].get();
}

engine::GameObject* child_of(engine::Button* b, std::size_t i) { return b ? b->game_object().child(i) : nullptr; }

void show_child(engine::Button* b, std::size_t i, bool on) {
  if (auto* c = child_of(b, i)) c->set_active(on);
}

// The first child of a level button is its selection highlight.
void show_highlight(engine::Button* b, bool on) { show_child(b, 0, on); }

void hide_highlights(const ButtonList& buttons) {
  for (auto& b : buttons) show_highlight(b.get(), false);
}

void set_pressable(engine::Button* b, bool on) {
  if (b) b->set_interactable(on);
}

// The last index a loop over a list may reach: a mark beyond the buttons of the
// scene opens them all, never reads past them.
std::int32_t last_index(std::int32_t mark, const ButtonList& buttons) {
  auto n = static_cast<std::int32_t>(buttons.size());
  return mark < n ? mark : n - 1;
}

// Buttons 0 to `mark` open; the rest locked again (the mode 1 buttons are shared, so
// the time trial and the deadly levels each put their own marks on them).
void open_up_to(std::int32_t mark, const ButtonList& buttons, const ObjectList& locks) {
  for (std::int32_t i = 0; i < static_cast<std::int32_t>(buttons.size()); ++i) {
    bool open = i <= mark;
    set_pressable(at(buttons, i), open);
    if (auto* lock = at(locks, i)) lock->set_active(!open);
  }
}

// The deadly levels and the time trial share their buttons but keep their stars apart
// ("1star" and "3star" keys): the buttons read the stars of the mode last chosen.
void show_stars_of(const ButtonList& buttons, std::int32_t mode) {
  for (auto& b : buttons)
    if (auto* stars = b ? b->get_component<stars_levelbtn>() : nullptr) stars->mode = mode;
}

}  // namespace

void GameMenu::awake() {
  inst = engine::Ref<GameMenu>(this);
  world().time().set_time_scale(1);
  AnalyticsGate::Send(world(), "MM_open");
}

void GameMenu::start() {
  engine::PrefsStore& prefs = world().prefs();
  // A try left by going back to the menu must not follow the player into the next level.
  prefs.set_int("Lvl_try", 0);
  world().time().set_time_scale(1);
  world().set_master_volume(1);
  if (prefs.get_int("First") == 0) {
    prefs.set_float("sound", 1.f);
    prefs.set_int("First", 1);
    prefs.set_float("music", 1.f);
    prefs.set_int("cashin", 300);
  }
  world().set_master_volume(prefs.get_float("sound"));
  coinsupdate();
  levelsupdate();
  if (GamePlayUI::isnextClick) {
    // Next in a car level: back to car selection, not to the start panel.
    show(MainPanel, false);
    show(carselectionpanel, true);
  }
  std::int32_t mode = prefs.get_int("modeset");
  if (mode == 0) show(stuntslvls, true);
  else if (mode == 1 || mode == 2) show(stuntslvls, false);
  start_cycle();
}

void GameMenu::start_cycle() {
  platform::BicycleController* bike = Cycle.get();
  if (!bike) return;
  if (auto* rider = bike->game_object().get_component_in_children<Player>(true)) rider->IsCycleMoving = true;
  bike->game_object().set_active(true);
  bike->forward_acceleration = 1;
}

void GameMenu::OnPlay() {
  show(MainPanel, false);
  show(modeselection, true);
  AnalyticsGate::Send(world(), "MS_open");
}

// A try opened on the lock of one level belongs to that level alone: choosing another
// level, or another mode, ends it, so a win there stores its progress as usual.
void GameMenu::end_try_unless(std::int32_t num) {
  engine::PrefsStore& prefs = world().prefs();
  if (prefs.get_int("Lvl_try") != 0 && prefs.get_int("Lvl_try_numb") != num) prefs.set_int("Lvl_try", 0);
}

void GameMenu::ENVIORNMENTSElection(std::int32_t num) {
  end_try_unless(0);
  world().prefs().set_int("modeset", num);
  world().prefs().set_int("timetrail", 0);
  AnalyticsGate::Send(world(), "LS_open");
  modelevelsupdate(num);
}

void GameMenu::timetrail() {
  end_try_unless(0);
  engine::PrefsStore& prefs = world().prefs();
  prefs.set_int("modeset", 1);
  prefs.set_int("timetrail", 1);
  std::int32_t c = prefs.get_int("comparetime");
  show_stars_of(careerLevelNum, 3);
  // The deadly levels may have opened more of the shared buttons than the time trial has.
  open_up_to(c, careerLevelNum, careerlockimg);
  for (std::int32_t i = 0; i <= last_index(c, careerLevelNum); ++i) {
    engine::Button* b = at(careerLevelNum, i);
    show_child(b, kDeadlyOnlyChild, false);
    show_highlight(b, i == c);
  }
}

void GameMenu::modelevelsupdate(std::int32_t mode) {
  engine::PrefsStore& prefs = world().prefs();
  switch (mode) {
    case 0: levelsupdate(); break;
    case 1:
      show_stars_of(careerLevelNum, 1);
      open_up_to(prefs.get_int("compare"), careerLevelNum, careerlockimg);
      // Back from the time trial: the deadly look returns on every button.
      for (auto& b : careerLevelNum) show_child(b.get(), kDeadlyOnlyChild, true);
      break;
    case 2: open_up_to(prefs.get_int("compare2"), careerLevelNum3, careerlockimg3); break;
    default: break;
  }
}

void GameMenu::LevelSelection(std::int32_t num) {
  end_try_unless(num);
  engine::PrefsStore& prefs = world().prefs();
  // The button number of the level; the store keeps its 0-based index.
  std::int32_t k = engine::saturating_add(num, -1);
  if (prefs.get_int("modeset") == 0) {
    hide_highlights(careerLevelNum1);
    prefs.set_int("level_number1", k);
    show_highlight(at(careerLevelNum1, k), true);
  } else if (prefs.get_int("modeset") == 1) {
    hide_highlights(careerLevelNum);
    prefs.set_int("level_number", k);
    show_highlight(at(careerLevelNum, k), true);
  } else if (prefs.get_int("modeset") == 2) {
    hide_highlights(careerLevelNum3);
    prefs.set_int("level_number2", k);
    engine::Button* b = at(careerLevelNum3, k);
    show_highlight(b, true);
    if (auto* anim = b ? b->get_component<engine::Animator>() : nullptr) anim->set_bool("selectedlvl", true);
  }
}

void GameMenu::LevelTry_Rewardvideo(std::int32_t num) {
  world().prefs().set_int("Lvl_try", 1);
  world().prefs().set_int("Lvl_try_numb", num);
}

void GameMenu::lvltry2(std::int32_t num) {
  engine::PrefsStore& prefs = world().prefs();
  // The button number of the level; the store keeps its 0-based index.
  std::int32_t k = engine::saturating_add(num, -1);
  if (prefs.get_int("modeset") == 0) {
    hide_highlights(careerLevelNum1);
    prefs.set_int("level_number1", k);
    set_pressable(at(careerLevelNum1, k), true);
    if (auto* lock = at(careerlockimg1, k)) lock->set_active(false);
  } else if (prefs.get_int("modeset") == 1) {
    hide_highlights(careerLevelNum);
    prefs.set_int("level_number", k);
    set_pressable(at(careerLevelNum, k), true);
    if (auto* lock = at(careerlockimg, k)) lock->set_active(false);
  } else if (prefs.get_int("modeset") == 2) {
    hide_highlights(careerLevelNum3);
    prefs.set_int("level_number2", k);
  }
}

void GameMenu::levl_select_btn() {
  show(carselectionpanel, true);
  show(careerlevelPanel, false);
  AnalyticsGate::Send(world(), "CS_open");
}

void GameMenu::LevelBackbtn() {
  show(carselectionpanel, true);
  show(careerlevelPanel, false);
}

void GameMenu::modebackbtn() { show(MainPanel, true); }

void GameMenu::carselected() { show(carselectionpanel, false); }

void GameMenu::carselectionback() {
  show(carselectionpanel, false);
  show(MainPanel, true);
}

void GameMenu::maincam_on() {
  show(mainmenucam, true);
  show(carselectioncam, false);
}

void GameMenu::carselec_on() {
  show(carselectioncam, true);
  show(mainmenucam, false);
}

void GameMenu::settingbtn() { show(settingpanel, true); }

void GameMenu::settingback() { show(settingpanel, false); }

void GameMenu::OnQuitNo() { show(QuitPanel, false); }

void GameMenu::OnQuitYes() { world().device().quit(); }

void GameMenu::comingsooncall() {
  show(comngsoon, true);
  invoke("comingsoonoff", 4);
}

void GameMenu::comingsoonoff() { show(comngsoon, false); }

void GameMenu::Later() {
  for (auto& o : later) show(o, false);
}

void GameMenu::coinsupdate() {
  if (auto* label = Cashin.get()) label->set_text(std::to_string(world().prefs().get_int("cashin")));
}

void GameMenu::levelsupdate() {
  std::int32_t c = world().prefs().get_int("compare1");
  for (std::int32_t i = 0; i <= last_index(c, careerLevelNum1); ++i) {
    engine::Button* b = at(careerLevelNum1, i);
    set_pressable(b, true);
    if (auto* lock = at(careerlockimg1, i)) lock->set_active(false);
    if (i == c)
      if (auto* pulse = b ? b->get_component<engine::Animation>() : nullptr) pulse->set_enabled(true);
  }
}

void GameMenu::ResetCyclePos() {
  platform::BicycleController* bike = Cycle.get();
  if (!bike) return;
  bike->forward_acceleration = 0;
  bike->speed = 0;
  bike->brake = true;
  bike->activeControl = false;
  if (auto* start = StartPointInMM.get())
    bike->transform().set_position_and_rotation(start->transform().position(), start->transform().rotation());
  invoke("CycleAccOn", 2);
}

void GameMenu::CycleAccOn() {
  platform::BicycleController* bike = Cycle.get();
  if (!bike) return;
  bike->activeControl = true;
  bike->brake = false;
  bike->forward_acceleration = 1;
}

void GameMenu::reflect(engine::TypeBuilder<GameMenu>& t) {
  t.instance("inst", &GameMenu::inst)
      .field("MainPanel", &GameMenu::MainPanel)
      .field("QuitPanel", &GameMenu::QuitPanel)
      .field("modeselection", &GameMenu::modeselection)
      .field("carselectionpanel", &GameMenu::carselectionpanel)
      .field("careerlevelPanel", &GameMenu::careerlevelPanel)
      .field("settingpanel", &GameMenu::settingpanel)
      .field("careerLevelNum1", &GameMenu::careerLevelNum1)
      .field("careerLevelNum", &GameMenu::careerLevelNum)
      .field("careerLevelNum3", &GameMenu::careerLevelNum3)
      .field("careerlockimg1", &GameMenu::careerlockimg1)
      .field("careerlockimg", &GameMenu::careerlockimg)
      .field("careerlockimg3", &GameMenu::careerlockimg3)
      .field("later", &GameMenu::later)
      .field("Cashin", &GameMenu::Cashin)
      .field("mainmenucam", &GameMenu::mainmenucam)
      .field("carselectioncam", &GameMenu::carselectioncam)
      .field("stuntslvls", &GameMenu::stuntslvls)
      .field("comngsoon", &GameMenu::comngsoon)
      .field("Cycle", &GameMenu::Cycle)
      .field("StartPointInMM", &GameMenu::StartPointInMM);
  t.op("OnPlay", &GameMenu::OnPlay)
      .op("ENVIORNMENTSElection", &GameMenu::ENVIORNMENTSElection)
      .op("timetrail", &GameMenu::timetrail)
      .op("LevelSelection", &GameMenu::LevelSelection)
      .op("LevelTry_Rewardvideo", &GameMenu::LevelTry_Rewardvideo)
      .op("lvltry2", &GameMenu::lvltry2)
      .op("levl_select_btn", &GameMenu::levl_select_btn)
      .op("LevelBackbtn", &GameMenu::LevelBackbtn)
      .op("modebackbtn", &GameMenu::modebackbtn)
      .op("carselected", &GameMenu::carselected)
      .op("carselectionback", &GameMenu::carselectionback)
      .op("maincam_on", &GameMenu::maincam_on)
      .op("carselec_on", &GameMenu::carselec_on)
      .op("settingbtn", &GameMenu::settingbtn)
      .op("settingback", &GameMenu::settingback)
      .op("OnQuitNo", &GameMenu::OnQuitNo)
      .op("OnQuitYes", &GameMenu::OnQuitYes)
      .op("comingsooncall", &GameMenu::comingsooncall)
      .op("comingsoonoff", &GameMenu::comingsoonoff)
      .op("Later", &GameMenu::Later)
      .op("coinsupdate", &GameMenu::coinsupdate)
      .op("levelsupdate", &GameMenu::levelsupdate)
      .op("modelevelsupdate", &GameMenu::modelevelsupdate)
      .op("ResetCyclePos", &GameMenu::ResetCyclePos)
      .op("CycleAccOn", &GameMenu::CycleAccOn);
}

}  // namespace game
