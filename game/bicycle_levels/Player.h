#pragma once
// The rider: pedals at a pace that follows the bicycle's speed and reacts to the
// markers the bicycle rides into: free-style stunts in slow motion, loose props kicked
// away, hearts, coins, stars, checkpoints and the finish. In the main menu it rides the
// demonstration bicycle and sends it back to its start at the menu's finish marker
// ("FinishMM"). It sits on the bicycle's object, so the bicycle's contacts reach it.
#include <cstdint>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/physics/physics_types.h"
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
  void on_collision_enter(const engine::Collision& c) override;

  // The bicycle whose speed the pedalling follows: in the main menu the menu's
  // demonstration bicycle, else the one this rider sits on. nullptr when there is none.
  platform::BicycleController* ridden_bicycle() const;

  static void reflect(engine::TypeBuilder<Player>& t);

  // The free-style stunt's slow motion and how long it lasts, in game time.
  static constexpr float kStuntTimeScale = 0.4f;
  static constexpr float kStuntSeconds = 2;

 protected:
  // Asks the main menu to put its cyclist back at the start (the menu's ResetCyclePos).
  virtual void reset_menu_cycle();

 private:
  void free_style();
  engine::Routine free_style_end();
  void heart(engine::GameObject& o);
  void coin(engine::GameObject& o);
  void star(engine::GameObject& o);
  void checkpoint(engine::GameObject& o);
  void finish(engine::GameObject& o);
  void show_free_style_model(bool on);
};

}  // namespace game
