#include "engine/engine_types.h"
#include "engine/reflect/registry.h"
#include "engine/ui/input_field.h"

namespace engine {

void register_input_field_type() {
  // The base must be known first so "Text" lookups and `expect text` find the field.
  register_ui_types();
  REGISTER_TYPE(Registry::global(), InputField)
      .base<Text>()
      .property(
          "text", [](const InputField& f) { return f.text(); },
          [](InputField& f, const std::string& s) { f.set_text(s); })
      .field("interactable", &InputField::interactable)
      .op("end_edit", [](InputField& f) { f.end_edit(); });
}

}  // namespace engine
