// AdmobAdsManager::FirebaseEvent: the ad manager's own way of sending an event. Unlike
// the game's events it does not wait for the analytics gate, only for network.
#include <exception>
#include <string>

#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/log/console.h"
#include "game/ads/AdmobAdsManager.h"
#include "platform/analytics/analytics.h"

namespace game {

void AdmobAdsManager::FirebaseEvent(const std::string& eventName) {
  // Static, so it serves whichever world is running.
  engine::World* world = engine::World::current();
  if (!world || world->device().reachability() == engine::Reachability::None) return;
  platform::Analytics* sdk = world->service<platform::Analytics>();
  if (!sdk) return;  // nothing was sent, so no success line either
  try {
    sdk->log_event(eventName);
    engine::console().log("<color=green>Analytics: Successfully Trigger:</color>  " + eventName);
  } catch (const std::exception& e) {
    engine::console().error(std::string("Analytics: Error in Analytics: ") + e.what());
  }
}

}  // namespace game
