#include "engine/reflect/registry.h"
#include "game/car_levels/GamePlayUI.h"
#include "game/car_levels/car_level_registration.h"
#include "game/car_levels/player_Car.h"
#include "game/game_types.h"
#include "game/parking_jam/ThirdPersonInput.h"
#include "platform/character/Joystick.h"
#include "platform/character/ThirdPersonCharacter.h"
#include "platform/character/TouchField.h"

namespace game {

namespace {

template <class T>
engine::TypeBuilder<T> builder(engine::Registry& r, const char* name) {
  return engine::TypeBuilder<T>(r.add<T>(name));
}

// The walking hero's platform pieces; scripts hold the stick and drag the view by name.
void register_character_types(engine::Registry& r) {
  using platform::Joystick;
  builder<Joystick>(r, "Joystick")
      .field("handle_range", &Joystick::handle_range)
      .field("dead_zone", &Joystick::dead_zone)
      .property(
          "horizontal", [](const Joystick& j) { return j.horizontal(); },
          [](Joystick& j, float h) { j.set_value(h, j.vertical()); })
      .property(
          "vertical", [](const Joystick& j) { return j.vertical(); },
          [](Joystick& j, float v) { j.set_value(j.horizontal(), v); });
  builder<platform::TouchField>(r, "TouchField")
      .property(
          "drag_x", [](const platform::TouchField& f) { return f.drag_x(); },
          [](platform::TouchField& f, float dx) { f.add_drag(dx - f.drag_x(), 0); });
  using platform::ThirdPersonCharacter;
  builder<ThirdPersonCharacter>(r, "ThirdPersonCharacter")
      .field("horizontal", &ThirdPersonCharacter::horizontal)
      .field("vertical", &ThirdPersonCharacter::vertical)
      .field("walk_speed", &ThirdPersonCharacter::walk_speed)
      .field("turn_speed", &ThirdPersonCharacter::turn_speed)
      .field("view", &ThirdPersonCharacter::view);
}

}  // namespace

void register_car_level_types(engine::Registry& r) {
  register_vehicle_types(r);
  r.add<GamePlayUI>("GamePlayUI");
  r.add<player_Car>("player_Car");
  r.add<ThirdPersonInput>("ThirdPersonInput");
  register_character_types(r);
  register_track_types(r);
  register_score_types(r);
  register_fail_types(r);
  register_intro_types(r);
}

}  // namespace game
