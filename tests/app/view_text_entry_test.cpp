// Typing into a text field from the keyboard: focus by click, whole characters only.
#include <gtest/gtest.h>

#include "app/view/text_entry.h"
#include "engine/ui/input_field.h"
#include "support/test_world.h"

namespace {

TEST(ViewTextEntry, BackspaceRemovesWholeCharacters) {
  struct Case {
    std::string in, out;
  } cases[] = {{"", ""}, {"ab", "a"}, {"Zo\xC3\xAB", "Zo"}, {"go \xF0\x9F\x9A\xB2", "go "}, {"\xE2\x82\xAC", ""}};
  for (auto& c : cases) EXPECT_EQ(app::view::drop_last_character(c.in), c.out) << c.in;
}

TEST(ViewTextEntry, AClickFocusesTheFieldAndTypingEditsIt) {
  testing_support::TestWorld w;
  auto& field = w->create_object("Name").add_component<engine::InputField>();
  field.set_rect({100, 100, 400, 60});
  std::string ended;
  field.add_end_edit_listener([&](const std::string& t) { ended = t; });
  app::view::TextEntry entry;
  entry.focus_at(w.world(), {10, 10});
  EXPECT_EQ(entry.focused(), nullptr) << "a click beside the field";
  entry.type("x");
  EXPECT_EQ(field.text(), "");
  entry.focus_at(w.world(), {150, 120});
  ASSERT_EQ(entry.focused(), &field);
  entry.type("Zo");
  entry.type("\xC3\xAB!");
  entry.backspace();
  EXPECT_EQ(field.text(), "Zo\xC3\xAB");
  entry.enter();
  EXPECT_EQ(ended, "Zo\xC3\xAB");
  EXPECT_EQ(entry.focused(), nullptr);
  field.interactable = false;
  entry.focus_at(w.world(), {150, 120});
  EXPECT_EQ(entry.focused(), nullptr) << "a locked field takes no typing";
}

// The game's stand-in name is a placeholder: typing replaces it; a name stops at the
// limit in whole characters and says it refused the rest.
TEST(ViewTextEntry, TheStandInNameIsReplacedAndANameHasALimit) {
  testing_support::TestWorld w;
  auto& field = w->create_object("Name").add_component<engine::InputField>();
  field.set_rect({100, 100, 400, 60});
  field.set_text("No Name");
  app::view::TextEntry entry;
  entry.focus_at(w.world(), {150, 120});
  entry.type("R");
  EXPECT_EQ(field.text(), "R");
  field.set_text("No Name");
  entry.backspace();
  EXPECT_EQ(field.text(), "") << "one Backspace clears the stand-in";

  const std::string nineteen(app::view::kMaxCharacters - 1, 'a');
  field.set_text(nineteen);
  entry.type("\xC3\xAB\xC3\xAB");  // two characters, one of them too many
  EXPECT_EQ(field.text(), nineteen + "\xC3\xAB");
  EXPECT_EQ(app::view::character_count(field.text()), app::view::kMaxCharacters);
  EXPECT_TRUE(entry.refused());
  entry.type("b");
  EXPECT_EQ(field.text(), nineteen + "\xC3\xAB");
  entry.backspace();
  EXPECT_FALSE(entry.refused());
  EXPECT_EQ(field.text(), nineteen);
}

}  // namespace
