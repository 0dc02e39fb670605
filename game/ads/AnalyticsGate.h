#pragma once
// The one way game events reach the analytics SDK. An event is sent only once the
// analytics start-up has opened the gate (AdmobAdsManager::Check_Firebase) and the
// phone has some network; otherwise it is dropped on the spot, never queued.
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/reflect/registry.h"

namespace engine {
class World;
}

namespace game {

// A component only so that QA scripts can call the gate by name; nothing places it.
class AnalyticsGate : public engine::Component {
 public:
  // Main loop only. True when the event went to the SDK.
  static bool Send(engine::World& world, std::string_view eventName);

  static void reflect(engine::TypeBuilder<AnalyticsGate>& t);

 private:
  // `call AnalyticsGate.Send NAME` from a script: the gate of the running world.
  static void SendFromScript(const std::string& eventName);
};

}  // namespace game
