#include "app/view/text_entry.h"

#include "engine/core/world.h"

namespace app::view {

void TextEntry::focus_at(const engine::World& world, CanvasPoint p) {
  engine::InputField* hit = nullptr;
  // Later objects draw on top, so the last field under the point is the one seen.
  world.for_each_active_object([&](engine::GameObject& o) {
    for (engine::InputField* f : o.get_components<engine::InputField>())
      if (f->is_active_and_enabled() && f->interactable && f->rect().contains(p.x, p.y)) hit = f;
    return true;
  });
  if (focused_.get() != hit) enter();
  focused_ = hit ? engine::Ref<engine::InputField>(hit) : engine::Ref<engine::InputField>();
}

void TextEntry::type(const std::string& utf8) {
  if (auto* f = focused_.get()) f->edit(f->text() + utf8);
}

void TextEntry::backspace() {
  if (auto* f = focused_.get(); f && !f->text().empty()) f->edit(drop_last_character(f->text()));
}

void TextEntry::enter() {
  if (auto* f = focused_.get()) f->end_edit();
  focused_.reset();
}

std::string drop_last_character(const std::string& text) {
  std::size_t end = text.size();
  if (end == 0) return text;
  --end;
  // Step back over continuation bytes (10xxxxxx) to the lead byte of the character.
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

}  // namespace app::view
