#pragma once
// The legacy clip list: named clips with a speed each; play one by name.
#include <string>
#include <vector>

#include "engine/core/behaviour.h"

namespace engine {

struct AnimationClipState {
  std::string name;
  float length = 1;  // seconds
  float speed = 1;
  bool loop = false;
};

class Animation : public Behaviour {
 public:
  void add_clip(AnimationClipState c);
  AnimationClipState* clip(const std::string& name);
  // false when there is no such clip. The clip already playing carries on; another
  // one starts from its beginning and replaces it.
  bool play(const std::string& name);
  bool play();  // the first clip
  // For scene data and scripts: a name, or the first clip when the name is empty.
  void play_by_name(const std::string& name);
  void stop();
  bool is_playing() const { return !playing_.empty(); }
  bool is_playing(const std::string& name) const { return playing_ == name; }
  const std::string& playing_clip() const { return playing_; }
  float clip_time() const { return time_; }
  const std::vector<AnimationClipState>& clips() const { return clips_; }

  void update() override;

 private:
  std::vector<AnimationClipState> clips_;
  std::string playing_;
  float time_ = 0;
};

}  // namespace engine
