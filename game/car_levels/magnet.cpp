/*
 * A marker behaviour with no fields or operations to reflect.
 */
#include "game/car_levels/magnet.h"

namespace game {

void magnet::reflect(engine::TypeBuilder<magnet>&) {}

}  // namespace game
