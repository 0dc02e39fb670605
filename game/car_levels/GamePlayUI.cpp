// The level run itself: start of the level, putting the car back, the bonus countdown
// and the finish celebrations. The controls and the outcome events are in
// GamePlayUI_controls.cpp, the reflection in GamePlayUI_reflect.cpp.
#include "game/car_levels/GamePlayUI.h"

#include <cmath>
#include <string>

#include "engine/core/world.h"
#include "engine/log/console.h"
#include "engine/math/saturate.h"
#include "engine/physics/rigidbody.h"
#include "engine/store/prefs_store.h"
#include "game/car_levels/OnLevelStart.h"
#include "game/car_levels/car_run_util.h"
#include "game/car_levels/player_Car.h"
#include "game/car_levels/rotationset.h"
#include "game/car_levels/start_spot.h"
#include "game/car_levels/trackcamani.h"
#include "game/car_levels/trackcamani2.h"

namespace game {

using car_run::at;
using car_run::show;

namespace {

using car_run::copy_placement;
using car_run::kCheckpointDrop;
using car_run::kResetLift;

// The dance spot is a little above the ground.
constexpr float kDanceDrop = 0.35f;

}  // namespace

engine::GameObject* GamePlayUI::active_car() const { return at(CarModle, ModleNum); }

// Clears what an earlier run left behind before publishing this controller; the latest one to wake
// takes over `inst`.
void GamePlayUI::awake() {
  world().prefs().set_int("MG_Coin", 0);
  music_by_mode();
  bonuswin = false;
  inst = engine::Ref<GamePlayUI>(this);
}

void GamePlayUI::on_enable() { world().set_master_volume(1); }

// Mode 0 gets the stunt track and every other stored value the deadly one, so exactly one of the
// two is switched on.
void GamePlayUI::music_by_mode() {
  const bool stunts = world().prefs().get_int("modeset") == 0;
  show(deadlysound, !stunts);
  show(stuntsound, stunts);
}

// The order matters: ModleNum picks the car whose components are taken, and careerlevles settles
// the mode and Num that the placement below reads.
void GamePlayUI::start() {
  auto& prefs = world().prefs();
  // Alternates between runs: 0 becomes 1, and any other value becomes 0.
  prefs.set_int("char", prefs.get_int("char") == 0 ? 1 : 0);
  // OnPause drops the scale to 0.001 and OnRestart does not raise it again, so a new run sets it
  // itself.
  world().time().set_time_scale(1);
  world().set_master_volume(0);
  world().set_master_volume(1);

  ModleNum = prefs.get_int("MNum");
  take_car_components();
  world().time().set_time_scale(1);
  careerlevles();

  // Looks up the same list and index that careerlevles builds from, so the car's placement matches
  // the level; a mode outside 0 to 2 passes nullptr.
  const std::vector<engine::TemplatePtr>* list = mode_templates();
  engine::GameObject* car_pos =
      car_run::place_at_start(world(), active_car(), dummy.get(), list ? at(*list, template_index()) : nullptr);
  DummyPos = car_pos ? car_pos->ref() : ObjRef();
  invoke("skiprestfun", 1);
}

void GamePlayUI::take_car_components() {
  // Cleared first, so that without an active car no reference to an earlier one remains.
  CarControl = nullptr;
  CarRotationSc = nullptr;
  CarPlayer = nullptr;
  engine::GameObject* car = active_car();
  if (!car) return;
  CarControl = engine::Ref<platform::VehicleController>(car->get_component<platform::VehicleController>());
  CarRotationSc = engine::Ref<rotationset>(car->get_component<rotationset>());
  CarPlayer = engine::Ref<player_Car>(car->get_component<player_Car>());
}

// Test mode replaces only the index; the mode still comes from the store. With modeset 1 and
// TestLevelNum 4 the level is levelsdeadly[4].
int GamePlayUI::template_index() const { return IsTestMode ? TestLevelNum : Num; }

void GamePlayUI::careerlevles() {
  auto& prefs = world().prefs();
  // A designer-set level writes its number under all three keys, whatever the mode, and
  // instantiates nothing.
  if (LevelSet) {
    prefs.set_int("modeset", modenumb);
    prefs.set_int("level_number", levelnumber);
    prefs.set_int("level_number1", levelnumber);
    prefs.set_int("level_number2", levelnumber);
  } else {
    const std::vector<engine::TemplatePtr>* list = nullptr;
    engine::GameObject* holder = nullptr;
    switch (prefs.get_int("modeset")) {
      case 0:
        // Num keeps the level as played, even after a win moves the stored key on: with 5 played
        // and 6 stored, OnCompleteRestart writes 5 back.
        Num = prefs.get_int("level_number1");
        list = &levels;
        holder = levels_handler.get();
        break;
      case 1:
        Num = prefs.get_int("level_number");
        list = &levelsdeadly;
        holder = levelsdeadly_handler.get();
        break;
      case 2:
        Num = prefs.get_int("level_number2");
        list = &levels2;
        holder = levels2_handler.get();
        break;
      default:
        break;
    }
    if (list)
      if (const engine::TemplatePtr* tpl = at(*list, template_index()); tpl && *tpl)
        world().instantiate(**tpl, holder);
  }
  if (auto* t = LevelNoTxt.get()) t->set_text(std::to_string(engine::shown_number(prefs.get_int("level_number1"))));
}

const std::vector<engine::TemplatePtr>* GamePlayUI::mode_templates() const {
  switch (world().prefs().get_int("modeset")) {
    case 0: return &levels;
    case 1: return &levelsdeadly;
    case 2: return &levels2;
    default: return nullptr;
  }
}

// Runs a second after start and skips the intro only if restart_skip has set the static flag.
void GamePlayUI::skiprestfun() {
  if (!restartskip) return;
  skipbool = true;
  zu_skip_function();
  engine::console().log("resra=+++0");
}

// With skipbool false the views stay as they are and only the car's hold is released.
void GamePlayUI::zu_skip_function() {
  if (skipbool) {
    show(rcc_btns, true);
    show(rcc_cam, true);
    if (engine::GameObject* cams = world().find("ani cams")) cams->set_active(false);
    show(Startraceview, false);
  }
  carunlock();
}

void GamePlayUI::skipsanicall() {
  skipbool = true;
  // The path track in the scene decides which intro is ended; when it is found, the other intro is
  // not tried.
  if (world().find("new_zu_camera ani track")) {
    if (auto* path_intro = car_run::live(world(), trackcamani2::instant)) path_intro->skipani();
  } else if (auto* camera_intro = car_run::live(world(), trackcamani::inst)) {
    camera_intro->aniend();
  }
}

void GamePlayUI::carunlock() { car_run::release_hold(active_car()); }

// Without a car or marker nothing moves and no release is scheduled. `height` is added to the
// marker's y, so a negative value lowers the car.
void GamePlayUI::put_back(const ObjRef& marker, float height) {
  engine::GameObject* car = active_car();
  engine::GameObject* m = marker.get();
  if (!car || !m) return;
  engine::Vec3 p = m->transform().position();
  p.y += height;
  car->transform().set_position(p);
  car->transform().set_euler_angles(m->transform().euler_angles());
  // Held still for a moment so the car does not carry its crash speed into the restart.
  if (auto* body = car_run::body_of(car)) body->set_kinematic(true);
  // Scheduled by name: renaming carunlock means changing this string too.
  invoke("carunlock", car_run::kReleaseDelay);
}

void GamePlayUI::Reset() { put_back(dummy, kCheckpointDrop); }
void GamePlayUI::Resetorg() { put_back(dummypnt4reset, kResetLift); }

void GamePlayUI::update() {
  // While filamou is set, the fill is forced back to empty on each frame.
  if (filamou) {
    if (auto* f = fill.get()) f->set_fill_amount(0);
    rslider = false;
  }
  // Counts only after bonusoff sets timerbool. The frame that takes the timer below zero, say from
  // 0.01 to -0.01, is the last to get past this line.
  if (!timerbool || !(timer > 0)) return;
  timer -= world().time().delta_time();
  if (auto* t = timertxt.get()) t->set_text(std::to_string(static_cast<long long>(std::floor(timer))));
  auto* tick = timersound.get();
  // Checking is_playing lets the clip finish before it starts again, instead of restarting every
  // frame.
  if (timer < 5 && tick && !tick->is_playing()) tick->play();
  // Running out of time in a bonus level is a win.
  if (timer < 0 && !bonuswin) {
    bonuswin = true;
    car_run::complete_level(world());
    // Later frames return early above, so the sound has to be stopped here.
    if (tick) tick->stop();
  }
}

// The car is parked on the dance spot a second after it got there.
engine::Routine GamePlayUI::park_on_dance_spot(bool celebrate) {
  co_await engine::wait_seconds(1);
  engine::GameObject* car = active_car();
  // Made kinematic before the move so physics cannot push it off the spot; unlike put_back, no
  // release follows.
  if (auto* body = car_run::body_of(car)) body->set_kinematic(true);
  if (engine::GameObject* spot = world().find_with_tag("dancepos"); spot && car) {
    copy_placement(*car, *spot);
    engine::Vec3 p = car->transform().position();
    // A spot at y 2.0 puts the car at 1.65.
    p.y -= kDanceDrop;
    car->transform().set_position(p);
  }
  // Shown even when no dance spot was found; camsoff hides both lists again.
  if (celebrate) {
    car_run::show_all(dancecam, true);
    car_run::show_all(danceboy, true);
  }
}

void GamePlayUI::cartransformer() { start_routine(park_on_dance_spot(true)); }
void GamePlayUI::Car() { start_routine(park_on_dance_spot(false)); }

}  // namespace game
