#include "app/view/pointer.h"

#include <algorithm>
#include <cmath>

#include "app/view/draw_list.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/vehicle/DriveButton.h"

namespace app::view {
namespace {

bool usable(const engine::Button* b) { return b && b->is_active_and_enabled() && b->interactable(); }
bool usable(const engine::Slider* s) { return s && s->is_active_and_enabled() && s->interactable; }
bool usable(const platform::DriveButton* b) { return b && b->is_active_and_enabled() && b->interactable; }

// Whether a widget under the pointer stops the search for what lies below it.
bool catches_pointer(const engine::Widget& w) {
  if (dynamic_cast<const engine::Text*>(&w)) return false;
  if (auto* s = dynamic_cast<const engine::Slider*>(&w)) return s->interactable;
  if (auto* img = dynamic_cast<const engine::Image*>(&w)) return img->color_a > 0;
  return true;  // buttons, usable or not: a greyed-out button is still in the way
}

PointerTarget owner_of(const engine::Widget& w) {
  for (const engine::GameObject* o = &w.game_object(); o; o = o->parent()) {
    auto* b = o->get_component<engine::Button>();
    if (b && b->is_active_and_enabled()) return {usable(b) ? b : nullptr, nullptr};
    auto* s = o->get_component<engine::Slider>();
    if (s && s->is_active_and_enabled()) return {nullptr, usable(s) ? s : nullptr};
    auto* d = o->get_component<platform::DriveButton>();
    if (d && d->is_active_and_enabled()) return {nullptr, nullptr, usable(d) ? d : nullptr};
  }
  return {};
}

// Drag areas draw nothing and lie under every widget: the topmost one at p, if any.
platform::TouchField* touch_field_at(const engine::World& world, CanvasPoint p) {
  platform::TouchField* found = nullptr;
  world.for_each_active_object([&](engine::GameObject& o) {
    for (platform::TouchField* f : o.get_components<platform::TouchField>())
      if (f->is_active_and_enabled() && f->rect().contains(p.x, p.y)) found = f;
    return true;
  });
  return found;
}

}  // namespace

Viewport letterbox(int window_width, int window_height) {
  if (window_width <= 0 || window_height <= 0) return {};
  // Integer maths keeps the bars symmetric to the pixel.
  const long long w = window_width, h = window_height;
  const long long cw = static_cast<long long>(kCanvasWidth), ch = static_cast<long long>(kCanvasHeight);
  Viewport v;
  if (w * ch > h * cw) {  // wider than the canvas: bars left and right
    v.height = window_height;
    v.width = static_cast<int>(h * cw / ch);
  } else {
    v.width = window_width;
    v.height = static_cast<int>(w * ch / cw);
  }
  v.x = (window_width - v.width) / 2;
  v.y = (window_height - v.height) / 2;
  return v;
}

CanvasPoint window_to_canvas(int window_width, int window_height, float px, float py) {
  const Viewport v = letterbox(window_width, window_height);
  if (v.width <= 0 || v.height <= 0) return {-1, -1};
  return {(px - static_cast<float>(v.x)) * kCanvasWidth / static_cast<float>(v.width),
          (py - static_cast<float>(v.y)) * kCanvasHeight / static_cast<float>(v.height)};
}

bool on_canvas(CanvasPoint p) { return p.x >= 0 && p.x < kCanvasWidth && p.y >= 0 && p.y < kCanvasHeight; }

PointerTarget target_at(const engine::World& world, CanvasPoint p) {
  if (!on_canvas(p)) return {};
  const std::vector<engine::Widget*> widgets = widgets_back_to_front(world);
  for (auto it = widgets.rbegin(); it != widgets.rend(); ++it)
    if ((*it)->rect().contains(p.x, p.y) && catches_pointer(**it)) return owner_of(**it);
  PointerTarget t;
  t.field = touch_field_at(world, p);
  return t;
}

bool click_at(const engine::World& world, CanvasPoint p) {
  engine::Button* b = target_at(world, p).button;
  return b && b->click();
}

float slider_value_at(const engine::Slider& s, float canvas_x) {
  const engine::LayoutRect& r = s.rect();
  if (!(r.width > 0) || !std::isfinite(canvas_x)) return s.value();
  const float t = std::clamp((canvas_x - r.x) / r.width, 0.f, 1.f);
  return s.min_value + t * (s.max_value - s.min_value);
}

void PointerInput::press(const engine::World& world, CanvasPoint p) {
  const PointerTarget t = target_at(world, p);
  pressed_ = t.button;
  dragging_ = t.slider;
  holding_ = t.hold;
  if (t.hold) t.hold->press();
  touching_ = t.field;
  if (t.field) t.field->press(p.x, p.y);
  drag_to(p);
}

void PointerInput::move(CanvasPoint p) { drag_to(p); }

void PointerInput::release(const engine::World& world, CanvasPoint p) {
  drag_to(p);
  engine::Button* held = pressed_.get();
  pressed_.reset();
  dragging_.reset();
  // A hold button lets go wherever the finger comes up.
  if (platform::DriveButton* hold = holding_.get()) hold->release();
  holding_.reset();
  if (platform::TouchField* f = touching_.get()) f->release();
  touching_.reset();
  // Sliding off a button before letting go is how a player takes a press back.
  if (held && target_at(world, p).button == held) held->click();
}

void PointerInput::drag_to(CanvasPoint p) {
  if (platform::TouchField* f = touching_.get(); f && f->is_active_and_enabled()) f->drag(p.x, p.y);
  engine::Slider* s = dragging_.get();
  // The slider may have been switched off by the game since the press.
  if (!usable(s)) return;
  s->set_value(slider_value_at(*s, p.x));
}

}  // namespace app::view
