#pragma once
// Loading screen whose bar moves by Speed every frame, whatever the time scale.
#include "game/shell/BackgroundLoader.h"

namespace game {

class LoadingGP : public BackgroundLoader {
 public:
  void Waitloading();
  void on_enable() override;

  static void reflect(engine::TypeBuilder<LoadingGP>& t);

 protected:
  float frame_advance() const override { return Speed; }
};

}  // namespace game
