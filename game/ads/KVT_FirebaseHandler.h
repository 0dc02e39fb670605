#pragma once
// A second analytics starter: switches collection on when the SDK is usable, but does
// not open the analytics gate; only FirebaseHandler does.
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"
#include "platform/analytics/analytics.h"

namespace game {

class KVT_FirebaseHandler : public engine::Behaviour {
 public:
  static inline engine::Ref<KVT_FirebaseHandler> Instance;

  platform::DependencyStatus dependencyStatus = platform::DependencyStatus::UnavailableOther;
  bool firebaseInitialized = false;

  void awake() override;
  void start() override;

  static void reflect(engine::TypeBuilder<KVT_FirebaseHandler>& t);

 protected:
  // The SDK's answer, on the main loop.
  virtual void dependencies_checked(platform::DependencyStatus status);
};

}  // namespace game
