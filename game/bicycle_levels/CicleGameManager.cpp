// The bicycle level run: the level start, the hand-over to the player, putting the
// rider back and the finish sequence. The buttons (pause, restart, home, next and the
// progress they store) are in CicleGameManager_controls.cpp.
#include "game/bicycle_levels/CicleGameManager.h"

#include <string>

#include "engine/core/world.h"
#include "engine/math/saturate.h"
#include "engine/physics/rigidbody.h"
#include "engine/store/prefs_store.h"
#include "game/bicycle_levels/Player.h"
#include "game/car_levels/car_run_util.h"
#include "game/car_levels/start_spot.h"

namespace game {

using car_run::at;
using car_run::show;

using car_run::kCheckpointDrop;
using car_run::kReleaseDelay;
using car_run::kResetLift;

namespace {

constexpr float kCameraDelay = 2.5f;

}  // namespace

void CicleGameManager::awake() { instance = engine::Ref<CicleGameManager>(this); }

void CicleGameManager::on_destroy() {
  if (instance.get() == this) instance.reset();
}

engine::GameObject* CicleGameManager::active_rider() const { return at(CyclePlayer, CycleIndex); }

platform::BicycleController* CicleGameManager::active_bicycle() const {
  engine::GameObject* rider = active_rider();
  return rider ? rider->get_component<platform::BicycleController>() : nullptr;
}

void CicleGameManager::start() {
  auto& prefs = world().prefs();
  world().time().set_time_scale(1);
  // Each level counts its own pick-ups: a count carried over from an earlier level
  // would pay stars the player never collected here.
  prefs.set_int("coins", 0);
  prefs.set_int("star", 0);

  CycleIndex = prefs.get_int("MNum");
  engine::GameObject* rider = active_rider();
  if (auto* cam = CycleCamera.get()) cam->target = rider ? rider->ref() : ObjRef();
  careerlevles();

  engine::GameObject* car_pos = car_run::place_at_start(world(), rider, dummy.get(), played_template());
  DummyPos = car_pos ? car_pos->ref() : ObjRef();
  if (auto* cam = CycleCamera.get()) cam->snap();
  if (auto* t = lives_txt.get()) t->set_text(std::to_string(lifes_int));
  cointextupdate();
}

const engine::TemplatePtr* CicleGameManager::played_template() const {
  const engine::TemplatePtr* tpl = at(levels, template_index());
  return tpl && *tpl ? tpl : nullptr;
}

void CicleGameManager::careerlevles() {
  auto& prefs = world().prefs();
  // Only the stunt set has bicycle levels; the other sets build nothing.
  if (prefs.get_int("modeset") == 0) {
    Num = prefs.get_int("level_number1");
    if (const engine::TemplatePtr* tpl = played_template()) world().instantiate(**tpl, levels_handler.get());
    // Level 8 starts riding at once, without waiting for its cut scene.
    if (Num == 7 || TestLevelNum == 7)
      if (auto* bike = active_bicycle()) bike->set_enabled(true);
  }
  if (auto* t = LevelNoTxt.get()) t->set_text(std::to_string(engine::shown_number(prefs.get_int("level_number1"))));
}

void CicleGameManager::CarOn() {
  if (auto* bike = active_bicycle()) bike->set_enabled(true);
  invoke("CameraOn", kCameraDelay);
}

void CicleGameManager::CameraOn() {
  if (auto* bike = active_bicycle()) bike->activeControl = true;
  show(FadeCanvas, true);
  if (auto* cam = CycleCamera.get()) cam->game_object().set_active(true);
  show(StartButton, true);
  music_by_mode();
}

namespace {

void play(const engine::Ref<engine::GameObject>& o, bool on) {
  engine::GameObject* g = o.get();
  if (!g) return;
  auto* a = g->get_component<engine::AudioSource>();
  if (on) {
    g->set_active(true);
    if (a) a->play();
  } else if (a) {
    a->stop();
  }
}

}  // namespace

void CicleGameManager::music_by_mode() {
  const bool deadly = world().prefs().get_int("modeset") != 0;
  play(deadlysound, deadly);
  play(stuntsound, !deadly);
}

// The rider is held still at the marker for a moment, so it does not carry the fall's
// speed into the restart: its body frozen and its bicycle at a stop.
void CicleGameManager::put_back(const ObjRef& marker, float height, const char* release) {
  engine::GameObject* rider = active_rider();
  engine::GameObject* m = marker.get();
  if (!rider || !m) return;
  engine::Vec3 p = m->transform().position();
  p.y += height;
  rider->transform().set_position_and_rotation(p, m->transform().rotation());
  if (auto* bike = active_bicycle()) bike->speed = 0;
  if (auto* body = car_run::body_of(rider)) {
    body->set_velocity({});
    body->set_kinematic(true);
  }
  invoke(release, kReleaseDelay);
}

void CicleGameManager::Reset() { put_back(dummy, kCheckpointDrop, "carunlock"); }
void CicleGameManager::Resetorg() { put_back(dummypnt4reset, kResetLift, "cycleunlock"); }

void CicleGameManager::release_rider() { car_run::release_hold(active_rider()); }

void CicleGameManager::carunlock() { release_rider(); }
void CicleGameManager::cycleunlock() { release_rider(); }

void CicleGameManager::cointextupdate() {
  const std::string n = std::to_string(world().prefs().get_int("coins"));
  if (auto* t = coins.get()) t->set_text(n);
  if (auto* t = coinsfinal.get()) t->set_text(n);
}

void CicleGameManager::FinishLevel() { start_routine(finish_sequence()); }

engine::Routine CicleGameManager::finish_sequence() {
  show(ParticlesOnFinish, true);
  if (auto* cam = CycleCamera.get()) cam->target = ObjRef();
  co_await engine::wait_seconds(1);
  show(CompletePanel, true);
  if (engine::GameObject* rider = active_rider()) rider->set_active(false);
  co_await engine::wait_seconds(2);
  show(ParticlesOnFinish, false);
}

void CicleGameManager::CrankAnimOn() {
  if (auto* p = Player::instance.get()) p->CrankAnimON();
}

void CicleGameManager::CrankAnimOff() {
  if (auto* p = Player::instance.get()) p->CrankAnimOff();
}

}  // namespace game
