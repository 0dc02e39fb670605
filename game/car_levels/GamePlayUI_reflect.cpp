// Every field and operation of the car level controller under its scene name: the
// scene builder, the buttons and the QA scripts reach them through these names.
#include "game/car_levels/GamePlayUI.h"
#include "game/car_levels/player_Car.h"
#include "game/car_levels/rotationset.h"

namespace game {

namespace {

using T = GamePlayUI;

// Registers a first group of members under text names. Each call pairs a text with a member
// pointer: the compiler checks the pointer but not the text, so after a member is renamed here the
// old text still compiles and goes on as the lookup name.
void reflect_settings(engine::TypeBuilder<T>& t) {
  // HammerSc reads this same inst handle to reach the controller. isnextClick and restartskip go
  // through static_field because they belong to the class, so one value is shared by all
  // controllers and outlives each of them; the fields after them need a live object.
  t.instance("inst", &T::inst)
      .static_field("isnextClick", &T::isnextClick)
      .static_field("restartskip", &T::restartskip)
      .field("IsTestMode", &T::IsTestMode)
      .field("TestLevelNum", &T::TestLevelNum)
      .field("LevelSet", &T::LevelSet)
      .field("levelnumber", &T::levelnumber)
      .field("modenumb", &T::modenumb)
      .field("timer", &T::timer)
      .field("skipbool", &T::skipbool)
      .field("lifes_int", &T::lifes_int);
}

// Some names differ very little: rcc_cam and rccam, or CoinS in the first chain and coins in the
// second, are separate members. Whoever looks them up has to match spelling and case exactly.
void reflect_scene(engine::TypeBuilder<T>& t) {
  // BrainCamera is also used from another class: HammerSc::HitSoundOn takes it through inst and
  // shakes it.
  t.field("CarModle", &T::CarModle)
      .field("carHit", &T::carHit)
      .field("levels", &T::levels)
      .field("levelsdeadly", &T::levelsdeadly)
      .field("levels2", &T::levels2)
      .field("levels_handler", &T::levels_handler)
      .field("levelsdeadly_handler", &T::levelsdeadly_handler)
      .field("levels2_handler", &T::levels2_handler)
      .field("dummy", &T::dummy)
      .field("dummypnt4reset", &T::dummypnt4reset)
      .field("CycleCamera", &T::CycleCamera)
      .field("BrainCamera", &T::BrainCamera)
      .field("rcc_cam", &T::rcc_cam)
      .field("rccam", &T::rccam)
      .field("rcc_btns", &T::rcc_btns)
      .field("rcc_canvas", &T::rcc_canvas)
      .field("RcPanel", &T::RcPanel)
      .field("PausePanel", &T::PausePanel)
      .field("Startraceview", &T::Startraceview)
      .field("Deadlytxt_startview", &T::Deadlytxt_startview)
      .field("Stuntstxt_startview", &T::Stuntstxt_startview)
      .field("skip", &T::skip)
      .field("StartButton", &T::StartButton)
      .field("deadlysound", &T::deadlysound)
      .field("stuntsound", &T::stuntsound)
      .field("timersound", &T::timersound)
      .field("CoinS", &T::CoinS)
      .field("MagnetS", &T::MagnetS)
      .field("CheckPointS", &T::CheckPointS)
      .field("StartS", &T::StartS);
  // The chain starts again on the same builder, so these entries join the ones above in one type
  // description, and an entry can move between the two chains without changing its name.
  t.field("coins", &T::coins)
      .field("coinsfinal", &T::coinsfinal)
      .field("lives_txt", &T::lives_txt)
      .field("heart1", &T::heart1)
      .field("heart2", &T::heart2)
      .field("checkpoint_image", &T::checkpoint_image)
      .field("magnet_img", &T::magnet_img)
      .field("startani1", &T::startani1)
      .field("startani2", &T::startani2)
      .field("startani3", &T::startani3)
      .field("startanicom1", &T::startanicom1)
      .field("startanicom2", &T::startanicom2)
      .field("startanicom3", &T::startanicom3)
      .field("timertxt", &T::timertxt)
      .field("timerimage", &T::timerimage)
      .field("bonusins", &T::bonusins)
      .field("LevelNoTxt", &T::LevelNoTxt)
      .field("highspeedefct", &T::highspeedefct)
      .field("nitrospeedefct", &T::nitrospeedefct)
      .field("Nos", &T::Nos)
      .field("dancecam", &T::dancecam)
      .field("danceboy", &T::danceboy)
      .field("carlights", &T::carlights)
      .field("fill", &T::fill);
}

// A registration carries just the name and the pointer. It sets no default and no range, so limits
// on these values have to be kept by the code that uses them.
void reflect_run_state(engine::TypeBuilder<T>& t) {
  t.field("ModleNum", &T::ModleNum)
      .field("Num", &T::Num)
      .field("CarControl", &T::CarControl)
      .field("CarRotationSc", &T::CarRotationSc)
      .field("CarPlayer", &T::CarPlayer)
      .field("DummyPos", &T::DummyPos)
      .field("timerbool", &T::timerbool)
      .field("bonuswin", &T::bonuswin)
      .field("filamou", &T::filamou)
      .field("rslider", &T::rslider);
}

// Operations are registered as member function pointers, so each one runs on a controller object.
// A caller that goes by text gets no compile error when an entry is removed or its text changes;
// it fails only when the name is looked up.
void reflect_operations(engine::TypeBuilder<T>& t) {
  t.op("careerlevles", &T::careerlevles)
      .op("skiprestfun", &T::skiprestfun)
      .op("zu_skip_function", &T::zu_skip_function)
      .op("skipsanicall", &T::skipsanicall)
      .op("carunlock", &T::carunlock)
      .op("Reset", &T::Reset)
      .op("Resetorg", &T::Resetorg)
      .op("OnPause", &T::OnPause)
      .op("OnResume", &T::OnResume)
      .op("restart_skip", &T::restart_skip)
      .op("sounddi", &T::sounddi)
      .op("OnRestart", &T::OnRestart)
      .op("OnCompleteRestart", &T::OnCompleteRestart)
      .op("OnHome", &T::OnHome)
      .op("OnNext", &T::OnNext)
      .op("CarOn", &T::CarOn)
      .op("CameraOn", &T::CameraOn)
      .op("bonus_level", &T::bonus_level)
      .op("bonusoff", &T::bonusoff)
      .op("speedresuce", &T::speedresuce)
      .op("speedinc", &T::speedinc)
      .op("cashupdate", &T::cashupdate)
      .op("cointextupdate", &T::cointextupdate)
      .op("carlightsoff", &T::carlightsoff)
      .op("gameoff", &T::gameoff)
      .op("camsoff", &T::camsoff)
      .op("cartransformer", &T::cartransformer)
      .op("Car", &T::Car)
      .op("FB_fail", &T::FB_fail)
      .op("FB_success", &T::FB_success)
      .op("HomeFail", &T::HomeFail)
      .op("HomePause", &T::HomePause)
      .op("HomeSuccess", &T::HomeSuccess)
      .op("Success", &T::Success)
      .op("three", &T::three)
      .op("failhook", &T::failhook);
}

}  // namespace

// Runs the four groups on one builder. No text occurs twice across them, so their order does not
// decide which member a name reaches; a new entry has to keep its text unique. The helpers are
// free functions, so a member made private would stop compiling there.
void GamePlayUI::reflect(engine::TypeBuilder<GamePlayUI>& t) {
  reflect_settings(t);
  reflect_scene(t);
  reflect_run_state(t);
  reflect_operations(t);
}

}  // namespace game
