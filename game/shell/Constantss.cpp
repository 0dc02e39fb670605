/*
 * Registers the switches as static fields, so reflection reaches the one process-wide value of
 * each without needing an instance.
 */
#include "game/shell/Constantss.h"

namespace game {

void Constantss::reflect(engine::TypeBuilder<Constantss>& t) {
  t.static_field("adsRemoteConfigStatus", &Constantss::adsRemoteConfigStatus)
      .static_field("isGamePaused", &Constantss::isGamePaused)
      .static_field("isAdPlaying", &Constantss::isAdPlaying)
      .static_field("showInterstitial", &Constantss::showInterstitial);
}

}  // namespace game
