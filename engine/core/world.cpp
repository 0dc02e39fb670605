#include "engine/core/world.h"

#include <algorithm>
#include <exception>

#include "engine/core/behaviour.h"
#include "engine/engine_types.h"
#include "engine/log/console.h"
#include "engine/physics/physics_world.h"
#include "engine/reflect/registry.h"
#include "engine/store/prefs_store.h"

namespace engine {
namespace {
World* g_current = nullptr;

std::string type_name_of(const Component& c) {
  const TypeInfo* t = Registry::global().find(typeid(c));
  return t ? t->name : std::string(typeid(c).name());
}

// Runs one callback of one behaviour; an exception is logged, never propagated.
template <class F>
void run_guarded(const char* what, Behaviour& b, F&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    console().error(std::string(e.what()) + " (in " + type_name_of(b) + "." + what + " on '" +
                    b.game_object().name() + "')");
  } catch (...) {
    console().error(std::string("unknown exception (in ") + type_name_of(b) + "." + what + ")");
  }
}

template <class F>
void for_each_in(const std::vector<std::shared_ptr<GameObject>>& roots, bool active_only, F& visit, bool& go_on) {
  for (std::size_t i = 0; i < roots.size() && go_on; ++i) {
    GameObject& o = *roots[i];
    if (active_only && !o.active_in_hierarchy()) continue;
    if (!visit(o)) {
      go_on = false;
      return;
    }
    for_each_in(o.children(), active_only, visit, go_on);
  }
}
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
  // Tear down in the order a scene unload would, then let physics go.
  std::vector<GameObject*> all;
  for (auto* s : {active_scene_.get(), persistent_scene_.get()})
    for (auto& r : s->roots()) all.push_back(r.get());
  for (GameObject* o : all) notify_destroy(*o);
  routines_.stop_all();
  routines_.reap();
  behaviours_.clear();
  active_scene_.reset();
  persistent_scene_.reset();
  prototypes_.clear();
  physics_.reset();
  if (g_current == this) g_current = nullptr;
}

World* World::current() { return g_current; }

// ---- objects -----------------------------------------------------------------

Scene& World::target_scene() { return building_scene_ ? *building_scene_ : *active_scene_; }

GameObject& World::create_object(std::string name, GameObject* parent) {
  auto o = std::make_shared<GameObject>(*this, std::move(name));
  if (parent) {
    o->parent_ = parent;
    o->scene_ = parent->scene_;
    o->prototype_ = parent->prototype_;
    parent->children_.push_back(o);
  } else {
    Scene& s = target_scene();
    o->scene_ = &s;
    s.add_root(o);
  }
  o->refresh_activation();
  if (building()) built_objects_.push_back(o);
  return *o;
}

void World::register_component(Component& c) {
  GameObject& o = c.game_object();
  if (o.prototype_) return;
  auto* b = dynamic_cast<Behaviour*>(&c);
  if (!b) return;
  behaviours_.push_back(b);
  pending_start_.push_back(b->weak_from_this());
  if (building())
    built_objects_.push_back(o.weak_from_this());
  else
    sync_behaviour(*b);
}

World::BuildScope::BuildScope(World& w) : w_(w) { ++w_.build_depth_; }

World::BuildScope::~BuildScope() {
  if (--w_.build_depth_ > 0) return;
  auto objects = std::move(w_.built_objects_);
  w_.built_objects_.clear();
  std::vector<const GameObject*> seen;
  for (auto& weak : objects) {
    auto o = weak.lock();
    if (!o || o->destroyed_ || std::find(seen.begin(), seen.end(), o.get()) != seen.end()) continue;
    seen.push_back(o.get());
    o->refresh_activation();
    for (std::size_t i = 0; i < o->components_.size(); ++i)
      if (auto* b = dynamic_cast<Behaviour*>(o->components_[i].get())) w_.sync_behaviour(*b);
  }
}

void World::sync_behaviours(GameObject& root) {
  auto keep = root.shared_from_this();
  for (std::size_t i = 0; i < root.components_.size(); ++i)
    if (auto* b = dynamic_cast<Behaviour*>(root.components_[i].get())) sync_behaviour(*b);
  auto children = root.children_;
  for (auto& c : children) sync_behaviours(*c);
}

