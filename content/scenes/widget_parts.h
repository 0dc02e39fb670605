#pragma once
// The small pieces every panel builder makes: pictures, labels, picture buttons, and
// the bindings that tie buttons to operations.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/binding.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "platform/vehicle/DriveButton.h"

namespace content::scenes {

engine::Image& add_image(engine::World& w, engine::GameObject& parent, const std::string& name,
                         const std::string& sprite, engine::LayoutRect rect, bool active = true);
engine::Text& add_text(engine::World& w, engine::GameObject& parent, const std::string& name,
                       const std::string& text, float size, engine::LayoutRect rect, bool active = true);
// A bar from 0 to 1 the player cannot move (a loading bar).
engine::Slider& add_progress_bar(engine::World& w, engine::GameObject& parent, const std::string& name,
                                 engine::LayoutRect rect);
// A picture that is also a button.
engine::Button& add_image_button(engine::World& w, engine::GameObject& parent, const std::string& name,
                                 const std::string& sprite, engine::LayoutRect rect, bool active = true);
// A button drawn by its caption child ("label"), with no picture of its own.
engine::Button& add_caption_button(engine::World& w, engine::GameObject& parent, const std::string& name,
                                   engine::LayoutRect rect, const std::string& caption);
// A picture held down as a button (a pedal, a camera arrow), its caption over it.
platform::DriveButton& add_hold_button(engine::World& w, engine::GameObject& parent, const char* name,
                                       const char* sprite, engine::LayoutRect rect, const char* caption);
// The waiting overlay of a rewarded advert ("Reward"), built hidden over `panel`: the
// screen dims and says that the advert is on its way.
engine::GameObject& add_waiting_overlay(engine::World& w, engine::GameObject& panel);
// Calls `operation` of the `component` on `target`, with an optional bound argument.
engine::Binding call(engine::GameObject& target, const char* component, std::string operation,
                     engine::Value arg = {});
// Shows or hides `target`.
engine::Binding set_active(engine::GameObject& target, bool on);

}  // namespace content::scenes
