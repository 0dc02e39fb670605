// The build list and scene switching: immediate loads at the end of the frame,
// background loads with their progress, and the switch itself.
#include <algorithm>
#include <exception>

#include "engine/core/world.h"
#include "engine/log/console.h"
#include "engine/store/prefs_store.h"

namespace engine {

void World::set_build_list(std::vector<SceneEntry> scenes) { build_list_ = std::move(scenes); }

int World::build_index_of(std::string_view name) const {
  // With duplicate names the first entry wins.
  for (std::size_t i = 0; i < build_list_.size(); ++i)
    if (build_list_[i].name == name) return static_cast<int>(i);
  return -1;
}

const std::string& World::scene_name_at(int index) const {
  // Gives a bad index something lasting to refer to, as the function returns a reference.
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
  // Only a request: end_of_frame does the switch. A later load in the same frame overwrites it, so
  // the last one wins.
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
  // Replaces a background load still under way; the caller's older handle then gets no further
  // progress.
  background_load_ = std::make_shared<SceneLoad>(std::string(name), i, time_.unscaled_time());
  return background_load_;
}

void World::update_background_load() {
  if (!background_load_) return;
  double elapsed = time_.unscaled_time() - background_load_->started_at_;
  // With 0.3 s set and 0.15 s gone, frac is 0.5 and progress 0.45. From 0.3 s on it holds at 0.9
  // until end_of_frame switches. A zero or negative setting gives 1.0 at once.
  double frac = background_load_seconds_ > 0 ? elapsed / background_load_seconds_ : 1.0;
  background_load_->progress_ = static_cast<float>(std::min(0.9, 0.9 * frac));
  if (frac >= 1.0) background_load_->progress_ = 0.9f;
}

void World::load_scene_now(int build_index) { switch_scene(build_index); }

void World::switch_scene(int build_index) {
  if (build_index < 0 || build_index >= scene_count()) return;
  // A scene load is a moment the player expects their progress to be safe.
  prefs_->flush();
  // A copy, because tear_down empties the scene's own root list while still working through these.
  auto roots = active_scene_->roots();
  tear_down(roots, {}, active_scene_.get());
  roots.clear();
  prototypes_.clear();
  delayed_destroys_.clear();

  const SceneEntry& entry = build_list_[static_cast<std::size_t>(build_index)];
  active_scene_ = std::make_unique<Scene>(entry.name, build_index);
  // Stays open to the end of the function, so awake and on_enable run once the scene is complete
  // and building_scene_ is null again.
  BuildScope scope(*this);
  building_scene_ = active_scene_.get();
  // A builder that throws leaves a partly built scene: what it made before stays and still gets
  // its callbacks.
  try {
    if (entry.build) entry.build(*this);
  } catch (const std::exception& e) {
    console().error("building scene '" + entry.name + "' failed: " + e.what());
  }
  building_scene_ = nullptr;
}

}  // namespace engine
