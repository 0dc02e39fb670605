#pragma once
// A second set of four rating sliders, moved up and down together.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"
#include "engine/ui/slider.h"

namespace game {

class vchlstats : public engine::Behaviour {
 public:
  static inline engine::Ref<vchlstats> instance;
  std::vector<engine::Ref<engine::Slider>> sl;

  void awake() override;
  void increase();
  void decrese();
  void reset();

  static void reflect(engine::TypeBuilder<vchlstats>& t);

 private:
  void add(float step);
};

}  // namespace game