void World::sync_behaviour(Behaviour& b) {
  if (b.destroyed()) return;
  auto keep = b.shared_from_this();
  GameObject& o = b.game_object();
  if (o.active_in_hierarchy() && !b.awoken_) {
    b.awoken_ = true;
    run_guarded("awake", b, [&] { b.awake(); });
  }
  if (b.destroyed()) return;
  bool should = b.enabled_ && o.active_in_hierarchy();
  if (should && !b.enabled_notified_) {
    b.enabled_notified_ = true;
    run_guarded("on_enable", b, [&] { b.on_enable(); });
  } else if (!should && b.enabled_notified_) {
    b.enabled_notified_ = false;
    run_guarded("on_disable", b, [&] { b.on_disable(); });
  }
  if (!o.active_in_hierarchy()) routines_.stop_owned_by(&b);
}

void World::guarded(const char* what, Behaviour& b, const std::function<void()>& fn) { run_guarded(what, b, fn); }

void World::destroy(GameObject& obj, float delay) {
  if (obj.destroyed_) return;
  if (delay > 0)
    delayed_destroys_.push_back({obj.weak_from_this(), time_.time() + delay});
  else
    destroy_queue_.push_back(obj.shared_from_this());
}

void World::destroy(Component& c) {
  if (c.destroyed_) return;
  component_destroy_queue_.push_back(c.shared_from_this());
}

void World::dont_destroy_on_load(GameObject& obj) {
  GameObject* root = &obj;
  while (root->parent_) root = root->parent_;
  if (!root->scene_ || root->scene_ == persistent_scene_.get()) return;
  auto keep = root->scene_->remove_root(root);
  if (!keep) return;
  persistent_scene_->add_root(keep);
  auto set_scene = [&](auto& rec, GameObject& o) -> void {
    o.scene_ = persistent_scene_.get();
    for (auto& c : o.children_) rec(rec, *c);
  };
  set_scene(set_scene, *root);
}

void World::notify_destroy(GameObject& obj) {
  if (obj.destroyed_) return;
  auto keep = obj.shared_from_this();
  for (std::size_t i = 0; i < obj.components_.size(); ++i) {
    Component& c = *obj.components_[i];
    if (c.destroyed_) continue;
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
      if (b->enabled_notified_) {
        b->enabled_notified_ = false;
        run_guarded("on_disable", *b, [&] { b->on_disable(); });
      }
      if (b->awoken_) run_guarded("on_destroy", *b, [&] { b->on_destroy(); });
      routines_.stop_owned_by(b);
      cancel_invokes(*b, {});
      behaviours_dirty_ = true;
    }
    c.destroyed_ = true;
  }
  obj.destroyed_ = true;
  auto children = obj.children_;
  for (auto& ch : children) notify_destroy(*ch);
}

void World::destroy_now(GameObject& obj) {
  // Callers have already run notify_destroy; this only lets go of the object.
  auto keep = obj.shared_from_this();
  if (obj.parent_) {
    auto& sib = obj.parent_->children_;
    std::erase_if(sib, [&](auto& p) { return p.get() == &obj; });
    obj.parent_ = nullptr;
  } else if (obj.scene_) {
    obj.scene_->remove_root(&obj);
  }
  auto clear_scene = [](auto& rec, GameObject& o) -> void {
    o.scene_ = nullptr;
    for (auto& c : o.children_) rec(rec, *c);
  };
  clear_scene(clear_scene, obj);
}

void World::drop_dead_behaviours() {
  if (!behaviours_dirty_) return;
  std::erase_if(behaviours_, [](Behaviour* b) { return b->destroyed(); });
  behaviours_dirty_ = false;
}

GameObject& World::instantiate(const Template& t, GameObject* parent) {
  BuildScope scope(*this);
  GameObject& root = create_object(t.name(), parent);
  t.build_into(root);
  return root;
}

GameObject& World::instantiate(const Template& t, Vec3 position, Quat rotation, GameObject* parent) {
  BuildScope scope(*this);
  GameObject& root = create_object(t.name(), parent);
  t.build_into(root);
  root.transform().set_position_and_rotation(position, rotation);
  return root;
}

GameObject& World::inspect(const Template& t) {
  for (auto& [id, proto] : prototypes_)
    if (id == t.id()) return *proto;
  auto proto = std::make_shared<GameObject>(*this, t.name());
  proto->prototype_ = true;
  {
    BuildScope scope(*this);
    t.build_into(*proto);
  }
  prototypes_.emplace_back(t.id(), proto);
  return *proto;
}

