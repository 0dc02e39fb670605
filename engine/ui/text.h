#pragma once
#include <string>

#include "engine/ui/widget.h"

namespace engine {

class Text : public Widget {
 public:
  const std::string& text() const { return text_; }
  void set_text(std::string t) { text_ = std::move(t); }
  float font_size = 36;

 private:
  std::string text_;
};

// A text placed in the 3D scene (a number plate, a sign).
class TextMesh : public Behaviour {
 public:
  const std::string& text() const { return text_; }
  void set_text(std::string t) { text_ = std::move(t); }

 private:
  std::string text_;
};

}  // namespace engine
