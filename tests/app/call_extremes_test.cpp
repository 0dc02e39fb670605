// Every operation a scene or a QA `call` can reach, called with the extreme values of
// its argument type in the menu and in a car level: nothing may crash, overflow or read
// out of bounds (the sanitizer build runs this too).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "app/session.h"
#include "app_fixture.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/reflect/registry.h"
#include "engine/scene/scene.h"

namespace {

using I = std::numeric_limits<std::int32_t>;
using F = std::numeric_limits<float>;

std::vector<engine::Value> extremes(engine::ArgKind kind) {
  switch (kind) {
    case engine::ArgKind::Int: return {I::min(), I::max(), std::int32_t{-1}};
    case engine::ArgKind::Float: return {F::quiet_NaN(), F::infinity(), -F::infinity(), F::max(), -F::max()};
    case engine::ArgKind::Text: return {std::string(), std::string(10000, 'x'), std::string("a\0b", 3)};
    default: return {};
  }
}

struct Target {
  std::weak_ptr<engine::Component> component;
  const engine::OperationInfo* op;
  std::string what;
};

void collect(engine::GameObject& o, std::vector<Target>& out) {
  for (const auto& c : o.components()) {
    const engine::TypeInfo* type = engine::Registry::global().find(typeid(*c));
    for (; type; type = type->base)
      for (const auto& op : type->operations)
        if (!op.is_static && !extremes(op.arg).empty())
          out.push_back({c, &op, o.path() + ":" + type->name + "." + op.name});
  }
  for (const auto& child : o.children()) collect(*child, out);
}

void call_everything_in(const char* scene) {
  SCOPED_TRACE(scene);
  app_test::TempDir dir;
  app::SessionOptions o;
  o.data_dir = dir.path();
  app::Session session(std::move(o));
  session.boot();
  session.wait(3);
  session.world()->load_scene(scene);
  session.frames(3);
  std::vector<Target> targets;
  for (const auto& root : session.world()->active_scene().roots()) collect(*root, targets);
  ASSERT_FALSE(targets.empty());
  for (const Target& t : targets) {
    for (const engine::Value& arg : extremes(t.op->arg)) {
      auto c = t.component.lock();
      if (!c || c->destroyed()) break;  // an earlier call changed the scene
      SCOPED_TRACE(t.what + " " + engine::value_to_string(arg));
      t.op->call(c.get(), arg);
      c.reset();
      session.frames(1);
    }
  }
  session.frames(30);
}

TEST(CallExtremes, EveryOperationTakesTheEndsOfItsArgumentType) {
  call_everything_in("MainMenu");
  call_everything_in("GamePlay");
}

}  // namespace
