#include "content/build_list.h"

namespace content {

std::vector<engine::SceneEntry> build_list() {
  return {
      {"Startup", nullptr}, {"MainMenu", nullptr}, {"GamePlay", nullptr}, {"Game", nullptr}, {"ParkingMenu", nullptr},
  };
}

void register_types() {}

const char* data_dir() { return STUNTWORKS_CONTENT_DIR; }

}  // namespace content
