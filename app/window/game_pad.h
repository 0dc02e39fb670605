#pragma once
// Game controllers through SDL's controller mapping: the left stick or the pad's arrows
// steer, the right trigger is the gas and the left one the brake, A the nitro, B the
// handbrake, Y the reset, Start pauses (the same as Escape).
#include <SDL2/SDL.h>

#include <vector>

#include "app/view/drive_keys.h"
#include "app/view/pad_drive.h"
#include "engine/core/world.h"

namespace app::window {

class GamePad {
 public:
  explicit GamePad(view::DriveKeys& keys) : keys_(keys) {}
  ~GamePad();
  GamePad(const GamePad&) = delete;
  GamePad& operator=(const GamePad&) = delete;

  // True when the event was a controller's (and has been handled).
  bool handle(engine::World& world, const SDL_Event& e);

 private:
  void apply(engine::World& world);

  view::DriveKeys& keys_;
  std::vector<SDL_GameController*> open_;
  view::PadAxes axes_;
  view::PadHold held_;
};

}  // namespace app::window
