#include "app/view/back_key.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "app/view/draw_list.h"
#include "engine/ui/button.h"

namespace app::view {
namespace {

// The controls that step back, by their names in the scenes: a dialog's No, a panel's
// back or close, the level's pause and the pause panel's resume, the menu's quit (which
// asks first).
constexpr std::array<std::string_view, 8> kBackNames = {"No", "BackBtn", "BackButton", "Back",
                                                        "CloseBtn", "resume", "pause", "Quit"};

template <std::size_t N>
bool named(const engine::GameObject& o, const std::array<std::string_view, N>& names) {
  return std::find(names.begin(), names.end(), o.name()) != names.end();
}

// The panel a control belongs to: its ancestor just under the scene's canvas
// ("MainMenu/Canvas/QuitPanel" for the question's buttons).
const engine::GameObject* panel_of(const engine::GameObject& o) {
  const engine::GameObject* chain[3] = {&o, nullptr, nullptr};
  for (const engine::GameObject* p = o.parent(); p; p = p->parent()) {
    chain[2] = chain[1];
    chain[1] = chain[0];
    chain[0] = p;
  }
  // chain[0] is the root, chain[1] the canvas, chain[2] the panel.
  return chain[2] ? chain[2] : &o;
}

template <std::size_t N>
bool press_on_top_panel(engine::World& world, const std::array<std::string_view, N>& names) {
  // Only the panel on top answers: the one holding the last control drawn, so a key
  // never reaches a button that a panel over it hides.
  std::vector<engine::Button*> shown;
  for (engine::Widget* w : widgets_back_to_front(world))
    if (auto* b = dynamic_cast<engine::Button*>(w); b && b->interactable()) shown.push_back(b);
  if (shown.empty()) return false;
  const engine::GameObject* top_panel = panel_of(shown.back()->game_object());
  for (auto it = shown.rbegin(); it != shown.rend(); ++it)
    if (panel_of((*it)->game_object()) == top_panel && named((*it)->game_object(), names)) return (*it)->click();
  return false;
}

}  // namespace

bool press_back(engine::World& world) { return press_on_top_panel(world, kBackNames); }

bool press_reset(engine::World& world) {
  return press_on_top_panel(world, std::array<std::string_view, 1>{"reset"});
}

}  // namespace app::view
