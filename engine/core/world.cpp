// The world's set-up and end; its other jobs are in the world_*.cpp beside it.
#include "engine/core/world.h"

#include "engine/core/guarded_call.h"
#include "engine/engine_types.h"
#include "engine/physics/physics_world.h"
#include "engine/reflect/registry.h"

namespace engine {
namespace world_detail {

std::string type_name_of(const Component& c) {
  const TypeInfo* t = Registry::global().find(typeid(c));
  return t ? t->name : std::string(typeid(c).name());
}

}  // namespace world_detail

namespace {
World* g_current = nullptr;
}  // namespace

World::World(Clock& clock, PrefsStore& prefs, std::uint32_t seed)
    : clock_(clock),
      prefs_(&prefs),
      random_(seed),
      physics_(std::make_unique<PhysicsWorld>(*this)),
      active_scene_(std::make_unique<Scene>("", -1)),
      persistent_scene_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {
  register_engine_types();
  last_clock_ = clock_.now();
  g_current = this;
}

World::~World() {
  // Tear down as a scene unload would, the kept objects too, then let physics go.
  std::vector<std::shared_ptr<GameObject>> all;
  for (auto* s : {active_scene_.get(), persistent_scene_.get()})
    for (auto& r : s->roots()) all.push_back(r);
  for (auto& o : all) retire_tree(*o);
  routines_.stop_all();
  routines_.reap();
  roster_.clear();
  all.clear();
  active_scene_.reset();
  persistent_scene_.reset();
  prototypes_.clear();
  physics_.reset();
  if (g_current == this) g_current = nullptr;
}

World* World::current() { return g_current; }

void World::guarded(const char* what, Behaviour& b, const std::function<void()>& fn) {
  world_detail::run_guarded(what, b, fn);
}

}  // namespace engine
