#pragma once
// Loading screen whose bar follows the engine's time scale: Speed x scale / 100 a frame.
#include "game/shell/BackgroundLoader.h"

namespace game {

class Loading : public BackgroundLoader {
 public:
  void Waitloading();
  void on_enable() override;

  static void reflect(engine::TypeBuilder<Loading>& t);

 protected:
  float frame_advance() const override;
};

}  // namespace game
