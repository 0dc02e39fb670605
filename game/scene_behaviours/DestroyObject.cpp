#include "game/scene_behaviours/DestroyObject.h"

#include "engine/anim/animation.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace game {

void DestroyObject::start() {
  if (auto* anim = game_object().get_component<engine::Animation>()) {
    // A clip list without the death clip just skips the animation; the body still goes.
    if (auto* died = anim->clip("deer_died")) {
      died->speed = animationSpeed;
      anim->play("deer_died");
    }
  }
  world().destroy(game_object(), 5.f);
}

void DestroyObject::reflect(engine::TypeBuilder<DestroyObject>& t) {
  t.field("animationSpeed", &DestroyObject::animationSpeed);
}

}  // namespace game
