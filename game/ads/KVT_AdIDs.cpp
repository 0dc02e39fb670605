/*
 * Gives reflection access to the ad switches by name; being static, a switch changed this way
 * changes for the whole process.
 */
#include "game/ads/KVT_AdIDs.h"

namespace game {

void KVT_AdIDs::reflect(engine::TypeBuilder<KVT_AdIDs>& t) {
  // Scripts find a switch by the quoted string, so that spelling must stay.
  t.static_field("IfUseInetstitial", &KVT_AdIDs::IfUseInetstitial)
      .static_field("IfUseInterinsidegameplay", &KVT_AdIDs::IfUseInterinsidegameplay)
      .static_field("IfUseInterbeforegameplay", &KVT_AdIDs::IfUseInterbeforegameplay)
      .static_field("IfUseSmallBanner", &KVT_AdIDs::IfUseSmallBanner)
      .static_field("IfUseMRec", &KVT_AdIDs::IfUseMRec)
      .static_field("IfMRecUseNewRequest", &KVT_AdIDs::IfMRecUseNewRequest)
      .static_field("IfUseMRecinsidegameplay", &KVT_AdIDs::IfUseMRecinsidegameplay);
}

}  // namespace game
