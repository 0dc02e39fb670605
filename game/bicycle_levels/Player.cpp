/*
 * Turns the bicycle's trigger and collision contacts into game effects and keeps the crank
 * animation in step with its speed. Each frame, once CrankAnimON has set IsCycleMoving, update
 * asks ridden_bicycle for a bicycle and copies its speed ratio into the animator. on_trigger_enter
 * picks a handler by tag; the handlers write coins and stars to the progress store, and hearts to
 * the level controller. That controller, the menu and the car UI are reached through static
 * references that may be empty, so each is tested before use. A stunt runs on past its trigger in
 * a routine that undoes its changes.
 */
#include "game/bicycle_levels/Player.h"

#include "engine/core/world.h"
#include "engine/log/console.h"
#include "engine/math/saturate.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/registry.h"
#include "engine/store/prefs_store.h"
#include "game/bicycle_levels/CicleGameManager.h"
#include "game/car_levels/GamePlayUI.h"
#include "game/car_levels/car_run_util.h"
#include "game/menu/GameMenu.h"
#include "platform/bicycle/BicycleController.h"
#include "platform/vehicle/VehicleController.h"

namespace game {

engine::Ref<Player> Player::instance;

void Player::awake() { instance = engine::Ref<Player>(this); }

void Player::on_destroy() {
  // Clears the reference only while it still points here, so a rider that has since registered
  // itself in awake stays reachable.
  if (instance.get() == this) instance.reset();
}

void Player::start() {
  engine::Animator* crank = CrankAnim.get();
  if (!crank) return;
  // The menu rider enters the moving state at once but is held at speed 0; update raises the speed
  // only after IsCycleMoving becomes true.
  if (IsInMainMenu) crank->set_bool("IsMoving", true);
  crank->speed = 0;
}

void Player::update() {
  // While the bicycle is not moving, speed keeps its last value and the animator is left as
  // CrankAnimOff set it.
  if (!IsCycleMoving) return;
  platform::BicycleController* bike = ridden_bicycle();
  if (!bike) return;
  speed = bike->speed_ratio();
  // In a level the legs turn half as fast again as the ratio: 0.5 plays at 0.75, while in the menu
  // it plays at 0.5.
  if (engine::Animator* crank = CrankAnim.get()) crank->speed = IsInMainMenu ? speed : speed * 1.5f;
}

void Player::CrankAnimON() {
  if (engine::Animator* crank = CrankAnim.get()) crank->set_bool("IsMoving", true);
  IsCycleMoving = true;
}

void Player::CrankAnimOff() {
  if (engine::Animator* crank = CrankAnim.get()) {
    crank->set_bool("IsMoving", false);
    crank->speed = 0;
  }
  IsCycleMoving = false;
}

platform::BicycleController* Player::ridden_bicycle() const {
  // A missing menu, or one without a bicycle, falls through to the parent search at the end
  // instead of returning nullptr here.
  if (IsInMainMenu) {
    if (GameMenu* menu = GameMenu::inst.get())
      if (platform::BicycleController* bike = menu->Cycle.get()) return bike;
  }
  // In a level, the level controller's active rider.
  if (!IsInMainMenu)
    if (CicleGameManager* m = CicleGameManager::instance.get())
      if (platform::BicycleController* bike = m->active_bicycle()) return bike;
  // Otherwise the bicycle it sits on.
  return game_object().get_component_in_parent<platform::BicycleController>();
}

// The tags are tested in a fixed order, and every one that matches acts.
void Player::on_trigger_enter(engine::Collider& other) {
  engine::GameObject& o = other.game_object();
  const std::string& tag = o.tag();
  if (tag == "FinishMM") reset_menu_cycle();
  if (tag == "FreeStyleAnimObj") free_style();
  if (tag == "lifeheart") heart(o);
  if (tag == "coin") coin(o);
  if (tag == "star") star(o);
  if (tag == "checkpoint") checkpoint(o);
  if (tag == "Finish") finish(o);
}

void Player::show_free_style_model(bool on) {
  // The index is a reflected field and the list may be empty, so both bounds are checked; with
  // three models only 0 to 2 pass, anything else does nothing.
  if (AnimPlayerIndex < 0 || static_cast<std::size_t>(AnimPlayerIndex) >= FreeStyleAnimPlayer.size()) return;
  car_run::show(FreeStyleAnimPlayer[static_cast<std::size_t>(AnimPlayerIndex)], on);
}

void Player::free_style() {
  car_run::show(Cyclist, false);
  // A second marker during a stunt ends the first model, so only one ever shows.
  show_free_style_model(false);
  // The upper bound is exclusive, so three models give 0, 1 or 2. An empty list leaves the index
  // alone, and the bounds check then makes the next call do nothing.
  if (!FreeStyleAnimPlayer.empty())
    AnimPlayerIndex = world().random().range_exclusive(0, static_cast<int>(FreeStyleAnimPlayer.size()));
  show_free_style_model(true);
  CicleGameManager* m = CicleGameManager::instance.get();
  if (m) car_run::show(m->CutSceneCamera, false);
  // Set before the routine starts, since its wait is counted in game time.
  world().time().set_time_scale(kStuntTimeScale);
  start_routine(free_style_end());
}

engine::Routine Player::free_style_end() {
  // Two game seconds at a time scale of 0.4 last 2 / 0.4 = 5 real seconds.
  co_await engine::wait_seconds(kStuntSeconds);
  world().time().set_time_scale(1);
  car_run::show(Cyclist, true);
  show_free_style_model(false);
  // The controller is looked up again rather than kept across the wait, because the level may have
  // changed meanwhile.
  if (CicleGameManager* m = CicleGameManager::instance.get()) car_run::show(m->CutSceneCamera, true);
}

void Player::heart(engine::GameObject& o) {
  o.set_active(false);
  CicleGameManager* m = CicleGameManager::instance.get();
  if (!m) return;
  // The saturating add stops at the largest integer instead of wrapping to a negative number of
  // lives.
  m->lifes_int = engine::saturating_add(m->lifes_int, 1);
  if (auto* t = m->lives_txt.get()) t->set_text(std::to_string(m->lifes_int));
  // The heart pictures belong to a car level's controller; a bicycle level shows its
  // hearts on its own lives display.
  if (GamePlayUI* g = GamePlayUI::inst.get()) {
    // Only the picture for the new count is switched on: going from 0 to 1 shows heart1, from 1 to
    // 2 shows heart2, and a third life changes no picture.
    if (m->lifes_int == 1) car_run::show(g->heart1, true);
    if (m->lifes_int == 2) car_run::show(g->heart2, true);
  }
}

void Player::coin(engine::GameObject& o) {
  if (CoinEffect) world().instantiate(*CoinEffect, o.transform().position(), engine::Quat::identity());
  CicleGameManager* m = CicleGameManager::instance.get();
  if (m)
    if (auto* s = m->coinsound.get()) s->play();
  auto& prefs = world().prefs();
  // Each coin is worth 10 and is banked even without a level controller. The store is written
  // before cointextupdate, so the new total is already there when that runs.
  prefs.set_int("coins", engine::saturating_add(prefs.get_int("coins"), 10));
  if (m) m->cointextupdate();
  o.set_active(false);
}

void Player::star(engine::GameObject& o) {
  o.set_active(false);
  CicleGameManager* m = CicleGameManager::instance.get();
  if (m)
    if (auto* s = m->starsound.get()) s->play();
  auto& prefs = world().prefs();
  // The count lives in the progress store, so it is raised with or without a controller; only the
  // sound and pictures need one.
  const std::int32_t n = engine::saturating_add(prefs.get_int("star"), 1);
  prefs.set_int("star", n);
  if (!m) return;
  // Each star switches on its own pair of objects, and counts above 3 show nothing new.
  if (n == 1) car_run::show(m->startani1, true), car_run::show(m->startanicom1, true);
  if (n == 2) car_run::show(m->startani2, true), car_run::show(m->startanicom2, true);
  if (n == 3) car_run::show(m->startani3, true), car_run::show(m->startanicom3, true);
}

void Player::checkpoint(engine::GameObject& o) {
  CicleGameManager* m = CicleGameManager::instance.get();
  if (m) {
    if (auto* s = m->CheckPointS.get()) s->play();
    // The dummy takes over the marker's position and rotation, so both the place and the heading
    // of the last checkpoint are kept.
    if (engine::GameObject* d = m->dummy.get())
      d->transform().set_position_and_rotation(o.transform().position(), o.transform().rotation());
  }
  o.set_active(false);
}

void Player::finish(engine::GameObject& o) {
  if (CicleGameManager* m = CicleGameManager::instance.get()) m->FinishLevel();
  const std::int32_t mode = world().prefs().get_int("modeset");
  // Modes other than 1 and 2 end here, after FinishLevel; the steps below belong to those two
  // modes.
  if (mode != 1 && mode != 2) return;
  car_run::complete_level(world());
  // With its box disabled the finish marker can't start this sequence again through that collider.
  if (auto* box = o.get_component<engine::BoxCollider>()) box->set_enabled(false);
  if (GamePlayUI* g = GamePlayUI::inst.get()) g->cartransformer();
  if (mode != 1) return;
  if (auto* car = get_component<platform::VehicleController>()) {
    // Holds the car at the finish: gas cut, handbrake full on, foot brake released and steering at
    // full lock.
    car->handbrakeInput = 1;
    car->brakeInput = 0;
    car->steerInput = 1;
    car->cutGas = true;
  }
}

// Loose props fly off the bicycle's nose.
void Player::on_collision_enter(const engine::Collision& c) {
  engine::GameObject* o = c.game_object;
  // Scenery without a rigidbody can't be pushed, so it is dropped before the tags are compared.
  if (!o || !c.rigidbody) return;
  if (!o->compare_tag("Football") && !o->compare_tag("Bottle") && !o->compare_tag("Barrel")) return;
  // VelocityChange ignores mass, so a barrel gains as much speed as a bottle. With a step of 0.02
  // s the gain is 5000 * 0.02 = 100 units per second.
  c.rigidbody->add_force(transform().forward() * 5000 * world().time().delta_time(), engine::ForceMode::VelocityChange);
  engine::console().log("FootBallHit");
}

void Player::reset_menu_cycle() {
  GameMenu* menu = GameMenu::inst.get();
  if (!menu) {
    engine::console().warning("Player: no main menu to send the cyclist back to its start");
    return;
  }
  menu->ResetCyclePos();
}

// The strings are the names by which fields and operations are found from outside, so renaming a
// member here means keeping its string or updating whatever refers to it.
void Player::reflect(engine::TypeBuilder<Player>& t) {
  t.instance("instance", &Player::instance);
  t.field("CrankAnim", &Player::CrankAnim);
  t.field("IsCycleMoving", &Player::IsCycleMoving);
  t.field("speed", &Player::speed);
  t.field("Cyclist", &Player::Cyclist);
  t.field("FreeStyleAnimPlayer", &Player::FreeStyleAnimPlayer);
  t.field("AnimPlayerIndex", &Player::AnimPlayerIndex);
  t.field("CoinEffect", &Player::CoinEffect);
  t.field("IsInMainMenu", &Player::IsInMainMenu);
  t.op("CrankAnimON", &Player::CrankAnimON);
  t.op("CrankAnimOff", &Player::CrankAnimOff);
}

}  // namespace game
