#pragma once
// The console lines and ad events of the four banner formats. Most follow one pattern
// ("GG >> Admob:" + code + ":" + stage + "_H_Ecpm"); the exceptions are the ones our log
// readers already match, and are spelt here as they are.
#include <optional>
#include <string>
#include <string_view>

#include "game/ads/AdTiers.h"

namespace game {

enum class BannerFormat { Small = 0, Adaptive = 1, Smart = 2, Medium = 3 };
enum class BannerStep { LoadRequest, Loaded, NoInventory, ShowCall, WillDisplay, Displayed, Closed, Clicked, Hide };

// By the names QA scripts use: small_banner, adaptive_banner, smart_banner, medium_banner.
std::optional<BannerFormat> banner_format(std::string_view name);

std::string banner_line(BannerFormat format, BannerStep step, int tier);
// The ad event of a step, where the format reports one.
MaybeAdEvent banner_event(BannerFormat format, BannerStep step, int tier);
// Writes the step's line and reports its event.
void banner_step(BannerFormat format, BannerStep step, int tier);

}  // namespace game
