#pragma once
// Process-wide switches shared with the ad manager. Only the statics matter; the type
// is a component so that reflection (and QA scripts) can reach them by name.
#include <string>

#include "engine/core/component.h"
#include "engine/reflect/registry.h"

namespace game {

class Constantss : public engine::Component {
 public:
  static inline std::string adsRemoteConfigStatus = "1";
  static inline bool isGamePaused = false;
  static inline bool isAdPlaying = false;
  static inline bool showInterstitial = true;

  static void reflect(engine::TypeBuilder<Constantss>& t);
};

}  // namespace game
