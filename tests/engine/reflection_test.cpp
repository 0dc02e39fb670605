/*
 * Checks that a component's members can be read, written and called through their names alone.
 * Sample describes itself in reflect(), the fixture registers it as "Sample", and the tests go
 * through the returned TypeInfo or the global Registry and compare the outcome with the plain C++
 * members. The registry and Sample's statics outlive a single test, so the fixture sets two of the
 * statics back before a test begins, while the TestWorld with its objects is made anew.
 */
#include <gtest/gtest.h>

#include "engine/reflect/registry.h"
#include "support/test_world.h"

using testing_support::TestWorld;

namespace {

// The implicit values X = 0, Y = 1, Z = 2 are written out again in the name table in reflect(), so
// a change here must be made there too.
enum class Axis { X, Y, Z };

class Sample : public engine::Behaviour {
 public:
  std::int32_t lifes_int = 3;
  float Speed = 1.5f;
  bool skipbool = true;
  std::string Next_Scene = "MainMenu";
  Axis RotateAxis = Axis::Y;
  engine::Ref<engine::GameObject> panel;
  std::vector<engine::Ref<engine::GameObject>> objects;
  engine::Ref<Sample> partner;
  int pings = 0;
  int last_int = 0;
  std::string last_text;
  // Storage behind the CurrentValue property. It holds twice what was last written through that
  // property.
  float current = 0;

  // Statics belong to the class and not to an object, so a value left by one test would still be
  // there in the next.
  static inline bool isnextClick = false;
  static inline engine::Ref<Sample> inst;
  static inline int static_calls = 0;

  void Ping() { ++pings; }
  void SetLevel(int i) { last_int = i; }
  void Named(const std::string& s) { last_text = s; }
  static void Reset() { ++static_calls; }

