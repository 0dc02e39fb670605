/*
 * Chooses a scene's sky look by name. The name comes from a SkyBox_Active in the world when it
 * holds one, otherwise from the stored "SkyBox" preference, and is then looked up in the fixed
 * table kSkies. A name that no row lists gives a default Environment, so the lookup has a result
 * for every string.
 */
#include "app/view/environment.h"

#include "engine/store/prefs_store.h"
#include "game/menu/SkyBox_Active.h"

namespace app::view {

namespace {

// Each sky by the names it goes by: the sky dome's material and the level panel's
// stored choice. The classic sky is Environment's own default.
struct Sky {
  // Fill all three, repeating a name if need be: the lookup compares a std::string with each
  // entry, and a null pointer there would be undefined behaviour.
  const char* names[3];
  Environment look;
};

const Sky kSkies[] = {
    {{"day", "day", "day"},
     {"day", {0.20f, 0.48f, 0.90f, 1}, {0.78f, 0.88f, 0.98f, 1}, {0.32f, 0.48f, 0.26f, 1}, {0.90f, 0.88f, 0.80f, 1},
      {0.40f, 0.42f, 0.48f, 1}, 120, 700}},
    {{"cloudy", "clu", "cloudy"},
     {"cloudy", {0.50f, 0.55f, 0.62f, 1}, {0.78f, 0.80f, 0.82f, 1}, {0.32f, 0.48f, 0.26f, 1}, {0.55f, 0.56f, 0.58f, 1},
      {0.50f, 0.52f, 0.55f, 1}, 80, 450}},
    {{"rain", "rai", "rain"},
     {"rain", {0.28f, 0.32f, 0.38f, 1}, {0.50f, 0.54f, 0.58f, 1}, {0.24f, 0.34f, 0.22f, 1}, {0.42f, 0.44f, 0.48f, 1},
      {0.42f, 0.44f, 0.48f, 1}, 40, 300}},
    {{"night", "nig", "night"},
     {"night", {0.02f, 0.03f, 0.10f, 1}, {0.10f, 0.14f, 0.28f, 1}, {0.10f, 0.16f, 0.12f, 1}, {0.35f, 0.38f, 0.55f, 1},
      {0.30f, 0.32f, 0.42f, 1}, 60, 420}},
    {{"sunset", "sunset", "sunset"},
     {"sunset", {0.28f, 0.22f, 0.50f, 1}, {0.98f, 0.62f, 0.38f, 1}, {0.32f, 0.48f, 0.26f, 1}, {0.95f, 0.70f, 0.50f, 1},
      {0.40f, 0.42f, 0.48f, 1}, 120, 700}},
    {{"free", "fre", "free"},
     {"free", {0.28f, 0.22f, 0.50f, 1}, {0.98f, 0.62f, 0.38f, 1}, {0.32f, 0.48f, 0.26f, 1}, {0.95f, 0.70f, 0.50f, 1},
      {0.40f, 0.42f, 0.48f, 1}, 120, 700}},
};

}  // namespace

Environment environment_named(const std::string& raw) {
  // Only a leading "sky_" is cut, so "sky_rai" and "rai" both find the rain row. The comparison is
  // exact, including case.
  const std::string name = raw.rfind("sky_", 0) == 0 ? raw.substr(4) : raw;
  for (const Sky& sky : kSkies)
    for (const char* n : sky.names)
      if (name == n) return sky.look;
  return {};
}

Environment scene_environment(const engine::World& world) {
  // An empty ActiveSky counts as no choice and falls through to the preference.
  if (const auto* sky = world.find_object_of_type<game::SkyBox_Active>(); sky && !sky->ActiveSky.empty())
    return environment_named(sky->ActiveSky);
  return environment_named(const_cast<engine::World&>(world).prefs().get_string("SkyBox"));
}

}  // namespace app::view
