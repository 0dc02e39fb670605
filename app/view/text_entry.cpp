#include "app/view/text_entry.h"

#include "engine/core/world.h"
#include "game/menu/Profile_Chnage.h"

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
  auto* f = focused_.get();
  if (!f) return;
  const std::string before = is_placeholder(f->text()) ? std::string() : f->text();
  // Whole characters only, up to the limit; the rest of what was typed is refused.
  std::string added;
  int room = kMaxCharacters - character_count(before);
  for (std::size_t i = 0; i < utf8.size() && room > 0;) {
    std::size_t n = 1;
    while (i + n < utf8.size() && (static_cast<unsigned char>(utf8[i + n]) & 0xC0) == 0x80) ++n;
    added += utf8.substr(i, n);
    i += n;
    --room;
  }
  refused_ = added.size() < utf8.size();
  if (!added.empty() || before != f->text()) f->edit(before + added);
}

void TextEntry::backspace() {
  refused_ = false;
  auto* f = focused_.get();
  if (!f || f->text().empty()) return;
  f->edit(is_placeholder(f->text()) ? std::string() : drop_last_character(f->text()));
}

void TextEntry::enter() {
  refused_ = false;
  if (auto* f = focused_.get()) f->end_edit();
  focused_.reset();
}

bool is_placeholder(const std::string& text) { return text == game::kNoName; }

int character_count(const std::string& text) {
  int n = 0;
  for (unsigned char c : text) n += (c & 0xC0) != 0x80;
  return n;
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
