#pragma once
// The running game: scenes and their objects, the frame loop, time, physics, the
// progress store and the device. Game code reaches it through Component::world().
//
// One frame, in this order (a behaviour's own callbacks are listed in behaviour.h):
//   1. service ticks (every frame, even while the app is paused; a paused app only
//      commits its stored values, then stops here)
//   2. work posted from other threads, then the background scene load's progress
//   3. start of behaviours that became active and enabled
//   4. physics steps, one per 0.02 s of game time: fixed_update, the simulation, then
//      trigger and collision callbacks; then start again for behaviours those enabled
//   5. update, then delayed calls that are due, delayed destroys that are due, timed
//      routines that are due
//   6. late_update
//   7. end of frame: destroys (on_disable, on_destroy, routines and delayed calls
//      stop, then the objects go), then a pending scene switch
//   8. the frame's stored values are handed to the store's writer as one change
//
// The world's work is split by job: world.cpp (set-up, services), world_objects.cpp
// (the object tree, templates, finds), world_lifecycle.cpp (behaviour callbacks and the
// one teardown path), world_scenes.cpp (the build list and scene switching),
// world_frame.cpp (the frame loop); the delayed calls live in invoke_queue.h and the
// behaviour lists in behaviour_roster.h.
#include <cstdint>
#include <functional>
#include <mutex>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/behaviour_roster.h"
#include "engine/core/game_object.h"
#include "engine/core/invoke_queue.h"
#include "engine/core/routine_scheduler.h"
#include "engine/device/device.h"
#include "engine/random/random.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_load.h"
#include "engine/scene/template.h"
#include "engine/time/clock.h"
#include "engine/time/time.h"

namespace engine {

class Behaviour;
class PhysicsWorld;
class PrefsStore;
class Collider;
struct Collision;

// One entry of the scene build list: a name and the code that builds the scene.
struct SceneEntry {
  std::string name;
  std::function<void(World&)> build;
};

class World {
 public:
  World(Clock& clock, PrefsStore& prefs, std::uint32_t seed = 1);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // ---- objects -------------------------------------------------------------
  // A new object under `parent`, or a root of the scene being built / the active scene.
  GameObject& create_object(std::string name, GameObject* parent = nullptr);
  // Removed at the end of the frame (or after `delay` seconds of game time).
  void destroy(GameObject& obj, float delay = 0);
  void destroy(Component& c);
  void dont_destroy_on_load(GameObject& obj);

  // Builds a template under `parent` keeping its local placement.
  GameObject& instantiate(const Template& t, GameObject* parent = nullptr);
  // Builds a template at a world position and rotation.
  GameObject& instantiate(const Template& t, Vec3 position, Quat rotation, GameObject* parent = nullptr);
  // The template's prototype, built once and kept outside every scene.
  GameObject& inspect(const Template& t);

  // While a BuildScope is alive, new objects and components wait with their awake
  // and on_enable until the scope ends, so builders can set designer fields first.
  class BuildScope {
   public:
    explicit BuildScope(World& w);
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    World& w_;
  };

