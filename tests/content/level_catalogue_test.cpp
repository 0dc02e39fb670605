// The shipped levels and cars: every file loads, each mode has its first three
// levels, the levels together use every tag and track component the car reacts to,
// and every level builds into a track whose driving line ends past its finish.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "content/build_list.h"
#include "content/levels/car_catalogue.h"
#include "content/levels/level_catalogue.h"
#include "content/levels/level_loader.h"
#include "content/levels/level_template.h"
#include "engine/log/console.h"
#include "engine/physics/box_collider.h"
#include "engine/reflect/registry.h"
#include "support/test_world.h"

using content::levels::LevelInfo;

namespace {

TEST(ShippedLevels, EveryFileLoadsWithoutAnError) {
  auto levels = content::levels::load_levels(std::string(content::data_dir()) + "/levels");
  for (auto& l : engine::console().lines()) EXPECT_NE(l.text.rfind("level data:", 0), 0u) << l.text;
  // Every level button of the menu's three sets has its track.
  const int per_set[] = {21, 21, 16};
  EXPECT_EQ(levels.size(), 58u);
  for (int mode = 0; mode < 3; ++mode)
    for (int i = 0; i < per_set[mode]; ++i) {
      const LevelInfo* l = content::levels::find_level(mode, i);
      ASSERT_NE(l, nullptr) << "mode " << mode << " level " << i + 1;
      EXPECT_FALSE(l->title.empty());
      EXPECT_GE(l->route.size(), 2u);
    }
  EXPECT_EQ(content::levels::find_level(0, 99), nullptr);
  EXPECT_EQ(content::levels::find_level(5, 0), nullptr);
}

TEST(ShippedLevels, EveryTagAndTrackComponentComesInSeveralLevels) {
  content::register_types();
  testing_support::TestWorld w;
  std::map<std::string, int> tags, types;  // name -> in how many levels
  std::vector<engine::TemplatePtr> keep;  // the world knows a prototype by its template
  for (const LevelInfo& l : content::levels::all_levels()) {
    keep.push_back(content::levels::make_level_template(l));
    engine::GameObject& root = w->inspect(*keep.back());
    std::set<std::string> level_tags, level_types;
    std::vector<engine::GameObject*> todo{&root};
    while (!todo.empty()) {
      engine::GameObject* o = todo.back();
      todo.pop_back();
      level_tags.insert(o->tag());
      if (o->name() == "OnLevelStart" && o->find_child("InitialPoint")) level_types.insert("OnLevelStart object");
      for (auto& c : o->components())
        if (const engine::TypeInfo* t = engine::Registry::global().find(typeid(*c))) level_types.insert(t->name);
      for (auto& ch : o->children()) todo.push_back(ch.get());
    }
    for (const std::string& t : level_tags) ++tags[t];
    for (const std::string& t : level_types) ++types[t];
  }
  for (const char* tag : {"lifeheart", "start_stunt", "End_stunt", "stunton", "stuntoff", "Finish", "Animation",
                          "Animationn", "nos", "Stunt", "Hurdle", "Barrier", "Football", "Bottle", "Barrel", "grip",
                          "gg", "lose", "coin", "magnet", "star", "checkpoint", "reset", "sideon", "sideoff",
                          "rigidon", "rigidoff", "dancepos"})
    EXPECT_GE(tags[tag], 2) << tag;
  for (const char* type : {"coin_magnet", "magnet", "cpgetter", "HammerSc", "OnHitSound", "Car_Active", "rotation",
                           "rotation1", "chk_triggers", "OnLevelStart object"})
    EXPECT_GE(types[type], 2) << type;
}

// The finish of every level is a trigger box the car can drive into, and the route
// crosses it.
TEST(ShippedLevels, EveryRouteCrossesItsFinishVolume) {
  content::register_types();
  testing_support::TestWorld w;
  std::vector<engine::TemplatePtr> keep;
  for (const LevelInfo& l : content::levels::all_levels()) {
    SCOPED_TRACE(l.file);
    keep.push_back(content::levels::make_level_template(l));
    engine::GameObject& root = w->inspect(*keep.back());
    engine::GameObject* finish = nullptr;
    for (auto& ch : root.children())
      if (ch->compare_tag("Finish") || ch->compare_tag("Animation") || ch->compare_tag("Animationn")) finish = ch.get();
    ASSERT_NE(finish, nullptr);
    auto* box = finish->get_component<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->is_trigger);
    // Some segment of the route passes through the box (checked in its own axes).
    bool crosses = false;
    for (std::size_t i = 1; i < l.route.size() && !crosses; ++i)
      for (int s = 0; s <= 400 && !crosses; ++s) {
        engine::Vec3 p = l.route[i - 1].at + (l.route[i].at - l.route[i - 1].at) * (static_cast<float>(s) / 400.f);
        engine::Vec3 local = finish->transform().inverse_transform_point(p + engine::Vec3{0, 1, 0});
        crosses = std::abs(local.x) < box->size.x / 2 && std::abs(local.y) < box->size.y / 2 &&
                  std::abs(local.z) < box->size.z / 2;
      }
    EXPECT_TRUE(crosses);
  }
}

// The driving line never doubles back: each leg turns less than a right angle from the
// one before.
TEST(ShippedLevels, RoutesRunForwardLegByLeg) {
  for (const LevelInfo& l : content::levels::all_levels()) {
    SCOPED_TRACE(l.file);
    for (std::size_t i = 2; i < l.route.size(); ++i) {
      engine::Vec3 a = l.route[i - 1].at - l.route[i - 2].at, b = l.route[i].at - l.route[i - 1].at;
      a.y = b.y = 0;
      EXPECT_GT(engine::dot(a, b), 0) << "route[" << i << "]";
    }
  }
}

TEST(ShippedCars, TheCatalogueHasNineteenCheckedCars) {
  const auto& cars = content::cars::all_cars();
  ASSERT_EQ(cars.size(), 19u);
  for (auto& l : engine::console().lines()) EXPECT_NE(l.text.rfind("car data:", 0), 0u) << l.text;
  std::set<std::string> names;
  for (auto& c : cars) {
    EXPECT_TRUE(names.insert(c.name).second) << c.name;
    EXPECT_LE(c.ratings.speed, 10);
  }
}

}  // namespace
