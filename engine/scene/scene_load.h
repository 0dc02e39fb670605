#pragma once
// A background scene load. Progress climbs to 0.9 while the scene is prepared; with
// activation held back it stays there. Once activation is allowed and the scene is
// ready, the world switches to it at the end of that frame.
#include <string>

namespace engine {

class SceneLoad {
 public:
  SceneLoad(std::string scene, int build_index, double started_at)
      : scene_(std::move(scene)), build_index_(build_index), started_at_(started_at) {}

  float progress() const { return done_ ? 1.f : progress_; }
  bool is_done() const { return done_; }
  bool ready() const { return progress_ >= 0.9f; }
  const std::string& scene_name() const { return scene_; }
  int build_index() const { return build_index_; }

  bool allow_scene_activation = true;

 private:
  friend class World;
  std::string scene_;
  int build_index_;
  double started_at_;
  float progress_ = 0;
  bool done_ = false;
};

}  // namespace engine
