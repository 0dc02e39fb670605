/*
 * Passes an event to the observer first, then writes a console line for the two offline values; a
 * script's event number is cast and takes the same path.
 */
#include "game/ads/AdmobGA_Helper.h"

#include <cstdint>

#include "engine/log/console.h"

namespace game {

void AdmobGA_Helper::GA_Log(AdmobGAEvents event) {
  // Calling an empty std::function throws, so it is tested first.
  if (observer) observer(event);
  switch (event) {
    case AdmobGAEvents::InterstialOffline: engine::console().log("GG >> Admob_iad_ShowCall_Offline"); break;
    case AdmobGAEvents::StaticInterstialOffline: engine::console().log("GG >> Admob_iadStatic_ShowCall_Offline"); break;
    default: break;
  }
}

void AdmobGA_Helper::LogGAEvent(const std::string&) {}

void AdmobGA_Helper::reflect(engine::TypeBuilder<AdmobGA_Helper>& t) {
  // Scripts pass the event by number.
  t.static_op("GA_Log", +[](std::int32_t event) { GA_Log(static_cast<AdmobGAEvents>(event)); })
      .static_op("LogGAEvent", +[](std::string text) { LogGAEvent(text); });
}

}  // namespace game
