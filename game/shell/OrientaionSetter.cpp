/*
 * Requests landscape left or portrait each time the component is enabled; changing isLeftOriented
 * while it is enabled takes effect only at the next enabling.
 */
#include "game/shell/OrientaionSetter.h"

#include "engine/core/world.h"
#include "engine/device/device.h"

namespace game {

void OrientaionSetter::on_enable() {
  world().device().set_orientation(isLeftOriented ? engine::ScreenOrientation::LandscapeLeft
                                                  : engine::ScreenOrientation::Portrait);
}

void OrientaionSetter::reflect(engine::TypeBuilder<OrientaionSetter>& t) {
  t.field("isLeftOriented", &OrientaionSetter::isLeftOriented);
}

}  // namespace game