// ---- finds -------------------------------------------------------------------

void World::for_each_active_object(const std::function<bool(GameObject&)>& visit) const {
  bool go_on = true;
  for_each_in(active_scene_->roots(), true, visit, go_on);
  for_each_in(persistent_scene_->roots(), true, visit, go_on);
}

void World::for_each_object(const std::function<bool(GameObject&)>& visit) const {
  bool go_on = true;
  for_each_in(active_scene_->roots(), false, visit, go_on);
  for_each_in(persistent_scene_->roots(), false, visit, go_on);
}

GameObject* World::find(std::string_view name) const {
  if (name.empty()) return nullptr;
  if (name.find('/') != std::string_view::npos) {
    if (name.front() == '/') name.remove_prefix(1);
    std::size_t slash = name.find('/');
    std::string_view root_name = name.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : name.substr(slash + 1);
    for (auto* s : {active_scene_.get(), persistent_scene_.get()})
      for (auto& r : s->roots()) {
        if (r->name() != root_name || !r->active_in_hierarchy()) continue;
        GameObject* o = rest.empty() ? r.get() : r->find_child(rest);
        if (o && o->active_in_hierarchy()) return o;
      }
    return nullptr;
  }
  GameObject* found = nullptr;
  for_each_active_object([&](GameObject& o) {
    if (o.name() == name) found = &o;
    return found == nullptr;
  });
  return found;
}

GameObject* World::find_with_tag(std::string_view tag) const {
  GameObject* found = nullptr;
  for_each_active_object([&](GameObject& o) {
    if (o.tag() == tag) found = &o;
    return found == nullptr;
  });
  return found;
}

std::vector<GameObject*> World::find_all_with_tag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for_each_active_object([&](GameObject& o) {
    if (o.tag() == tag) out.push_back(&o);
    return true;
  });
  return out;
}

// ---- scenes ------------------------------------------------------------------

void World::set_build_list(std::vector<SceneEntry> scenes) { build_list_ = std::move(scenes); }

int World::build_index_of(std::string_view name) const {
  for (std::size_t i = 0; i < build_list_.size(); ++i)
    if (build_list_[i].name == name) return static_cast<int>(i);
  return -1;
}

const std::string& World::scene_name_at(int index) const {
  static const std::string none;
  return index >= 0 && index < scene_count() ? build_list_[static_cast<std::size_t>(index)].name : none;
}

bool World::load_scene(std::string_view name) {
  int i = build_index_of(name);
  if (i < 0) {
    console().error("Scene '" + std::string(name) +
                    "' couldn't be loaded because it has not been added to the build settings");
    return false;
  }
  pending_load_ = i;
  return true;
}

bool World::load_scene(int build_index) {
  if (build_index < 0 || build_index >= scene_count()) {
    console().error("Scene with build index " + std::to_string(build_index) +
                    " couldn't be loaded because it is not in the build settings");
    return false;
  }
  pending_load_ = build_index;
  return true;
}

std::shared_ptr<SceneLoad> World::load_scene_async(std::string_view name) {
  int i = build_index_of(name);
  if (i < 0) {
    console().error("Scene '" + std::string(name) +
                    "' couldn't be loaded because it has not been added to the build settings");
    return nullptr;
  }
  background_load_ = std::make_shared<SceneLoad>(std::string(name), i, time_.unscaled_time());
  return background_load_;
}

void World::update_background_load() {
  if (!background_load_) return;
  double elapsed = time_.unscaled_time() - background_load_->started_at_;
  double frac = background_load_seconds_ > 0 ? elapsed / background_load_seconds_ : 1.0;
  background_load_->progress_ = static_cast<float>(std::min(0.9, 0.9 * frac));
  if (frac >= 1.0) background_load_->progress_ = 0.9f;
}

void World::load_scene_now(int build_index) { switch_scene(build_index); }

void World::switch_scene(int build_index) {
  if (build_index < 0 || build_index >= scene_count()) return;
  // A scene load is a moment the player expects their progress to be safe.
  prefs_->flush();
  auto roots = active_scene_->roots();
  for (auto& r : roots) notify_destroy(*r);
  routines_.reap();
  drop_dead_behaviours();
  for (auto& r : roots) destroy_now(*r);
  roots.clear();
  prototypes_.clear();
  delayed_destroys_.clear();
  std::erase_if(pending_start_, [](auto& w) { return w.expired(); });

  const SceneEntry& entry = build_list_[static_cast<std::size_t>(build_index)];
  active_scene_ = std::make_unique<Scene>(entry.name, build_index);
  BuildScope scope(*this);
  building_scene_ = active_scene_.get();
  try {
    if (entry.build) entry.build(*this);
  } catch (const std::exception& e) {
    console().error("building scene '" + entry.name + "' failed: " + e.what());
  }
  building_scene_ = nullptr;
}

