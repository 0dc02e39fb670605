/*
 * Turns SDL controller events into the driving holds the keyboard also uses. Stick, triggers and
 * arrows are gathered in axes_, from which apply works out the holds and passes on what changed.
 * The A and B buttons set their keys directly, while Y and Start act at once on the world. The
 * axes are shared by all open controllers.
 */
#include "app/window/game_pad.h"

#include <algorithm>

#include "app/view/back_key.h"
#include "engine/log/console.h"

namespace app::window {

GamePad::~GamePad() {
  for (SDL_GameController* c : open_) SDL_GameControllerClose(c);
}

bool GamePad::handle(engine::World& world, const SDL_Event& e) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // For an added device `which` is a device index; for a removed one it is an instance id,
      // hence the different lookups. A controller that fails to open is left out, but the event
      // still counts as handled.
      if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) {
        open_.push_back(c);
        engine::console().log(std::string("Game controller connected: ") + SDL_GameControllerName(c));
      }
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (SDL_GameController* c = SDL_GameControllerFromInstanceID(e.cdevice.which)) {
        // Taken off the list before closing, so the destructor does not close it a second time.
        open_.erase(std::remove(open_.begin(), open_.end(), c), open_.end());
        SDL_GameControllerClose(c);
      }
      // Whatever it held is let go, as when the window loses focus.
      axes_ = {};
      apply(world);
      return true;
    case SDL_CONTROLLERAXISMOTION: {
      // The raw range is -32768 to 32767, so full left comes out just below -1 and is clamped.
      const float v = std::clamp(static_cast<float>(e.caxis.value) / 32767.f, -1.f, 1.f);
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) axes_.stick_x = v;
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT) axes_.left_trigger = v;
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) axes_.right_trigger = v;
      apply(world);
      return true;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
      switch (e.cbutton.button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: axes_.dpad_left = down; apply(world); break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: axes_.dpad_right = down; apply(world); break;
        case SDL_CONTROLLER_BUTTON_A: keys_.set(world, view::DriveKey::Nitro, down); break;
        case SDL_CONTROLLER_BUTTON_B: keys_.set(world, view::DriveKey::Handbrake, down); break;
        // Acts on the press only; the release would otherwise trigger it again.
        case SDL_CONTROLLER_BUTTON_Y: if (down) view::press_reset(world); break;
        case SDL_CONTROLLER_BUTTON_START: if (down) view::press_back(world); break;
        default: break;
      }
      return true;
    }
    default:
      return false;
  }
}

void GamePad::apply(engine::World& world) {
  const view::PadHold h = view::pad_hold(axes_);
  // Only changes go on, so the keyboard's holds are left as they are.
  if (h.gas != held_.gas) keys_.set(world, view::DriveKey::Gas, h.gas);
  if (h.brake != held_.brake) keys_.set(world, view::DriveKey::Brake, h.brake);
  if (h.left != held_.left) keys_.set(world, view::DriveKey::Left, h.left);
  if (h.right != held_.right) keys_.set(world, view::DriveKey::Right, h.right);
  // Stored after the comparisons, which need the previous hold to find what changed.
  held_ = h;
}

}  // namespace app::window
