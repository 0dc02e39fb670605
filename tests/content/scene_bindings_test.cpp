// Every binding of every scene and level template reaches its component and operation.
// They are strings in the scene data, so a typo compiles; here each one is resolved
// without being fired, and a typo planted in a scene must be caught.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/build_list.h"
#include "engine/anim/animator.h"
#include "engine/reflect/registry.h"
#include "engine/ui/binding.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "game/car_levels/OnOpenCalls.h"
#include "platform/vehicle/DriveButton.h"
#include "support/scene_walk.h"
#include "support/test_world.h"

namespace {

struct Findings {
  int checked = 0;
  std::vector<std::string> errors;
};

void check_all(const std::vector<engine::Binding>& list, Findings& out) {
  for (const engine::Binding& b : list) {
    ++out.checked;
    if (std::string e = engine::check_binding(b); !e.empty()) out.errors.push_back(e);
  }
}

// Every control of the game that holds bindings.
void check_bindings_of(const engine::Component& c, Findings& out) {
  if (auto* b = dynamic_cast<const engine::Button*>(&c)) check_all(b->on_click, out);
  if (auto* s = dynamic_cast<const engine::Slider*>(&c)) check_all(s->on_value_changed, out);
  if (auto* f = dynamic_cast<const engine::InputField*>(&c)) {
    check_all(f->on_value_changed, out);
    check_all(f->on_end_edit, out);
  }
  if (auto* d = dynamic_cast<const platform::DriveButton*>(&c)) {
    check_all(d->on_press, out);
    check_all(d->on_release, out);
  }
  if (auto* o = dynamic_cast<const game::OnOpenCalls*>(&c)) check_all(o->on_open, out);
}

// An animation event goes to every behaviour of its object that has the operation: at
// least one must.
void check_events_of(const engine::Animator& a, Findings& out) {
  for (const engine::AnimatorState& s : a.states())
    for (const engine::AnimationEvent& e : s.events) {
      ++out.checked;
      bool received = false;
      for (const auto& c : a.game_object().components())
        if (const engine::TypeInfo* t = engine::Registry::global().find(typeid(*c)); t && t->operation(e.operation))
          received = true;
      if (!received)
        out.errors.push_back("AnimationEvent '" + e.operation + "' of state '" + s.name + "' on '" +
                             a.game_object().path() + "' has no receiver");
    }
}

void check_object(const engine::GameObject& o, Findings& out) {
  for (const auto& c : o.components()) {
    check_bindings_of(*c, out);
    if (auto* a = dynamic_cast<const engine::Animator*>(c.get())) check_events_of(*a, out);
  }
}

struct SceneBindings : ::testing::Test {
  SceneBindings() {
    content::register_types();
    w->set_build_list(content::build_list());
  }

  // The scene at `index` and the templates it holds (its levels among them), built but
  // not run: nothing is fired.
  Findings check_scene(int index) {
    Findings out;
    testing_support::SceneWalk::scene(w.world(), index, [&](const engine::GameObject& o) { check_object(o, out); });
    return out;
  }

  Findings check_loaded() {
    Findings out;
    testing_support::SceneWalk::loaded(w.world(), [&](const engine::GameObject& o) { check_object(o, out); });
    return out;
  }

  testing_support::TestWorld w;
};

TEST_F(SceneBindings, EveryBindingOfEverySceneAndLevelTemplateResolves) {
  int total = 0;
  for (int i = 0; i < w->scene_count(); ++i) {
    SCOPED_TRACE(w->scene_name_at(i));
    Findings f = check_scene(i);
    EXPECT_EQ(f.errors, std::vector<std::string>{});
    total += f.checked;
  }
  EXPECT_GT(total, 0) << "the walk found no bindings at all";
  RecordProperty("bindings_checked", total);
}

TEST_F(SceneBindings, APlantedTypoIsCaught) {
  struct Plant {
    const char* what;
    void (*plant)(engine::Binding&);
    const char* error_part;
  };
  const Plant plants[] = {
      {"operation", [](engine::Binding& b) { b.operation += "x"; }, "no operation"},
      {"component", [](engine::Binding& b) { b.component = "GameMenuu"; }, "no component GameMenuu"},
      {"argument", [](engine::Binding& b) { b.argument = engine::Value(std::string("ten")); }, "does not fit"},
  };
  for (const Plant& p : plants) {
    SCOPED_TRACE(p.what);
    w->load_scene_now(1);  // the main menu
    // The level buttons take the level's number: the first of them gets the typo.
    engine::Button* button = nullptr;
    w->for_each_object([&](engine::GameObject& o) {
      auto* b = o.get_component<engine::Button>();
      if (b && !b->on_click.empty() && b->on_click.front().component == "GameMenu" &&
          b->on_click.front().operation == "LevelSelection")
        button = b;
      return button == nullptr;
    });
    ASSERT_NE(button, nullptr);
    p.plant(button->on_click.front());
    Findings f = check_loaded();
    ASSERT_EQ(f.errors.size(), 1u);
    EXPECT_NE(f.errors.front().find(p.error_part), std::string::npos) << f.errors.front();
  }
}

}  // namespace
