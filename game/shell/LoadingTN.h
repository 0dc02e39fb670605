#pragma once
// Loading screen whose bar moves by Speed divided by the last frame's game time.
#include "game/shell/BackgroundLoader.h"

namespace game {

class LoadingTN : public BackgroundLoader {
 public:
  void on_enable() override;

  static void reflect(engine::TypeBuilder<LoadingTN>& t);

 protected:
  float frame_advance() const override;
};

}  // namespace game
