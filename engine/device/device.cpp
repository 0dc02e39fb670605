/*
 * Records each address first, so it counts even without a handler.
 */
#include "engine/device/device.h"

namespace engine {

void Device::open_url(const std::string& url) {
  opened_urls_.push_back(url);
  if (url_handler_) url_handler_(url);
}

}  // namespace engine
