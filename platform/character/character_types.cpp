/*
 * Publishes the stick, the drag area and the hero to the type registry under string names. Plain
 * tuning goes in as fields bound to members, while readings held behind methods go in as getter
 * and setter pairs.
 */
#include "engine/reflect/registry.h"
#include "platform/character/Joystick.h"
#include "platform/character/ThirdPersonCharacter.h"
#include "platform/character/TouchField.h"
#include "platform/platform_types.h"

namespace platform {

// The walking hero's platform pieces; scripts hold the stick and drag the view by name.
void register_character_types(engine::Registry& r) {
  // The stick takes both axes in one call, so each setter passes the other axis's current reading
  // along with the new value.
  REGISTER_TYPE(r, Joystick)
      .field("handle_range", &Joystick::handle_range)
      .field("dead_zone", &Joystick::dead_zone)
      .property(
          "horizontal", [](const Joystick& j) { return j.horizontal(); },
          [](Joystick& j, float h) { j.set_value(h, j.vertical()); })
      .property(
          "vertical", [](const Joystick& j) { return j.vertical(); },
          [](Joystick& j, float v) { j.set_value(j.horizontal(), v); });
  // The field only offers adding, so the setter adds the difference: writing 10 over a reading of
  // 3 adds 7.
  REGISTER_TYPE(r, TouchField)
      .property(
          "drag_x", [](const TouchField& f) { return f.drag_x(); },
          [](TouchField& f, float dx) { f.add_drag(dx - f.drag_x(), 0); });
  REGISTER_TYPE(r, ThirdPersonCharacter)
      .field("horizontal", &ThirdPersonCharacter::horizontal)
      .field("vertical", &ThirdPersonCharacter::vertical)
      .field("walk_speed", &ThirdPersonCharacter::walk_speed)
      .field("turn_speed", &ThirdPersonCharacter::turn_speed)
      .field("view", &ThirdPersonCharacter::view);
}


}  // namespace platform
