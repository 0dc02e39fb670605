#include "app/view/environment.h"

#include "engine/store/prefs_store.h"
#include "game/menu/SkyBox_Active.h"

namespace app::view {

Environment environment_named(const std::string& raw) {
  std::string name = raw.rfind("sky_", 0) == 0 ? raw.substr(4) : raw;
  Environment e;
  if (name == "day") {
    e.name = "day";
    e.sky_top = {0.20f, 0.48f, 0.90f, 1};
    e.horizon = {0.78f, 0.88f, 0.98f, 1};
    e.sun = {0.90f, 0.88f, 0.80f, 1};
  } else if (name == "clu" || name == "cloudy") {
    e.name = "cloudy";
    e.sky_top = {0.50f, 0.55f, 0.62f, 1};
    e.horizon = {0.78f, 0.80f, 0.82f, 1};
    e.sun = {0.55f, 0.56f, 0.58f, 1};
    e.ambient = {0.50f, 0.52f, 0.55f, 1};
    e.fog_start = 80;
    e.fog_end = 450;
  } else if (name == "rai" || name == "rain") {
    e.name = "rain";
    e.sky_top = {0.28f, 0.32f, 0.38f, 1};
    e.horizon = {0.50f, 0.54f, 0.58f, 1};
    e.ground = {0.24f, 0.34f, 0.22f, 1};
    e.sun = {0.42f, 0.44f, 0.48f, 1};
    e.ambient = {0.42f, 0.44f, 0.48f, 1};
    e.fog_start = 40;
    e.fog_end = 300;
  } else if (name == "nig" || name == "night") {
    e.name = "night";
    e.sky_top = {0.02f, 0.03f, 0.10f, 1};
    e.horizon = {0.10f, 0.14f, 0.28f, 1};
    e.ground = {0.10f, 0.16f, 0.12f, 1};
    e.sun = {0.35f, 0.38f, 0.55f, 1};
    e.ambient = {0.30f, 0.32f, 0.42f, 1};
    e.fog_start = 60;
    e.fog_end = 420;
  } else if (name == "sunset" || name == "fre" || name == "free") {
    e.name = name == "sunset" ? "sunset" : "free";
    e.sky_top = {0.28f, 0.22f, 0.50f, 1};
    e.horizon = {0.98f, 0.62f, 0.38f, 1};
    e.sun = {0.95f, 0.70f, 0.50f, 1};
  }
  return e;
}

Environment scene_environment(const engine::World& world) {
  if (const auto* sky = world.find_object_of_type<game::SkyBox_Active>(); sky && !sky->ActiveSky.empty())
    return environment_named(sky->ActiveSky);
  return environment_named(const_cast<engine::World&>(world).prefs().get_string("SkyBox"));
}

}  // namespace app::view
