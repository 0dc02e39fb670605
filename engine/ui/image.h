#pragma once
#include <string>

#include "engine/ui/widget.h"

namespace engine {

class Image : public Widget {
 public:
  float fill_amount() const { return fill_; }
  void set_fill_amount(float f) { fill_ = f < 0 ? 0 : (f > 1 ? 1 : f); }
  // The picture shown, by name (a sprite of the content).
  const std::string& sprite() const { return sprite_; }
  void set_sprite(std::string s) { sprite_ = std::move(s); }
  // Native size of the sprite in pixels (set by content); set_native_size applies it.
  float native_width = 0, native_height = 0;
  void set_native_size();
  float color_r = 1, color_g = 1, color_b = 1, color_a = 1;

 private:
  float fill_ = 1;
  std::string sprite_;
};

}  // namespace engine
