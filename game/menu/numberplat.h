#pragma once
// The player's name on a car model's number plate.
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"
#include "engine/ui/text.h"

namespace game {

class numberplat : public engine::Behaviour {
 public:
  static engine::Ref<numberplat> instance;

  engine::Ref<engine::TextMesh> txt;

  void awake() override;
  // Refreshes the profile editor's name labels (not this plate).
  void nameupdate();

  static void reflect(engine::TypeBuilder<numberplat>& t);
};

}  // namespace game