  // Finds look at active objects of the loaded scenes (the active scene and the
  // objects kept across loads). A name with '/' is a path from a scene root.
  GameObject* find(std::string_view name_or_path) const;
  GameObject* find_with_tag(std::string_view tag) const;
  std::vector<GameObject*> find_all_with_tag(std::string_view tag) const;
  template <class T>
  T* find_object_of_type() const {
    T* found = nullptr;
    for_each_active_object([&](GameObject& o) {
      if (!found) found = o.get_component<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> find_objects_of_type() const {
    std::vector<T*> out;
    for_each_active_object([&](GameObject& o) {
      for (T* t : o.get_components<T>()) out.push_back(t);
      return true;
    });
    return out;
  }
  // Visits active objects depth first; the visitor returns false to stop.
  void for_each_active_object(const std::function<bool(GameObject&)>& visit) const;
  // Visits every object (active or not) of the loaded scenes.
  void for_each_object(const std::function<bool(GameObject&)>& visit) const;

  // ---- scenes ----------------------------------------------------------------
  void set_build_list(std::vector<SceneEntry> scenes);
  int scene_count() const { return static_cast<int>(build_list_.size()); }
  int build_index_of(std::string_view name) const;
  const std::string& scene_name_at(int index) const;
  // Immediate load: takes effect at the end of the frame. Unknown names are logged
  // and ignored (the current scene stays).
  bool load_scene(std::string_view name);
  bool load_scene(int build_index);
  // Background load; nullptr for an unknown name.
  std::shared_ptr<SceneLoad> load_scene_async(std::string_view name);
  // Real seconds a background load takes to get ready (default 0.3).
  void set_background_load_seconds(double s) { background_load_seconds_ = s; }
  const Scene& active_scene() const { return *active_scene_; }
  // Loads a scene now, outside any frame (program start, tests).
  void load_scene_now(int build_index);

  // ---- frame loop ----------------------------------------------------------
  // Runs one frame with the real time the clock has moved since the last frame.
  void frame();
  // The app goes to the background (true) or comes back (false).
  void set_app_paused(bool paused);
  bool app_paused() const { return app_paused_; }
  // Code to run at the start of the next frame that is not paused, in order. Safe to
  // call from any thread (the SDK stand-ins' main-thread executor uses it).
  void post(std::function<void()> fn);
  // Code run at the start of every frame, paused or not, before anything else: the
  // platform's simulated services keep their own time with it.
  void add_service_tick(std::function<void()> fn);

  // ---- services ------------------------------------------------------------
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  PhysicsWorld& physics() { return *physics_; }
  PrefsStore& prefs() { return *prefs_; }
  Device& device() { return device_; }
  Random& random() { return random_; }
  RoutineScheduler& routines() { return routines_; }
  // Platform services (the simulated SDKs) installed by the program or a test, one
  // per type; nullptr when none is installed.
  template <class T>
  T* service() const {
    auto it = services_.find(typeid(T));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
  }
  template <class T>
  void set_service(std::shared_ptr<T> s) {
    services_[typeid(T)] = std::move(s);
  }
  float master_volume() const { return master_volume_; }
  void set_master_volume(float v) { master_volume_ = v < 0 ? 0 : (v > 1 ? 1 : v); }

  // ---- used by the engine's own components ---------------------------------
  void send_trigger_enter(GameObject& receiver, Collider& other);
  void send_trigger_exit(GameObject& receiver, Collider& other);
  void send_collision_enter(GameObject& receiver, const Collision& c);
  InvokeQueue& invokes() { return invokes_; }
  // Brings a behaviour's awake, on_enable and on_disable in line with its state.
  void sync_behaviour(Behaviour& b);
  void register_component(Component& c);
  // The behaviour's object became active in the hierarchy or it was enabled: it may
  // start, or run again (see behaviour_roster.h).
  void wake(Behaviour& b) { roster_.wake(b); }
  // Runs a behaviour callback; an exception is logged and does not escape.
  void guarded(const char* what, Behaviour& b, const std::function<void()>& fn);
  bool building() const { return build_depth_ > 0; }
  // Goes up whenever an object changes parent, so the physics only looks for each
  // collider's body again after something moved in the tree.
  std::uint64_t hierarchy_stamp() const { return hierarchy_stamp_; }
  void note_reparent() { ++hierarchy_stamp_; }

  // The world currently running in this process (the app has one at a time).
  static World* current();

 private:
  // One pass of sync_behaviour: the callback the state calls for, if any; false when the
  // behaviour was destroyed in its awake.
  bool deliver_activation(Behaviour& b);
  // How many times a behaviour's own switching is followed before it is left as it is.
  static constexpr int kMaxActivationRounds = 16;
  struct PendingDestroy {
    std::weak_ptr<GameObject> obj;
    double due;
  };

  Scene& target_scene();
  // Queues the object's awake and on_enable for the end of the build (once per object).
  void list_for_build(GameObject& o);
  void run_starts();
  void run_fixed_steps(int steps);
  void run_posted();
  void run_delayed_destroys();
  void end_of_frame();
  void switch_scene(int build_index);
  // The one teardown path. retire() ends one component: on_disable if it was enabled,
  // on_destroy if it woke, its routines and delayed calls stop; retire_tree() does that
  // for every component of an object and its descendants. tear_down() retires the
  // objects, then the components, and lets go of them all (with `emptied`, the scene
  // whose roots these are all of).
  void retire(Component& c);
  void retire_tree(GameObject& obj);
  void tear_down(const std::vector<std::shared_ptr<GameObject>>& objects,
                 const std::vector<std::shared_ptr<Component>>& components, Scene* emptied = nullptr);
  // Unhooks a retired object from its parent or scene.
  void detach(GameObject& obj);
  void update_background_load();
  template <class F>
  void send_to_behaviours(GameObject& receiver, const char* what, F&& call);

  Clock& clock_;
  PrefsStore* prefs_;
  Time time_;
  Device device_;
  Random random_;
  RoutineScheduler routines_{time_};
  std::unique_ptr<PhysicsWorld> physics_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
  double last_clock_ = 0;
  float master_volume_ = 1.f;
  bool app_paused_ = false;

  std::vector<SceneEntry> build_list_;
  std::unique_ptr<Scene> active_scene_;
  std::unique_ptr<Scene> persistent_scene_;
  std::unique_ptr<Scene> template_scene_;
  Scene* building_scene_ = nullptr;
  std::vector<std::pair<std::uint64_t, std::shared_ptr<GameObject>>> prototypes_;  // by Template::id()
  std::optional<int> pending_load_;
  std::shared_ptr<SceneLoad> background_load_;
  double background_load_seconds_ = 0.3;

  BehaviourRoster roster_;
  InvokeQueue invokes_;
  std::vector<PendingDestroy> delayed_destroys_;
  std::vector<std::shared_ptr<GameObject>> destroy_queue_;
  std::vector<std::shared_ptr<Component>> component_destroy_queue_;
  std::mutex posted_mutex_;
  std::vector<std::function<void()>> posted_;
  std::vector<std::function<void()>> service_ticks_;
  int build_depth_ = 0;
  std::uint64_t hierarchy_stamp_ = 0;
  std::vector<std::weak_ptr<GameObject>> built_objects_;  // each once (GameObject::build_listed_)
};

}  // namespace engine
