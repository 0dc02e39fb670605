/*
 * Makes the UI widgets reachable by name through the reflection registry, where bindings look up
 * their component's type. Properties go through the widgets' own accessors, so a reflected write
 * follows the same rules as a direct call: a fill_amount of 1.5 is stored as 1.
 */
#include "engine/engine_types.h"
#include "engine/reflect/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace engine {
void register_ui_types() {
  REGISTER_TYPE(Registry::global(), Text).property(
      "text", [](const Text& t) { return t.text(); }, [](Text& t, const std::string& s) { t.set_text(s); });
  REGISTER_TYPE(Registry::global(), TextMesh)
      .property(
          "text", [](const TextMesh& t) { return t.text(); }, [](TextMesh& t, const std::string& s) { t.set_text(s); });
  REGISTER_TYPE(Registry::global(), Button)
      .property(
          "interactable", [](const Button& b) { return b.interactable(); },
          [](Button& b, bool on) { b.set_interactable(on); })
      .op("click", [](Button& b) { b.click(); });
  // Writing "value" fires the slider's handlers when the clamped value changes. The bounds are
  // plain fields: changing them leaves the current value alone, so set them before the value.
  REGISTER_TYPE(Registry::global(), Slider)
      .property(
          "value", [](const Slider& s) { return s.value(); }, [](Slider& s, float v) { s.set_value(v); })
      .field("min_value", &Slider::min_value)
      .field("max_value", &Slider::max_value);
  REGISTER_TYPE(Registry::global(), Image)
      .property(
          "fill_amount", [](const Image& i) { return i.fill_amount(); },
          [](Image& i, float f) { i.set_fill_amount(f); })
      .property(
          "sprite", [](const Image& i) { return i.sprite(); }, [](Image& i, const std::string& s) { i.set_sprite(s); });
}

}  // namespace engine
