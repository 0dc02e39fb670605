#pragma once
// The main menu's controller: first-run settings, the coin balance, level locks, the
// chosen mode and level, the panels and cameras, and the cyclist riding behind it all.
#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace platform {
class BicycleController;
}

namespace game {

class GameMenu : public engine::Behaviour {
 public:
  static inline engine::Ref<GameMenu> inst;

  engine::Ref<engine::GameObject> MainPanel;
  engine::Ref<engine::GameObject> QuitPanel;
  engine::Ref<engine::GameObject> modeselection;
  engine::Ref<engine::GameObject> carselectionpanel;
  engine::Ref<engine::GameObject> careerlevelPanel;
  engine::Ref<engine::GameObject> settingpanel;
  // Level buttons in level order: mode 0; mode 1 (deadly and time trial); mode 2.
  std::vector<engine::Ref<engine::Button>> careerLevelNum1;
  std::vector<engine::Ref<engine::Button>> careerLevelNum;
  std::vector<engine::Ref<engine::Button>> careerLevelNum3;
  // Lock images in the order of the buttons: mode 0, mode 1, mode 2.
  std::vector<engine::Ref<engine::GameObject>> careerlockimg1;
  std::vector<engine::Ref<engine::GameObject>> careerlockimg;
  std::vector<engine::Ref<engine::GameObject>> careerlockimg3;
  std::vector<engine::Ref<engine::GameObject>> later;
  engine::Ref<engine::Text> Cashin;
  engine::Ref<engine::GameObject> mainmenucam;
  engine::Ref<engine::GameObject> carselectioncam;
  engine::Ref<engine::GameObject> stuntslvls;
  engine::Ref<engine::GameObject> comngsoon;
  engine::Ref<platform::BicycleController> Cycle;
  engine::Ref<engine::GameObject> StartPointInMM;

  // A mode 1 button's child that only the deadly levels show.
  static constexpr std::size_t kDeadlyOnlyChild = 11;

  void awake() override;
  void start() override;

  void OnPlay();
  void ENVIORNMENTSElection(std::int32_t num);
  void timetrail();
  void LevelSelection(std::int32_t num);
  void LevelTry_Rewardvideo(std::int32_t num);
  void lvltry2(std::int32_t num);
  void levl_select_btn();
  void LevelBackbtn();
  void modebackbtn();
  void carselected();
  void carselectionback();
  void maincam_on();
  void carselec_on();
  void settingbtn();
  void settingback();
  void OnQuitNo();
  void OnQuitYes();
  void comingsooncall();
  void comingsoonoff();
  void Later();
  void coinsupdate();
  void levelsupdate();
  // Unlocks the buttons of a chosen mode from that mode's own mark, as levelsupdate
  // does for mode 0: "compare" for the deadly levels, "compare2" for mode 2.
  void modelevelsupdate(std::int32_t mode);
  void ResetCyclePos();
  void CycleAccOn();

  static void reflect(engine::TypeBuilder<GameMenu>& t);

 private:
  void start_cycle();
  // Clears a pending level try ("Lvl_try") unless it is the try of button `num`; 0
  // names no button, so a mode choice always ends it.
  void end_try_unless(std::int32_t num);
};

}  // namespace game
