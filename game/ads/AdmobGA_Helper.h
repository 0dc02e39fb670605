#pragma once
// The ad-event hook. The manager reports a value of AdmobGAEvents at every step of an
// advert's life; only the two offline values leave a trace (a console line). None of
// them reaches the analytics SDK.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/reflect/registry.h"
#include "game/ads/AdmobGAEvents.h"

namespace game {

class AdmobGA_Helper : public engine::Component {
 public:
  static void GA_Log(AdmobGAEvents event);
  // An event sink by name that keeps nothing.
  static void LogGAEvent(const std::string& text);

  // Sees every value GA_Log receives, silent ones included, so tests can follow the
  // manager's steps. Empty in the game.
  static inline std::function<void(AdmobGAEvents)> observer;

  static void reflect(engine::TypeBuilder<AdmobGA_Helper>& t);
};

}  // namespace game
