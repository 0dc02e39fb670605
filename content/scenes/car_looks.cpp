#include "content/scenes/car_looks.h"

#include "content/scenes/look_parts.h"

namespace content::scenes {

CarLooks add_car_body(engine::World& w, engine::GameObject& car, const cars::CarInfo& info) {
  CarLooks out;
  engine::GameObject& shell = w.create_object("Body", &car);
  out.body = &look(shell, engine::Primitive::Box, {info.size.x, info.size.y * 0.55f, info.size.z}, info.body, "paint",
                   {0, 0.1f + info.size.y * 0.275f, 0});
  engine::GameObject& cabin = w.create_object("Cabin", &car);
  look(cabin, engine::Primitive::Box, {info.size.x * 0.85f, info.size.y * 0.45f, info.size.z * 0.5f},
       {0.1f, 0.12f, 0.15f, 1}, "glass", {0, 0.1f + info.size.y * 0.775f, -info.size.z * 0.05f});
  out.cabin = &cabin;
  return out;
}

}  // namespace content::scenes
