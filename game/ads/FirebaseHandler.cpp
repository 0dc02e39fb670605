/*
 * Runs the SDK's dependency check and acts on its answer back on the main loop. start hands a
 * callback to check_dependencies, which wraps it in a post to the world; dependencies_checked then
 * records the status and, if the SDK is usable, turns on collection and opens the gate.
 */
#include "game/ads/FirebaseHandler.h"

#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/log/console.h"
#include "game/ads/AdmobAdsManager.h"

namespace game {

namespace analytics_startup {

bool check_dependencies(engine::World& world, std::function<void(platform::DependencyStatus)> on_main_loop) {
  platform::Analytics* sdk = world.service<platform::Analytics>();
  // Without an SDK the callback never runs, so the caller keeps its initial status.
  if (!sdk) return false;
  // Captured as a plain pointer: the world must still exist when the SDK answers.
  engine::World* w = &world;
  sdk->check_and_fix_dependencies([w, then = std::move(on_main_loop)](platform::DependencyStatus s) {
    // The gate flag and every component are main-loop only: never touch them here.
    w->post([then, s] { then(s); });
  });
  return true;
}

std::vector<std::pair<std::string, int>> status_names() {
  std::vector<std::pair<std::string, int>> names;
  // Relies on the values running from 0 without gaps up to UnavailableOther; one added after it
  // would get no name.
  for (int i = 0; i <= static_cast<int>(platform::DependencyStatus::UnavailableOther); ++i)
    names.emplace_back(platform::to_string(static_cast<platform::DependencyStatus>(i)), i);
  return names;
}

}  // namespace analytics_startup

void FirebaseHandler::start() {
  // The scene may be left before the SDK answers; the answer then finds no handler.
  engine::Ref<FirebaseHandler> self(this);
  analytics_startup::check_dependencies(world(), [self](platform::DependencyStatus s) {
    if (FirebaseHandler* h = self.get()) h->dependencies_checked(s);
  });
}

void FirebaseHandler::dependencies_checked(platform::DependencyStatus status) {
  // Stored before the test, so a failed status can be read too.
  dependencyStatus = status;
  if (status != platform::DependencyStatus::Available) {
    engine::console().warning(std::string("Could not resolve all Firebase dependencies: ") +
                              platform::to_string(status));
    return;
  }
  engine::console().log("Enabling data collection.");
  if (auto* sdk = world().service<platform::Analytics>()) sdk->set_collection_enabled(true);
  firebaseInitialized = true;
  // The flag is static and stays set after this handler is gone.
  AdmobAdsManager::Check_Firebase = true;
}

void FirebaseHandler::reflect(engine::TypeBuilder<FirebaseHandler>& t) {
  t.field("dependencyStatus", &FirebaseHandler::dependencyStatus, analytics_startup::status_names())
      .field("firebaseInitialized", &FirebaseHandler::firebaseInitialized);
}

}  // namespace game
