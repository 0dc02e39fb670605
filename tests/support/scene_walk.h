#pragma once
// Walks what the game's content places: every object of every scene of the build list
// (inactive ones included) and of every template a component of them holds (levels,
// effects), and of the templates those hold in turn, each template once. The scenes
// are built, not run: their start steps and bindings are never fired.
#include <functional>
#include <set>

#include "content/build_list.h"
#include "engine/core/world.h"
#include "engine/reflect/registry.h"
#include "engine/scene/template.h"

namespace testing_support {

class SceneWalk {
 public:
  using Visit = std::function<void(const engine::GameObject&)>;

  // Visits every object of the scene at build index `index` and of the templates it holds.
  static void scene(engine::World& w, int index, const Visit& visit) {
    w.load_scene_now(index);
    loaded(w, visit);
  }

  // The same for whatever is loaded now.
  static void loaded(engine::World& w, const Visit& visit) {
    SceneWalk walk(w, visit);
    w.for_each_object([&](engine::GameObject& o) {
      if (!o.parent()) walk.tree(o);
      return true;
    });
  }

 private:
  SceneWalk(engine::World& w, const Visit& visit) : w_(w), visit_(visit) {}

  void tree(const engine::GameObject& o) {
    visit_(o);
    for (const auto& c : o.components()) templates_of(*c);
    for (const auto& child : o.children()) tree(*child);
  }

  void templates_of(const engine::Component& c) {
    const engine::TypeInfo* t = engine::Registry::global().find(typeid(c));
    for (; t; t = t->base)
      for (const engine::FieldInfo& f : t->fields) {
        if (!f.template_at || f.is_static) continue;
        for (std::size_t i = 0, n = f.count(&c); i < n; ++i)
          if (const engine::Template* tpl = f.template_at(&c, i); tpl && seen_.insert(tpl).second)
            tree(w_.inspect(*tpl));
      }
  }

  engine::World& w_;
  const Visit& visit_;
  std::set<const engine::Template*> seen_;
};

}  // namespace testing_support
