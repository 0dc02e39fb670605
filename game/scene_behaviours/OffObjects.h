#pragma once
// Hides a list of objects whenever its own object is shown.
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/behaviour.h"
#include "engine/reflect/registry.h"

namespace game {

class OffObjects : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> objects;

  void on_enable() override;

  static void reflect(engine::TypeBuilder<OffObjects>& t);
};

}  // namespace game
