#include "game/ads/AnalyticsGate.h"

#include <exception>

#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/log/console.h"
#include "game/ads/AdmobAdsManager.h"
#include "platform/analytics/analytics.h"

namespace game {

bool AnalyticsGate::Send(engine::World& world, std::string_view eventName) {
  if (!AdmobAdsManager::Check_Firebase) return false;
  if (world.device().reachability() == engine::Reachability::None) return false;
  platform::Analytics* sdk = world.service<platform::Analytics>();
  if (!sdk) return false;
  // Events are sent in the middle of button handlers and level code: a failing SDK
  // must not cut the rest of that code short.
  try {
    sdk->log_event(std::string(eventName));
  } catch (const std::exception& e) {
    engine::console().error(std::string("Analytics: Error in Analytics: ") + e.what());
    return false;
  }
  return true;
}

void AnalyticsGate::SendFromScript(const std::string& eventName) {
  if (engine::World* w = engine::World::current()) Send(*w, eventName);
}

void AnalyticsGate::reflect(engine::TypeBuilder<AnalyticsGate>& t) {
  t.static_op("Send", &AnalyticsGate::SendFromScript);
}

}  // namespace game
