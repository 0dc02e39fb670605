#pragma once
// Which unit id of an id record serves a format and price tier, by the format names the
// QA scripts use (`ads fill`, `expect ad`).
#include <string>
#include <string_view>

#include "game/ads/AdmobId.h"

namespace game {

// format: interstitial, interstitial_set2, static_interstitial, video, rewarded,
// rewarded_interstitial, small_banner, adaptive_banner, smart_banner, medium_banner,
// app_open. tier: 0 High, 1 Medium, 2 Low. Anything else gives the empty text.
std::string unit_id_for(const AdmobId& ids, std::string_view format, int tier);

}  // namespace game
