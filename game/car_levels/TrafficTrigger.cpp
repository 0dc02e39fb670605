/*
 * Registers nothing, because the class has no fields or operations.
 */
#include "game/car_levels/TrafficTrigger.h"

namespace game {

void TrafficTrigger::reflect(engine::TypeBuilder<TrafficTrigger>&) {}

}  // namespace game
