#include "game/parking_jam/GateControl.h"

#include "engine/core/game_object.h"
#include "engine/math/quat.h"
#include "engine/physics/collider.h"
#include "game/parking_jam/GameManager.h"

namespace game {
namespace {

constexpr float kDownDelay = 2;
constexpr float kRaisedAngle = 80;  // degrees the arm swings up about its hinge

}  // namespace

void GateControl::on_trigger_enter(engine::Collider& other) {
  engine::GameObject& car = other.game_object();
  if (!car.compare_tag("Player")) return;
  if (!Up) {
    if (auto* a = GateAnim.get()) a->set_trigger("Up");
    Up = true;
  }
  if (GameManager* gm = GameManager::instance.get()) gm->HappyReaction(car);
}

void GateControl::on_trigger_exit(engine::Collider& other) {
  if (other.game_object().compare_tag("Player")) invoke("GateDown", kDownDelay);
}

void GateControl::GateDown() {
  if (auto* a = GateAnim.get()) a->set_trigger("Down");
  Up = false;
}

// The arm is the animator's object: it shows the barrier's state in the window.
void GateControl::update() {
  if (auto* a = GateAnim.get()) a->transform().set_local_rotation(engine::Quat::euler(0, 0, Up ? kRaisedAngle : 0));
}

void GateControl::reflect(engine::TypeBuilder<GateControl>& t) {
  t.field("GateAnim", &GateControl::GateAnim).field("Up", &GateControl::Up).op("GateDown", &GateControl::GateDown);
}

}  // namespace game