// ---- frame loop --------------------------------------------------------------

void World::post(std::function<void()> fn) {
  std::lock_guard lock(posted_mutex_);
  posted_.push_back(std::move(fn));
}

void World::add_service_tick(std::function<void()> fn) { service_ticks_.push_back(std::move(fn)); }

void World::set_app_paused(bool paused) {
  if (paused == app_paused_) return;
  app_paused_ = paused;
  std::size_t n = behaviours_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Behaviour* b = behaviours_[i];
    if (!b->destroyed() && b->is_active_and_enabled())
      run_guarded("on_application_pause", *b, [&] { b->on_application_pause(paused); });
  }
  // An app in the background may be killed without a word.
  if (paused) prefs_->flush();
}

void World::frame() {
  double now = clock_.now();
  double dt = now - last_clock_;
  last_clock_ = now;
  int steps = time_.begin_frame(dt);
  for (std::size_t i = 0; i < service_ticks_.size(); ++i) service_ticks_[i]();
  if (app_paused_) {  // a phone runs no game code while the app is in the background
    prefs_->commit();
    return;
  }

  std::vector<std::function<void()>> posted;
  {
    std::lock_guard lock(posted_mutex_);
    posted.swap(posted_);
  }
  for (auto& fn : posted) {
    try {
      fn();
    } catch (const std::exception& e) {
      console().error(std::string("exception in posted work: ") + e.what());
    }
  }

  update_background_load();
  run_starts();
  run_fixed_steps(steps);
  run_starts();

  std::size_t n = behaviours_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Behaviour* b = behaviours_[i];
    if (b->started_ && b->is_active_and_enabled()) run_guarded("update", *b, [b] { b->update(); });
  }
  run_invokes();
  run_delayed_destroys();
  routines_.tick();
  n = behaviours_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Behaviour* b = behaviours_[i];
    if (b->started_ && b->is_active_and_enabled()) run_guarded("late_update", *b, [b] { b->late_update(); });
  }
  end_of_frame();
  // Everything the frame stored reaches the disk as one change, off this thread.
  prefs_->commit();
}

void World::run_starts() {
  if (pending_start_.empty()) return;
  auto pending = std::move(pending_start_);
  pending_start_.clear();
  std::vector<std::weak_ptr<Component>> keep;
  for (auto& w : pending) {
    auto c = w.lock();
    if (!c || c->destroyed()) continue;
    auto* b = static_cast<Behaviour*>(c.get());
    if (b->started_) continue;
    if (!b->is_active_and_enabled()) {
      keep.push_back(w);
      continue;
    }
    b->started_ = true;
    run_guarded("start", *b, [b] { b->start(); });
  }
  // Behaviours created by a start() were queued meanwhile; keep both lists.
  keep.insert(keep.end(), pending_start_.begin(), pending_start_.end());
  pending_start_ = std::move(keep);
}

void World::run_fixed_steps(int steps) {
  for (int s = 0; s < steps; ++s) {
    time_.begin_fixed_step();
    std::size_t n = behaviours_.size();
    for (std::size_t i = 0; i < n; ++i) {
      Behaviour* b = behaviours_[i];
      if (b->started_ && b->is_active_and_enabled()) run_guarded("fixed_update", *b, [b] { b->fixed_update(); });
    }
    physics_->step(Time::kFixedDeltaTime);
    time_.end_fixed_step();
  }
}

void World::schedule_invoke(Behaviour& b, std::string name, double delay, double rate, std::function<void()> fn) {
  invokes_.push_back({b.weak_from_this(), &b, std::move(name), time_.time() + std::max(delay, 0.0), rate, std::move(fn)});
}

void World::cancel_invokes(const Behaviour& b, std::string_view name) {
  for (auto& inv : invokes_)
    if (inv.key == &b && (name.empty() || inv.name == name)) inv.cancelled = true;
}

