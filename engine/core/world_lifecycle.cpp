// A behaviour's life in the world: joining it, awake / on_enable / on_disable as its
// state changes, the one teardown path for objects and single components, and the
// trigger and collision callbacks the physics sends.
#include <algorithm>

#include "engine/core/behaviour.h"
#include "engine/core/guarded_call.h"
#include "engine/core/world.h"

namespace engine {

using world_detail::run_guarded;

void World::register_component(Component& c) {
  GameObject& o = c.game_object();
  // Components on a template's prototype stay off the roster, so the frame loop's passes over
  // behaviours don't meet them.
  if (o.prototype_) return;
  Behaviour* b = c.as_behaviour();
  if (!b) return;
  roster_.add(*b);
  if (building())
    list_for_build(o);
  else
    sync_behaviour(*b);
}

void World::sync_behaviour(Behaviour& b) {
  if (b.destroyed()) return;
  // Holds the behaviour while its own callbacks run, whatever they let go of.
  auto keep = b.shared_from_this();
  GameObject& o = b.game_object();
  if (o.active_in_hierarchy() && !b.awoken_) {
    // Each flag is set before its callback, so a nested sync_behaviour from inside the callback
    // doesn't deliver it again.
    b.awoken_ = true;
    run_guarded("awake", b, [&] { b.awake(); });
  }
  if (b.destroyed()) return;
  // Worked out after awake: a behaviour that clears its own enabled_ there gives should = false
  // with enabled_notified_ still false, so it gets neither on_enable nor on_disable.
  bool should = b.enabled_ && o.active_in_hierarchy();
  if (should && !b.enabled_notified_) {
    b.enabled_notified_ = true;
    ++b.activations_;
    run_guarded("on_enable", b, [&] { b.on_enable(); });
  } else if (!should && b.enabled_notified_) {
    b.enabled_notified_ = false;
    run_guarded("on_disable", b, [&] { b.on_disable(); });
  }
  // Only an inactive object stops the routines; disabling just the behaviour leaves them running.
  if (!o.active_in_hierarchy()) routines_.stop_owned_by(&b);
}

void World::retire(Component& c) {
  // Makes a second request harmless, such as a component queued twice or queued along with its
  // object.
  if (c.destroyed_) return;
  if (Behaviour* b = c.as_behaviour()) {
    if (b->enabled_notified_) {
      b->enabled_notified_ = false;
      run_guarded("on_disable", *b, [&] { b->on_disable(); });
    }
    // A behaviour that never woke gets no on_destroy. Routines and delayed calls are stopped after
    // the callbacks, so those started in on_disable or on_destroy go too.
    if (b->awoken_) run_guarded("on_destroy", *b, [&] { b->on_destroy(); });
    routines_.stop_owned_by(b);
    invokes_.cancel(*b, {});
    roster_.note_destroyed();
  }
  c.destroyed_ = true;
}

void World::retire_tree(GameObject& obj) {
  if (obj.destroyed_) return;
  auto keep = obj.shared_from_this();
  // The size is read again each round, so a component added by one of these callbacks is retired
  // as well.
  for (std::size_t i = 0; i < obj.components_.size(); ++i) retire(*obj.components_[i]);
  obj.destroyed_ = true;
  // A copy, taken after the parent's callbacks: children they added are included, and later
  // changes to the list can't upset the loop.
  auto children = obj.children_;
  for (auto& ch : children) retire_tree(*ch);
}

void World::tear_down(const std::vector<std::shared_ptr<GameObject>>& objects,
                      const std::vector<std::shared_ptr<Component>>& components, Scene* emptied) {
  // Every callback first, so each sees the others still in place; then let go.
  for (auto& o : objects) retire_tree(*o);
  for (auto& c : components) retire(*c);
  routines_.reap();
  // The roster holds plain pointers, so dead entries leave it while the caller's vectors still
  // keep the objects.
  roster_.drop_dead();
  // A whole scene's roots leave together rather than by one search of the root list
  // each, which a scene of many roots would pay for squared.
  if (emptied) emptied->roots_.clear();
  for (auto& o : objects) detach(*o);
  for (auto& c : components)
    std::erase_if(c->owner_->components_, [&](auto& p) { return p.get() == c.get(); });
}

void World::detach(GameObject& obj) {
  // Dropping the entry in the parent's or scene's list may release the last other owner.
  auto keep = obj.shared_from_this();
  if (obj.parent_) {
    auto& sib = obj.parent_->children_;
    std::erase_if(sib, [&](auto& p) { return p.get() == &obj; });
    obj.parent_ = nullptr;
    obj.transform_.moved();
    note_reparent();
  } else if (obj.scene_) {
    obj.scene_->remove_root(&obj);
  }
  auto clear_scene = [](auto& rec, GameObject& o) -> void {
    o.scene_ = nullptr;
    for (auto& c : o.children_) rec(rec, *c);
  };
  // The subtree stays joined to obj, so each descendant must also forget a scene that switch_scene
  // may be about to replace.
  clear_scene(clear_scene, obj);
}

// ---- physics callbacks ---------------------------------------------------------

template <class F>
void World::send_to_behaviours(GameObject& receiver, const char* what, F&& call) {
  // Checked once, before the loop: if the first behaviour deactivates the receiver, the rest still
  // get the message. Disabled behaviours get it too; only destroyed ones are skipped.
  if (!receiver.active_in_hierarchy()) return;
  auto keep = receiver.shared_from_this();
  for (std::size_t i = 0; i < receiver.components_.size(); ++i)
    if (Behaviour* b = receiver.components_[i]->as_behaviour(); b && !b->destroyed())
      run_guarded(what, *b, [&] { call(*b); });
}

void World::send_trigger_enter(GameObject& receiver, Collider& other) {
  send_to_behaviours(receiver, "on_trigger_enter", [&](Behaviour& b) { b.on_trigger_enter(other); });
}

void World::send_trigger_exit(GameObject& receiver, Collider& other) {
  send_to_behaviours(receiver, "on_trigger_exit", [&](Behaviour& b) { b.on_trigger_exit(other); });
}

void World::send_collision_enter(GameObject& receiver, const Collision& c) {
  send_to_behaviours(receiver, "on_collision_enter", [&](Behaviour& b) { b.on_collision_enter(c); });
}

}  // namespace engine
