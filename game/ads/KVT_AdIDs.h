#pragma once
// Static switches of the ad set-up. Only the statics matter; the type is a component so
// that reflection (and QA scripts) can reach them by name.
#include "engine/core/component.h"
#include "engine/reflect/registry.h"

namespace game {

class KVT_AdIDs : public engine::Component {
 public:
  static inline bool IfUseInetstitial = true;          // every interstitial set
  static inline bool IfUseInterinsidegameplay = true;  // Set1 and Set2
  static inline bool IfUseInterbeforegameplay = true;  // the static set
  static inline bool IfUseSmallBanner = true;
  static inline bool IfUseMRec = true;
  static inline bool IfMRecUseNewRequest = true;  // destroying the medium banner asks for a new one
  static inline bool IfUseMRecinsidegameplay = true;

  static void reflect(engine::TypeBuilder<KVT_AdIDs>& t);
};

}  // namespace game
