// What a car level reports: the restart, fail and success events per mode and the
// console lines that go with them.
#include <gtest/gtest.h>

#include "car_run_fixture.h"

using car_run_test::CarRun;

namespace {

// Each row runs one op against a freshly loaded level and checks the console line and the event
// together. The 5, 7 and 9 stored below make the source key readable from the result: a mode 1
// restart must send "M17_L_F", mode 1 then level 7, and the time trial changes the line from
// "Select_Mode_1_7" to "Select_Mode_4_7".
TEST_F(CarRun, OutcomeEventsAndLinesPerMode) {
  struct Case {
    const char* op;
    int mode, timetrail;
    const char* line;   // "" : none
    const char* event;  // "" : none
  };
  // Each mode's own level key holds a different number, so a wrong key shows.
  const Case cases[] = {
      {"OnRestart", 0, 0, "Select_Mode_3_5", "M05_L_F"},
      {"OnRestart", 1, 1, "Select_Mode_4_7", "M17_L_F"},
      {"OnRestart", 1, 0, "Select_Mode_1_7", ""},
      {"OnRestart", 2, 0, "Select_Mode_2_9", "M29_L_F"},
      {"OnRestart", 3, 0, "", ""},
      {"FB_fail", 0, 0, "", "Fail_Level_5"},
      {"FB_fail", 1, 0, "", "Fail_Level_7"},
      {"FB_fail", 2, 0, "", ""},
      {"FB_success", 0, 0, "", "Success_Level_5"},
      {"FB_success", 1, 1, "", "Success_Level_7"},
      {"FB_success", 2, 0, "", ""},
      {"HomeFail", 0, 0, "", "Fail_to_Home"},
      {"HomePause", 0, 0, "", "Pause_to_Home"},
      {"HomeSuccess", 0, 0, "", "Success_to_Home"},
      {"Success", 2, 0, "", "Success"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.op << " mode " << c.mode << " timetrail " << c.timetrail);
    // The choice is stored before the scene loads, because the level reads it while it starts.
    prefs("modeset", c.mode);
    prefs("timetrail", c.timetrail);
    prefs("level_number1", 5);
    prefs("level_number", 7);
    prefs("level_number2", 9);
    use_build_list();
    w.frames(1);
    // Clearing after the first frame drops whatever the load wrote, so a line found below comes
    // from the op. Events are not cleared: the recorder lives for the whole test, hence the count
    // taken as a baseline.
    engine::console().clear();
    const std::size_t events_before = sdk->events().size();
    ASSERT_EQ(engine::Registry::global().call(*ui, c.op), "");
    const auto events = sdk->events();
    if (*c.event) {
      ASSERT_EQ(events.size(), events_before + 1);
      EXPECT_EQ(events.back().name, c.event);
    } else {
      EXPECT_EQ(events.size(), events_before);
    }
    if (*c.line) {
      EXPECT_TRUE(w.logged(c.line));
    } else {
      EXPECT_FALSE(w.logged_part("Select_Mode_")) << "no restart line";
    }
    // A restart only asks for the reload. This frame lets it happen before the next row loads its
    // own scene.
    w.frames(1);
  }
}

TEST_F(CarRun, RestartReloadsTheLevelAndEventsStayBehindTheGate) {
  prefs("modeset", 0);
  use_build_list();
  w.frames(1);
  // The fixture opens the gate in its constructor and closes it in its destructor, so the test
  // need not put it back.
  game::AdmobAdsManager::Check_Firebase = false;
  ui->OnRestart();
  EXPECT_TRUE(w.logged("Select_Mode_3_0")) << "the line is written whatever the gate";
  EXPECT_EQ(sdk->count("M00_L_F"), 0u);
  // The reload runs build() again, which points ui at the new level. This reference keeps
  // following the old component and turns empty when that is destroyed.
  engine::Ref<game::GamePlayUI> before(ui);
  w.frames(1);
  EXPECT_FALSE(before) << "the old level is gone";
  EXPECT_TRUE(game::GamePlayUI::inst) << "a new level was built";
  EXPECT_EQ(w->active_scene().name(), "GamePlay");
}

}  // namespace
