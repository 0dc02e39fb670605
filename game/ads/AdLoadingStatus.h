#pragma once
// The load state of one advert format.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace game {

enum class AdLoadingStatus : std::int32_t {
  NotLoaded = 0,    // nothing loaded; also after an advert opens, closes or fails to show
  Loading = 1,      // a request is outstanding, so a new one is ignored
  Loaded = 2,       // the current tier's advert is loaded
  NoInventory = 3,  // the last request failed to load
};

// For reflection: QA scripts compare load states by name or by number.
inline const std::vector<std::pair<std::string, int>>& AdLoadingStatus_names() {
  static const std::vector<std::pair<std::string, int>> names = {
      {"NotLoaded", 0}, {"Loading", 1}, {"Loaded", 2}, {"NoInventory", 3}};
  return names;
}

}  // namespace game
