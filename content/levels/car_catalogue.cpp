#include "content/levels/car_catalogue.h"

#include "content/build_list.h"
#include "content/levels/json_reader.h"
#include "engine/log/console.h"

namespace content::cars {

namespace {

using data::Json;
using data::JsonReader;

// The number in the name is 1-based, so i = 0 gives "Car 1"; the rest stays at the CarInfo
// defaults.
CarInfo stand_in(std::size_t i) {
  CarInfo c;
  c.name = "Car " + std::to_string(i + 1);
  return c;
}

// One entry; false (with the reason in r) when it is bad.
bool read_car(JsonReader& r, const Json& j, const std::string& obj, CarInfo& car) {
  // fail() returns nothing, so the comma expression supplies the false that this function returns.
  if (!j.is_object()) return r.fail(obj, "name", "the car must be a JSON object"), false;
  r.only_fields(j, obj, {"name", "color", "size", "ratings"});
  car.name = r.text(j, obj, "name", true);
  engine::Vec3 c = r.vec3(j, obj, "color", true, {}, 0, 1);
  car.body = {c.x, c.y, c.z, 1};
  // Optional: without a "size" the car keeps the default it came in with.
  car.size = r.vec3(j, obj, "size", false, car.size, 0.5f, 8);
  if (!r.ok()) return false;
  auto it = j.find("ratings");
  if (it == j.end()) return r.fail(obj, "ratings", "missing"), false;
  const std::string robj = obj + " ratings";
  r.only_fields(*it, robj, {"speed", "handling", "acceleration", "braking"});
  car.ratings.speed = r.integer(*it, robj, "speed", true, 5, 0, 10);
  car.ratings.handling = r.integer(*it, robj, "handling", true, 5, 0, 10);
  car.ratings.acceleration = r.integer(*it, robj, "acceleration", true, 5, 0, 10);
  car.ratings.braking = r.integer(*it, robj, "braking", true, 5, 0, 10);
  return r.ok();
}

}  // namespace

CarLoad parse_cars(const std::string& json_text, const std::string& file) {
  CarLoad out;
  for (std::size_t i = 0; i < kCarCount; ++i) out.cars.push_back(stand_in(i));
  // With exceptions turned off, bad JSON comes back as a discarded value, which is tested below.
  Json doc = Json::parse(json_text, nullptr, false);
  JsonReader top(file);
  if (doc.is_discarded()) top.fail("catalogue", "(file)", "not valid JSON");
  else if (!doc.is_object()) top.fail("catalogue", "(file)", "must be a JSON object");
  else {
    top.only_fields(doc, "catalogue", {"cars"});
    if (top.ok()) {
      auto it = doc.find("cars");
      if (it == doc.end()) top.fail("catalogue", "cars", "missing");
      else if (!it->is_array() || it->size() != kCarCount)
        top.fail("catalogue", "cars", "must be a list of " + std::to_string(kCarCount) + " cars");
    }
  }
  if (!top.ok()) {
    out.errors.push_back("car data: " + top.error());
    return out;
  }
  // The checks above guarantee an array of kCarCount entries here, so indexing needs no further
  // test.
  const Json& list = doc["cars"];
  for (std::size_t i = 0; i < kCarCount; ++i) {
    // A fresh reader per car, because a reader stops at its first problem and would otherwise fail
    // the cars after it too.
    JsonReader r(file);
    CarInfo car = stand_in(i);
    if (read_car(r, list[i], "cars[" + std::to_string(i) + "]", car)) out.cars[i] = std::move(car);
    else out.errors.push_back("car data: " + r.error());
  }
  return out;
}

const std::vector<CarInfo>& all_cars() {
  static const std::vector<CarInfo> cars = [] {
    const std::string file = std::string(data_dir()) + "/cars.json";
    std::string text;
    CarLoad load;
    if (data::read_text_file(file, text)) load = parse_cars(text, file);
    else {
      load = parse_cars("{}", file);
      load.errors = {"car data: " + file + ": catalogue: (file): cannot be read"};
    }
    for (auto& e : load.errors) engine::console().error(e);
    return load.cars;
  }();
  return cars;
}

}  // namespace content::cars
