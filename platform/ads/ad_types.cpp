/*
 * Joins an error's fields into one line, by default "Code: 3, Message: No fill., Domain:
 * com.ads.sdk".
 */
#include "platform/ads/ad_types.h"

namespace platform {

std::string AdError::to_string() const {
  return "Code: " + std::to_string(code) + ", Message: " + message + ", Domain: " + domain;
}

}  // namespace platform
