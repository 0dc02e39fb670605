/*
 * Runs the same dependency check as FirebaseHandler, but on success sets only its own
 * firebaseInitialized and leaves AdmobAdsManager::Check_Firebase alone. awake publishes the
 * instance, start asks the SDK, and dependencies_checked handles the answer later on the main
 * loop.
 */
#include "game/ads/KVT_FirebaseHandler.h"

#include <string>

#include "engine/core/world.h"
#include "engine/log/console.h"
#include "game/ads/FirebaseHandler.h"

namespace game {

// With several handlers, the last one to wake is the one Instance refers to.
void KVT_FirebaseHandler::awake() { Instance = engine::Ref<KVT_FirebaseHandler>(this); }

void KVT_FirebaseHandler::start() {
  engine::console().set_output_enabled(true);
  engine::Ref<KVT_FirebaseHandler> self(this);
  // Covers only the asking; the answer is handled later, outside this block.
  try {
    analytics_startup::check_dependencies(world(), [self](platform::DependencyStatus s) {
      if (KVT_FirebaseHandler* h = self.get()) h->dependencies_checked(s);
    });
  } catch (...) {
    // After a throw, dependencyStatus and firebaseInitialized stay as they were.
    engine::console().error("E_Firebase_Initialization");
  }
}

void KVT_FirebaseHandler::dependencies_checked(platform::DependencyStatus status) {
  dependencyStatus = status;
  if (status != platform::DependencyStatus::Available) {
    engine::console().warning(std::string(" GG >>Could not resolve all Firebase dependencies: ") +
                              platform::to_string(status));
    return;
  }
  engine::console().log("GG >>Enabling data collection Firebase.");
  if (auto* sdk = world().service<platform::Analytics>()) sdk->set_collection_enabled(true);
  firebaseInitialized = true;
}

void KVT_FirebaseHandler::reflect(engine::TypeBuilder<KVT_FirebaseHandler>& t) {
  t.instance("Instance", &KVT_FirebaseHandler::Instance)
      .field("dependencyStatus", &KVT_FirebaseHandler::dependencyStatus, analytics_startup::status_names())
      .field("firebaseInitialized", &KVT_FirebaseHandler::firebaseInitialized);
}

}  // namespace game
