#include "game/bicycle_levels/Player.h"

#include "engine/log/console.h"
#include "engine/physics/collider.h"
#include "game/menu/GameMenu.h"
#include "platform/bicycle/BicycleController.h"

namespace game {

engine::Ref<Player> Player::instance;

void Player::awake() { instance = engine::Ref<Player>(this); }

void Player::on_destroy() {
  if (instance.get() == this) instance.reset();
}

void Player::start() {
  engine::Animator* crank = CrankAnim.get();
  if (!crank) return;
  if (IsInMainMenu) crank->set_bool("IsMoving", true);
  crank->speed = 0;
}

void Player::update() {
  if (!IsCycleMoving) return;
  // In a level the pace comes from the level controller's active rider, which joins
  // with the bicycle levels; only the menu's demonstration ride pedals for now.
  if (!IsInMainMenu) return;
  platform::BicycleController* bike = ridden_bicycle();
  if (!bike) return;
  speed = bike->speed_ratio();
  if (engine::Animator* crank = CrankAnim.get()) crank->speed = speed;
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
  if (IsInMainMenu) {
    if (GameMenu* menu = GameMenu::inst.get())
      if (platform::BicycleController* bike = menu->Cycle.get()) return bike;
  }
  // Without a menu that names its bicycle, the rider pedals the bicycle it sits on.
  return game_object().get_component_in_parent<platform::BicycleController>();
}

void Player::on_trigger_enter(engine::Collider& other) {
  if (other.game_object().compare_tag("FinishMM")) {
    reset_menu_cycle();
    return;
  }
  // The level markers and pick-ups ("FreeStyleAnimObj", "lifeheart", "coin", "star",
  // "checkpoint", "Finish") are handled here once the bicycle levels are in.
}

void Player::reset_menu_cycle() {
  GameMenu* menu = GameMenu::inst.get();
  if (!menu) {
    engine::console().warning("Player: no main menu to send the cyclist back to its start");
    return;
  }
  menu->ResetCyclePos();
}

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
