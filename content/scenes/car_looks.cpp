/*
 * Builds a car out of boxes and cylinders and colours it. The shell and cabin are scaled from the
 * catalogue size; the shell's renderer is handed back so that a saved paint can replace its
 * catalogue colour. Rims and spoilers are built hidden, all of them for each car, and two
 * components on the car hold them in index order together with the car's number.
 */
#include "content/scenes/car_looks.h"

#include <string>

#include "content/scenes/look_parts.h"
#include "game/garage/rims_on.h"
#include "game/garage/spolier_on.h"

namespace content::scenes {

CarLooks add_car_body(engine::World& w, engine::GameObject& car, const cars::CarInfo& info) {
  CarLooks out;
  engine::GameObject& shell = w.create_object("Body", &car);
  // The shell spans 0.1 to 0.1 + 0.55 of the height, and the cabin takes the remaining 0.45 from
  // there. With a height of 1.2 they meet at 0.76 and the roof is at 1.3.
  out.body = &look(shell, engine::Primitive::Box, {info.size.x, info.size.y * 0.55f, info.size.z}, info.body, "paint",
                   {0, 0.1f + info.size.y * 0.275f, 0});
  engine::GameObject& cabin = w.create_object("Cabin", &car);
  look(cabin, engine::Primitive::Box, {info.size.x * 0.85f, info.size.y * 0.45f, info.size.z * 0.5f},
       {0.1f, 0.12f, 0.15f, 1}, "glass", {0, 0.1f + info.size.y * 0.775f, -info.size.z * 0.05f});
  out.cabin = &cabin;
  return out;
}

const std::vector<engine::Color>& paint_palette() {
  static const std::vector<engine::Color> colours = {
      {0.85f, 0.1f, 0.1f, 1},  {0.95f, 0.95f, 0.95f, 1}, {0.1f, 0.1f, 0.12f, 1}, {0.1f, 0.3f, 0.85f, 1},
      {0.45f, 0.8f, 0.15f, 1}, {0.95f, 0.65f, 0.1f, 1},  {0.5f, 0.15f, 0.7f, 1}, {0.1f, 0.75f, 0.8f, 1},
      {0.95f, 0.4f, 0.6f, 1},  {0.7f, 0.72f, 0.75f, 1},  {0.9f, 0.75f, 0.2f, 1}, {0.15f, 0.45f, 0.2f, 1},
      {0.72f, 0.42f, 0.2f, 1}};
  return colours;
}

engine::Color rim_colour(int i) {
  // Since i stops at 11, t stays below 1: set 0 gives red 0.55 and green 0.85, set 6 gives 0.75
  // and 0.7.
  const float t = static_cast<float>(i) / kRimSets;
  return {0.55f + 0.4f * t, 0.55f + 0.3f * (1 - t), 0.6f, 1};
}

engine::Color spoiler_colour(int i) {
  const float t = static_cast<float>(i) / kSpoilers;
  return {0.2f + 0.7f * t, 0.2f, 0.25f + 0.5f * (1 - t), 1};
}

void wear_saved_paint(const engine::PrefsStore& prefs, engine::MeshRenderer& body, int index) {
  const std::string key = "CarPaint_" + std::to_string(index);
  const int paint = prefs.get_int(key);
  // The key test tells a car never painted from one saved with paint 0, and the range test keeps a
  // stale number from indexing outside the palette.
  if (prefs.has_key(key) && paint >= 0 && paint < static_cast<int>(paint_palette().size()))
    body.color = paint_palette()[static_cast<std::size_t>(paint)];
}

void add_car_parts(engine::World& w, engine::GameObject& car, const cars::CarInfo& info, int index, float wheel_y) {
  auto& rims = car.add_component<game::rims_on>();
  rims.carnumber = index;
  for (int i = 0; i < kRimSets; ++i) {
    engine::GameObject& set = w.create_object("Rims" + std::to_string(i), &car);
    // Hub caps on the outside of each wheel; a bigger set has bigger caps.
    const float d = 0.3f + 0.025f * static_cast<float>(i);
    for (float x : {-0.96f, 0.96f})
      for (float z : {-1.35f, 1.35f})
        look(set, engine::Primitive::Cylinder, {0.04f, d, d}, rim_colour(i), "rim", {x, wheel_y, z});
    set.set_active(false);
    // The position in this list is the set's number, so sets must be pushed in the order they are
    // built.
    rims.tires.push_back(set.ref());
  }
  auto& wings = car.add_component<game::spolier_on>();
  wings.carnumber = index;
  const float boot = -info.size.z / 2 + 0.25f;
  const float top = 0.1f + info.size.y * 0.55f;
  for (int i = 0; i < kSpoilers; ++i) {
    engine::GameObject& wing = w.create_object("Spoiler" + std::to_string(i), &car);
    const float h = 0.1f + 0.05f * static_cast<float>(i);
    // Spoiler 0 is a lip on the boot; the others stand on two posts, higher each time.
    look(wing, engine::Primitive::Box, {info.size.x * 0.9f, 0.06f, 0.35f}, spoiler_colour(i), "spoiler",
         {0, top + h, boot});
    // A post is h tall and centred at h / 2 above the shell's top, so it ends at the middle of the
    // wing: spoiler 3 has h = 0.25.
    if (i > 0)
      for (float x : {-0.5f, 0.5f})
        look(wing, engine::Primitive::Box, {0.06f, h, 0.1f}, {0.1f, 0.1f, 0.1f, 1}, "spoiler", {x, top + h / 2, boot});
    wing.set_active(false);
    wings.spolier.push_back(wing.ref());
  }
}

}  // namespace content::scenes
