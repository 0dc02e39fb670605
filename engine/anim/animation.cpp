/*
 * Keeps a list of named clips and the name and time of the one playing, moving that time on each
 * frame by the clip's own speed.
 */
#include "engine/anim/animation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/log/console.h"

namespace engine {
namespace {
constexpr float kEndSlack = 1e-5f;  // float frame times add up short of the end
}

void Animation::add_clip(AnimationClipState c) {
  // A clip of the same name is replaced in its place, so the first clip, which play() starts,
  // stays first.
  if (AnimationClipState* old = clip(c.name))
    *old = std::move(c);
  else
    clips_.push_back(std::move(c));
}

AnimationClipState* Animation::clip(const std::string& name) {
  for (auto& c : clips_)
    if (c.name == name) return &c;
  return nullptr;
}

bool Animation::play(const std::string& name) {
  if (!clip(name)) return false;
  if (playing_ == name) return true;
  playing_ = name;
  time_ = 0;
  return true;
}

bool Animation::play() { return !clips_.empty() && play(clips_.front().name); }

void Animation::play_by_name(const std::string& name) {
  bool ok = name.empty() ? play() : play(name);
  if (!ok) console().error("Animation on '" + game_object().path() + "': there is no clip '" + name + "'");
}

void Animation::stop() {
  playing_.clear();
  time_ = 0;
}

void Animation::update() {
  AnimationClipState* c = playing_.empty() ? nullptr : clip(playing_);
  if (!c) return;
  time_ += world().time().delta_time() * c->speed;
  if (c->loop) {
    // Keeps the overshoot so the loop does not drift: length 1 and time 1.05 go on from 0.05.
    if (c->length > 0) time_ = std::fmod(time_, c->length);
    return;
  }
  if (time_ >= c->length - kEndSlack) stop();
}

}  // namespace engine
