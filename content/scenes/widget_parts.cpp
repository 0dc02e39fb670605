/*
 * Builds interface pieces as child objects and hands back a reference, so the caller can go on to
 * wire or restyle them. The picture buttons and the overlay are put together from add_image and
 * add_text. Child rectangles use the same coordinates as their parent's, not offsets from it, so a
 * piece that moves must have its label's rectangle moved as well.
 */
#include "content/scenes/widget_parts.h"

namespace content::scenes {

platform::DriveButton& add_hold_button(engine::World& w, engine::GameObject& parent, const char* name,
                                       const char* sprite, engine::LayoutRect rect, const char* caption) {
  engine::Image& img = add_image(w, parent, name, sprite, rect);
  auto& b = img.game_object().add_component<platform::DriveButton>();
  b.set_rect(rect);
  // The caption is a band 60 high across the middle: for y 800 and height 200 it starts at 800 +
  // 100 - 30 = 870 and ends at 930.
  add_text(w, img.game_object(), "label", caption, 48, {rect.x, rect.y + rect.height / 2 - 30, rect.width, 60});
  return b;
}

engine::Image& add_image(engine::World& w, engine::GameObject& parent, const std::string& name,
                         const std::string& sprite, engine::LayoutRect rect, bool active) {
  engine::GameObject& o = w.create_object(name, &parent);
  auto& img = o.add_component<engine::Image>();
  img.set_sprite(sprite);
  img.set_rect(rect);
  o.set_active(active);
  return img;
}

engine::Text& add_text(engine::World& w, engine::GameObject& parent, const std::string& name,
                       const std::string& text, float size, engine::LayoutRect rect, bool active) {
  engine::GameObject& o = w.create_object(name, &parent);
  auto& t = o.add_component<engine::Text>();
  t.set_text(text);
  t.font_size = size;
  t.set_rect(rect);
  o.set_active(active);
  return t;
}

engine::Slider& add_progress_bar(engine::World& w, engine::GameObject& parent, const std::string& name,
                                 engine::LayoutRect rect) {
  auto& slider = w.create_object(name, &parent).add_component<engine::Slider>();
  slider.min_value = 0;
  slider.max_value = 1;
  slider.interactable = false;
  slider.set_rect(rect);
  return slider;
}

engine::Button& add_image_button(engine::World& w, engine::GameObject& parent, const std::string& name,
                                 const std::string& sprite, engine::LayoutRect rect, bool active) {
  engine::Image& img = add_image(w, parent, name, sprite, rect, active);
  auto& b = img.game_object().add_component<engine::Button>();
  b.set_rect(rect);
  return b;
}

engine::Button& add_caption_button(engine::World& w, engine::GameObject& parent, const std::string& name,
                                   engine::LayoutRect rect, const std::string& caption) {
  engine::GameObject& o = w.create_object(name, &parent);
  auto& button = o.add_component<engine::Button>();
  button.set_rect(rect);
  // The caption's size follows the button's height: 110 gives 44. An empty caption makes no label,
  // which leaves the button with nothing of its own to draw.
  if (!caption.empty()) add_text(w, o, "label", caption, rect.height * 0.4f, rect);
  return button;
}

engine::GameObject& add_waiting_overlay(engine::World& w, engine::GameObject& panel) {
  // The label below is built active under this hidden picture, so switching this one object shows
  // or hides both.
  engine::GameObject& wait = add_image(w, panel, "Reward", "dim_background", {0, 0, 1920, 1080}, false).game_object();
  add_text(w, wait, "label", "LOADING ADVERT...", 56, {660, 480, 600, 100});
  return wait;
}

engine::Binding call(engine::GameObject& target, const char* component, std::string operation, engine::Value arg) {
  // Filled in field by field: GCC 12 at -O3 sees a maybe-uninitialised variant when the
  // argument is moved through the aggregate initialiser.
  engine::Binding b;
  // The component and operation are stored as plain names and not looked up here, so a misspelt
  // one goes unnoticed while the scene is being built.
  b.target = engine::Ref<engine::GameObject>(target);
  b.component = component;
  b.operation = std::move(operation);
  b.argument = arg;
  return b;
}

engine::Binding set_active(engine::GameObject& target, bool on) {
  return call(target, "GameObject", "SetActive", engine::Value(on));
}

}  // namespace content::scenes
