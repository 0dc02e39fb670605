#pragma once
// The rider: pedals at a pace that follows the bicycle's speed and reacts to the
// markers the bicycle rides into. In the main menu it rides the demonstration bicycle
// and sends it back to its start at the menu's finish marker ("FinishMM"); its level
// duties (stunts, props, pick-ups, checkpoints, the finish) join with the bicycle
// levels.
#include <cstdint>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/template.h"

namespace platform {
class BicycleController;
}

namespace game {

class Player : public engine::Behaviour {
 public:
  static engine::Ref<Player> instance;

  engine::Ref<engine::Animator> CrankAnim;
  bool IsCycleMoving = false;
  float speed = 0;  // last speed ratio: bicycle speed / its forward speed limit
  engine::Ref<engine::GameObject> Cyclist;
  std::vector<engine::Ref<engine::GameObject>> FreeStyleAnimPlayer;
  std::int32_t AnimPlayerIndex = 0;
  engine::TemplatePtr CoinEffect;  // may be empty
  bool IsInMainMenu = false;

  void CrankAnimON();
  void CrankAnimOff();

  void awake() override;
  void start() override;
  void update() override;
  void on_destroy() override;
  void on_trigger_enter(engine::Collider& other) override;

  // The bicycle whose speed the pedalling follows: in the main menu the menu's
  // demonstration bicycle, else the one this rider sits on. nullptr when there is none.
  platform::BicycleController* ridden_bicycle() const;

  static void reflect(engine::TypeBuilder<Player>& t);

 protected:
  // Asks the main menu to put its cyclist back at the start (the menu's ResetCyclePos).
  virtual void reset_menu_cycle();
};

}  // namespace game
