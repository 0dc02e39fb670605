#pragma once
// Beyond the exit of a parking-jam level: the street the cars leave into, with its
// traffic, and the exit road's furniture.
//
//   Street            the road across the end of the exit road
//     Bus             drives along the street once each time a car leaves (ResetPath)
//     Taxi            drives up the street to its stand at the start (AlControl)
//     TaxiStand       where the taxi stops
//   ExitCrossing      a trigger on the exit road: sends the bus off again (ResetPath)
//                     and sounds the exit's chime (CallEvent)
//   ExitChime         the chime's audio source
//   ExitArrow         hovers over the lane's exit point, pointing the way out
//                     (Arrow_Navigation, its target the exit's destroyer)
#include "content/jam/jam_geometry.h"
#include "engine/core/game_object.h"

namespace content::jam {

void add_street(engine::GameObject& root, const JamLevel& l, const Lane& lane, engine::GameObject& exit);

}  // namespace content::jam