bool World::has_invoke(const Behaviour& b, std::string_view name) const {
  return std::any_of(invokes_.begin(), invokes_.end(), [&](const Invoke& inv) {
    return !inv.cancelled && inv.key == &b && (name.empty() || inv.name == name) && !inv.owner.expired();
  });
}

void World::run_invokes() {
  double now = time_.time();
  std::size_t n = invokes_.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (invokes_[i].cancelled) continue;
    auto owner = invokes_[i].owner.lock();
    if (!owner || owner->destroyed()) {
      invokes_[i].cancelled = true;
      continue;
    }
    if (invokes_[i].due > now + 1e-9) continue;
    auto fn = invokes_[i].fn;  // the call may add invokes and move the vector
    std::string name = invokes_[i].name;
    if (invokes_[i].rate < 0)
      invokes_[i].cancelled = true;
    else
      invokes_[i].due = std::max(invokes_[i].due + invokes_[i].rate, invokes_[i].rate > 0 ? 0.0 : now + 1e-6);
    run_guarded(name.c_str(), *static_cast<Behaviour*>(owner.get()), fn);
  }
  std::erase_if(invokes_, [](const Invoke& inv) { return inv.cancelled; });
}

void World::run_delayed_destroys() {
  if (delayed_destroys_.empty()) return;
  double now = time_.time();
  std::erase_if(delayed_destroys_, [&](PendingDestroy& d) {
    auto o = d.obj.lock();
    if (!o || o->destroyed_) return true;
    if (d.due > now + 1e-9) return false;
    destroy_queue_.push_back(o);
    return true;
  });
}

void World::end_of_frame() {
  if (!destroy_queue_.empty() || !component_destroy_queue_.empty()) {
    auto objects = std::move(destroy_queue_);
    destroy_queue_.clear();
    auto comps = std::move(component_destroy_queue_);
    component_destroy_queue_.clear();
    for (auto& o : objects) notify_destroy(*o);
    for (auto& c : comps) {
      if (c->destroyed_) continue;
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
        if (b->enabled_notified_) {
          b->enabled_notified_ = false;
          run_guarded("on_disable", *b, [&] { b->on_disable(); });
        }
        if (b->awoken_) run_guarded("on_destroy", *b, [&] { b->on_destroy(); });
        routines_.stop_owned_by(b);
        cancel_invokes(*b, {});
        behaviours_dirty_ = true;
      }
      c->destroyed_ = true;
    }
    routines_.reap();
    drop_dead_behaviours();
    for (auto& o : objects) destroy_now(*o);
    for (auto& c : comps) std::erase_if(c->owner_->components_, [&](auto& p) { return p.get() == c.get(); });
  }
  if (pending_load_) {
    int i = *pending_load_;
    pending_load_.reset();
    if (background_load_ && background_load_->build_index_ == i) background_load_.reset();
    switch_scene(i);
  } else if (background_load_ && background_load_->ready() && background_load_->allow_scene_activation) {
    auto load = std::move(background_load_);
    switch_scene(load->build_index_);
    load->done_ = true;
  }
  drop_dead_behaviours();
}

void World::send_trigger_enter(GameObject& receiver, Collider& other) {
  if (!receiver.active_in_hierarchy()) return;
  auto keep = receiver.shared_from_this();
  for (std::size_t i = 0; i < receiver.components_.size(); ++i)
    if (auto* b = dynamic_cast<Behaviour*>(receiver.components_[i].get()); b && !b->destroyed())
      run_guarded("on_trigger_enter", *b, [&] { b->on_trigger_enter(other); });
}

void World::send_trigger_exit(GameObject& receiver, Collider& other) {
  if (!receiver.active_in_hierarchy()) return;
  auto keep = receiver.shared_from_this();
  for (std::size_t i = 0; i < receiver.components_.size(); ++i)
    if (auto* b = dynamic_cast<Behaviour*>(receiver.components_[i].get()); b && !b->destroyed())
      run_guarded("on_trigger_exit", *b, [&] { b->on_trigger_exit(other); });
}

void World::send_collision_enter(GameObject& receiver, const Collision& c) {
  if (!receiver.active_in_hierarchy()) return;
  auto keep = receiver.shared_from_this();
  for (std::size_t i = 0; i < receiver.components_.size(); ++i)
    if (auto* b = dynamic_cast<Behaviour*>(receiver.components_[i].get()); b && !b->destroyed())
      run_guarded("on_collision_enter", *b, [&] { b->on_collision_enter(c); });
}

}  // namespace engine
