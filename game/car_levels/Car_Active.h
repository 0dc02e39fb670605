#pragma once
// A decoration spot by the track: shows one of its five cars, picked at random.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"

namespace game {

class Car_Active : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> car1, car2, car3, car4, car5;

  void awake() override;

  static void reflect(engine::TypeBuilder<Car_Active>& t);
};

}  // namespace game
