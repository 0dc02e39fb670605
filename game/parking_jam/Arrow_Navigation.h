#pragma once
// An arrow that keeps pointing at its target (the way out).
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"

namespace game {

class Arrow_Navigation : public engine::Behaviour {
 public:
  static inline engine::Ref<Arrow_Navigation> instance;
  engine::Ref<engine::GameObject> target;

  void awake() override { instance = engine::Ref<Arrow_Navigation>(this); }
  void late_update() override;

  static void reflect(engine::TypeBuilder<Arrow_Navigation>& t) {
    t.instance("instance", &Arrow_Navigation::instance).field("target", &Arrow_Navigation::target);
  }
};

}  // namespace game
