#pragma once
// Starts the analytics SDK when its object starts and, once the SDK reports itself
// usable, opens the analytics gate (AdmobAdsManager::Check_Firebase) for the rest of
// the run. A failed check leaves the gate closed.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/reflect/registry.h"
#include "platform/analytics/analytics.h"

namespace engine {
class World;
}

namespace game {

class FirebaseHandler : public engine::Behaviour {
 public:
  // Unknown until the SDK answers.
  platform::DependencyStatus dependencyStatus = platform::DependencyStatus::UnavailableOther;
  bool firebaseInitialized = false;

  void start() override;

  static void reflect(engine::TypeBuilder<FirebaseHandler>& t);

 protected:
  // The SDK's answer, on the main loop.
  virtual void dependencies_checked(platform::DependencyStatus status);
};

namespace analytics_startup {

// Asks the SDK's dependency check. The SDK answers on its own thread; the answer is
// handed to the main loop and `on_main_loop` runs there. False when no SDK is installed.
bool check_dependencies(engine::World& world, std::function<void(platform::DependencyStatus)> on_main_loop);

// The enumeration's names for reflection, so scripts and the inspector read "Available".
std::vector<std::pair<std::string, int>> status_names();

}  // namespace analytics_startup

}  // namespace game
