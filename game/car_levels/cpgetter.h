#pragma once
// A checkpoint of the second kind: passing it moves the spawn object to the car, says
// "point saved" for a moment and lights the next checkpoint.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"

namespace game {

class cpgetter : public engine::Behaviour {
 public:
  static inline engine::Ref<cpgetter> inst;  // the last one activated

  engine::Ref<engine::GameObject> NExtcp, thiscp, pointsavedtext, cpsound, dummy;

  void on_enable() override;
  void on_trigger_enter(engine::Collider& other) override;

  static void reflect(engine::TypeBuilder<cpgetter>& t);

 private:
  engine::Routine hide_later();
};

}  // namespace game
