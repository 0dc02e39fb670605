#include "game/placements/ADsIcon.h"

#include "engine/core/world.h"

namespace game {

void ADsIcon::on_enable() {
  maxi = static_cast<std::int32_t>(Image.size());
  // The change pending from an earlier activation would start a second cycle beside
  // this one.
  cancel_invoke("chanGe");
  chanGe();
}

void ADsIcon::chanGe() {
  if (maxi <= 0) return;
  if (next < 0 || next >= maxi) next = 0;  // the list may have shrunk since
  Current = next;
  const engine::Image* picture = Image[static_cast<std::size_t>(Current)].get();
  if (engine::Image* own = get_component<engine::Image>(); own && picture) own->set_sprite(picture->sprite());
  next = next + 1 == maxi ? 0 : next + 1;
  invoke("chanGe", tiMe);
}

void ADsIcon::Btn_myCall() {
  if (!Link.empty()) world().device().open_url(Link);
}

void ADsIcon::reflect(engine::TypeBuilder<ADsIcon>& t) {
  t.field("Link", &ADsIcon::Link)
      .field("maxi", &ADsIcon::maxi)
      .field("Current", &ADsIcon::Current)
      .field("next", &ADsIcon::next)
      .field("Image", &ADsIcon::Image)
      .field("tiMe", &ADsIcon::tiMe)
      .op("chanGe", &ADsIcon::chanGe)
      .op("Btn_myCall", &ADsIcon::Btn_myCall);
}

}  // namespace game