  // The strings are the keys the tests look up, and they need not match a member: CurrentValue is
  // a getter and setter pair. Its setter doubles the value so that a read shows the setter really
  // ran: writing 3 gives 6. The enum needs its names listed because C++ cannot supply them at run
  // time.
  static void reflect(engine::TypeBuilder<Sample>& t) {
    t.field("lifes_int", &Sample::lifes_int)
        .field("Speed", &Sample::Speed)
        .field("skipbool", &Sample::skipbool)
        .field("Next_Scene", &Sample::Next_Scene)
        .field("RotateAxis", &Sample::RotateAxis, {{"X", 0}, {"Y", 1}, {"Z", 2}})
        .field("partner", &Sample::partner)
        .field("panel", &Sample::panel)
        .field("objects", &Sample::objects)
        .property("CurrentValue", [](const Sample& s) { return s.current; },
                  [](Sample& s, float v) { s.current = v * 2; })
        .op("Ping", &Sample::Ping)
        .op("SetLevel", &Sample::SetLevel)
        .op("Named", &Sample::Named)
        .static_field("isnextClick", &Sample::isnextClick)
        .instance("inst", &Sample::inst)
        .static_op("Reset", &Sample::Reset);
  }
};

struct ReflectionTest : ::testing::Test {
  // The member initialisers below run before this body, so the type is already registered when the
  // statics are set.
  ReflectionTest() {
    Sample::isnextClick = false;
    Sample::static_calls = 0;
  }
  // Runs again for each test in the same process, so add() has to accept a type and name it
  // already knows.
  const engine::TypeInfo& type = engine::Registry::global().add<Sample>("Sample");
  TestWorld w;
};

TEST_F(ReflectionTest, FieldsReadAndWriteByName) {
  auto& s = w->create_object("s").add_component<Sample>();
  // The rows run in order on one Sample, so a refused write must read back what the row before
  // left: lifes_int takes 5, refuses 2.5 and still reads "5". A whole number is accepted for a
  // float field, but not for a bool or a string.
  struct Case {
    const char* field;
    engine::Value in;
    bool accepted;
    std::string read_back;
  } cases[] = {
      {"lifes_int", std::int32_t{5}, true, "5"},
      {"lifes_int", 2.5f, false, "5"},
      {"Speed", std::int32_t{2}, true, "2"},
      {"Speed", 0.25f, true, "0.25"},
      {"skipbool", false, true, "false"},
      {"skipbool", std::int32_t{7}, false, "false"},
      {"Next_Scene", std::string("GamePlay"), true, "GamePlay"},
      {"Next_Scene", std::int32_t{1}, false, "GamePlay"},
      {"RotateAxis", std::int32_t{2}, true, "2"},
      {"CurrentValue", 3.f, true, "6"},
  };
  for (auto& c : cases) {
    const engine::FieldInfo* f = type.field(c.field);
    ASSERT_NE(f, nullptr) << c.field;
    EXPECT_EQ(f->set(&s, c.in), c.accepted) << c.field;
    EXPECT_EQ(engine::value_to_string(f->get(&s)), c.read_back) << c.field;
  }
  // Starts at a value no Axis has, so the 2 below can only come from enum_value().
  int z = -1;
  EXPECT_TRUE(type.field("RotateAxis")->enum_value("Z", z));
  EXPECT_EQ(z, 2);
  EXPECT_EQ(type.field("RotateAxis")->enum_name(0), "X");
  EXPECT_EQ(type.field("nope"), nullptr);
}

TEST_F(ReflectionTest, ReferenceFieldsNameTheObjectsTheyHold) {
  auto& s = w->create_object("s").add_component<Sample>();
  auto& a = w->create_object("a");
  auto& b = w->create_object("b");
  s.panel = a;
  s.objects = {a, b};
  const engine::FieldInfo* panel = type.field("panel");
  const engine::FieldInfo* objects = type.field("objects");
  EXPECT_TRUE(panel->is_reference());
  EXPECT_EQ(panel->target(&s, 0), &a);
  EXPECT_EQ(objects->count(&s), 2u);
  EXPECT_EQ(objects->target(&s, 1), &b);
  // The list holds two objects, so index 5 is past its end and must give null instead of reading
  // out of range.
  EXPECT_EQ(objects->target(&s, 5), nullptr);
  // The check follows a whole frame, so it does not settle what the reference reads straight after
  // destroy().
  w->destroy(a);
  w.frames(1);
  EXPECT_EQ(panel->target(&s, 0), nullptr) << "a destroyed object reads as empty";
}

TEST_F(ReflectionTest, ReferenceFieldsAreSetByObjectAsSceneDataWould) {
  auto& s = w->create_object("s").add_component<Sample>();
  auto& a = w->create_object("a");
  auto& other = w->create_object("other").add_component<Sample>();
  const engine::FieldInfo* panel = type.field("panel");
  const engine::FieldInfo* objects = type.field("objects");
  const engine::FieldInfo* partner = type.field("partner");
  EXPECT_TRUE(panel->set_target(&s, 0, &a));
  EXPECT_EQ(s.panel.get(), &a);
  EXPECT_FALSE(panel->set_target(&s, 1, &a)) << "a single reference has one entry";
  // The list is empty here. Writing entry 2 makes its size 3, with entries 0 and 1 added only to
  // reach it.
  EXPECT_TRUE(objects->set_target(&s, 2, &a));
  ASSERT_EQ(s.objects.size(), 3u) << "a list grows to reach the entry";
  EXPECT_EQ(s.objects[2].get(), &a);
  // The target is passed as an object even though partner refers to a component: the field finds
  // the Sample on that object, and fails without changing anything if there is none.
  EXPECT_FALSE(partner->set_target(&s, 0, &a)) << "no Sample on that object";
  EXPECT_EQ(s.partner.get(), nullptr);
  EXPECT_TRUE(partner->set_target(&s, 0, &other.game_object()));
  EXPECT_EQ(s.partner.get(), &other);
  // Null is a valid target that clears the reference, unlike an object without the component,
  // which is refused.
  EXPECT_TRUE(partner->set_target(&s, 0, nullptr));
  EXPECT_EQ(s.partner.get(), nullptr);
}

TEST_F(ReflectionTest, OperationsAreCalledByNameWithTheirArgument) {
  auto& s = w->create_object("s").add_component<Sample>();
  auto& reg = engine::Registry::global();
  // call() returns an error text, so the empty string means success.
  EXPECT_EQ(reg.call(s, "Ping"), "");
  EXPECT_EQ(reg.call(s, "SetLevel", std::int32_t{4}), "");
  EXPECT_EQ(reg.call(s, "Named", std::string("x y")), "");
  EXPECT_NE(reg.call(s, "Missing"), "");
  EXPECT_EQ(s.pings, 1);
  EXPECT_EQ(s.last_int, 4);
  EXPECT_EQ(s.last_text, "x y");
  EXPECT_EQ(type.operation("SetLevel")->arg, engine::ArgKind::Int);
  // A static operation has no object to act on, hence the null, and Reset takes no argument, hence
  // the empty value.
  type.operation("Reset")->call(nullptr, {});
  EXPECT_EQ(Sample::static_calls, 1);
}

TEST_F(ReflectionTest, StaticsResetToTheirStartValues) {
  auto& s = w->create_object("s").add_component<Sample>();
  Sample::inst = s;
  Sample::isnextClick = true;
  EXPECT_EQ(type.instance(), &s);
  // Must clear both kinds of static: the plain bool returns to false and the registered instance
  // becomes null.
  engine::Registry::global().reset_statics();
  EXPECT_FALSE(Sample::isnextClick);
  EXPECT_EQ(type.instance(), nullptr);
}

TEST_F(ReflectionTest, ComponentsAreFoundAndAddedByTypeName) {
  auto& o = w->create_object("o");
  engine::Component& c = type.add(o);
  EXPECT_EQ(o.get_component("Sample"), &c);
  EXPECT_EQ(o.get_component("Other"), nullptr);
}

}  // namespace
