// The frame loop, in the order world.h lists: service ticks, posted work, starts,
// physics steps, updates, delayed calls, delayed destroys, routines, late updates and
// the end of the frame.
#include <exception>

#include "engine/core/behaviour.h"
#include "engine/core/guarded_call.h"
#include "engine/core/world.h"
#include "engine/physics/physics_world.h"
#include "engine/store/prefs_store.h"

namespace engine {

using world_detail::run_guarded;

void World::post(std::function<void()> fn) {
  std::lock_guard lock(posted_mutex_);
  posted_.push_back(std::move(fn));
}

void World::add_service_tick(std::function<void()> fn) { service_ticks_.push_back(std::move(fn)); }

void World::set_app_paused(bool paused) {
  if (paused == app_paused_) return;
  app_paused_ = paused;
  const auto& all = roster_.all();
  std::size_t n = all.size();
  for (std::size_t i = 0; i < n; ++i) {
    Behaviour* b = all[i];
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

  run_posted();
  update_background_load();
  run_starts();
  run_fixed_steps(steps);
  run_starts();

  roster_.each_runnable([](Behaviour& b) { run_guarded("update", b, [&b] { b.update(); }); });
  invokes_.run(*this, time_.time());
  run_delayed_destroys();
  routines_.tick();
  roster_.each_runnable([](Behaviour& b) { run_guarded("late_update", b, [&b] { b.late_update(); }); });
  end_of_frame();
  // Everything the frame stored reaches the disk as one change, off this thread.
  prefs_->commit();
}

void World::run_posted() {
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
}

void World::run_starts() {
  roster_.run_starts([](Behaviour& b) { run_guarded("start", b, [&b] { b.start(); }); });
}

void World::run_fixed_steps(int steps) {
  for (int s = 0; s < steps; ++s) {
    time_.begin_fixed_step();
    roster_.each_runnable([](Behaviour& b) { run_guarded("fixed_update", b, [&b] { b.fixed_update(); }); });
    physics_->step(Time::kFixedDeltaTime);
    time_.end_fixed_step();
  }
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
    auto components = std::move(component_destroy_queue_);
    component_destroy_queue_.clear();
    tear_down(objects, components);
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
  roster_.drop_dead();
}

}  // namespace engine
