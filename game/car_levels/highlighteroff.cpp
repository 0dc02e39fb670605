/*
 * An empty behaviour with no fields or operations to reflect.
 */
#include "game/car_levels/highlighteroff.h"

namespace game {

void highlighteroff::reflect(engine::TypeBuilder<highlighteroff>&) {}

}  // namespace game
