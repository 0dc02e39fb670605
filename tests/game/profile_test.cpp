// The player's profile: the editor, the first-start screen, the simple profile panel
// and the number plate, against the stored "uname" and "avatar".
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/reflect/registry.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/game_types.h"
#include "game/menu/Profile_Chnage.h"
#include "game/menu/numberplat.h"
#include "game/menu/profile_start.h"
#include "game/menu/profilescript.h"
#include "support/test_world.h"

using testing_support::TestWorld;
using Pictures = std::vector<engine::Ref<engine::GameObject>>;

namespace {

// Each test gets a fresh world with its own stored values. A test that builds several screens in a
// row shares those values between them, and several tests depend on that.
struct ProfileTest : ::testing::Test {
  ProfileTest() { game::register_types(); }
  TestWorld w;

  // Makes nine pictures, with indexes 0 to 8, and leaves them all active. Until a component hides
  // the others, shown() gives -2 for the set, so a component that never touched its pictures
  // cannot pass by chance.
  Pictures pictures(const std::string& prefix, engine::GameObject& parent) {
    Pictures out;
    for (int i = 0; i < 9; ++i) out.push_back(w->create_object(prefix + std::to_string(i), &parent).ref());
    return out;
  }
  engine::Text& label(const std::string& name) { return w->create_object(name).add_component<engine::Text>(); }

  // The menu with its name label and avatar pictures, and the editor's panel.
  game::Profile_Chnage& editor() {
    // The component is added first and its references are filled in afterwards, so the whole
    // assembly is kept inside one build scope. Tests read the stored and shown values as soon as
    // this returns, without running a frame.
    engine::World::BuildScope scope(w.world());
    auto& menu = w->create_object("Menu");
    auto& panel = w->create_object("ProfilePanel");
    auto& e = w->create_object("Profile").add_component<game::Profile_Chnage>();
    e.this_p = panel.ref();
    e.img = pictures("Avatar", panel);
    e.mmimg = pictures("MMAvatar", menu);
    e.Musername = w->create_object("NameField", &panel).add_component<engine::InputField>();
    e.MMname = label("MMname");
    e.p_name = label("p_name");
    auto& save = w->create_object("Save", &panel);
    save.set_active(false);
    e.save = save.ref();
    return e;
  }

  game::numberplat& number_plate() {
    engine::World::BuildScope scope(w.world());
    auto& plate = w->create_object("Plate").add_component<game::numberplat>();
    plate.txt = w->create_object("PlateText").add_component<engine::TextMesh>();
    return plate;
  }

  // The argument is the text the name label carries before the screen starts, which lets a test
  // set it against a name already stored.
  game::profile_start& first_start(const std::string& shown_label = "") {
    engine::World::BuildScope scope(w.world());
    auto& panel = w->create_object("FirstStartPanel");
    auto& s = panel.add_component<game::profile_start>();
    s.img = pictures("Avatar", panel);
    s.Musername = w->create_object("NameField", &panel).add_component<engine::InputField>();
    s.p_name = label("p_name");
    s.p_name->set_text(shown_label);
    auto& save = w->create_object("Save", &panel);
    save.set_active(false);
    s.save = save.ref();
    return s;
  }
};

// The index of the one picture shown, -1 for none, -2 for more than one.
int shown(const Pictures& p) {
  int found = -1;
  // The first active picture sets the index and a second turns it into -2, which then stays. With
  // 2 and 5 active the value goes -1, 2, -2, and a third active picture would not change it.
  for (std::size_t i = 0; i < p.size(); ++i)
    if (p[i]->active_self()) found = found == -1 ? static_cast<int>(i) : -2;
  return found;
}

TEST_F(ProfileTest, FreshInstallShowsAvatarZeroAndStoresNoName) {
  auto& e = editor();
  EXPECT_EQ(game::Profile_Chnage::instant.get(), &e);
  // The placeholder has to be in the store as well as on the labels, so other screens that read
  // "uname" find the same text.
  EXPECT_EQ(w.prefs().get_string("uname"), "No Name");
  EXPECT_EQ(w.prefs().get_int("avatar"), 0);
  EXPECT_EQ(shown(e.img), 0);
  EXPECT_EQ(shown(e.mmimg), 0);
  // A braced list in a range loop needs a single element type, so the input field's pointer is
  // cast up to Text to match the two labels.
  for (engine::Text* t : {static_cast<engine::Text*>(e.Musername.get()), e.MMname.get(), e.p_name.get()})
    EXPECT_EQ(t->text(), "No Name");
}

TEST_F(ProfileTest, StepsWrapAndStoreAtOnce) {
  auto& e = editor();
  auto& s = first_start();
  struct Case {
    int from;
    bool next;
    int want;
  };
  // The first two cases wrap round the ends of the nine pictures, 8 to 0 and 0 to 8; the other two
  // are ordinary steps from the middle.
  for (Case c : {Case{8, true, 0}, Case{0, false, 8}, Case{3, true, 4}, Case{3, false, 2}}) {
    SCOPED_TRACE(testing::Message() << c.from << (c.next ? " next" : " previous"));
    e.cVal = c.from;
    c.next ? e.picNxt() : e.picPre();
    EXPECT_EQ(e.cVal, c.want);
    EXPECT_EQ(shown(e.img), c.want);
    EXPECT_EQ(w.prefs().get_int("avatar"), c.want);
    // Wipes out what the editor has just stored. Without it the check on the first-start screen
    // could pass on the editor's value.
    w.prefs().set_int("avatar", -7);
    s.cVal = c.from;
    c.next ? s.picNxt() : s.picPre();
    EXPECT_EQ(shown(s.img), c.want);
    EXPECT_EQ(w.prefs().get_int("avatar"), c.want);
  }
}

TEST_F(ProfileTest, ChoosingAnAvatarChangesTheMenuPictureOnlyWhenApplied) {
  auto& e = editor();
  auto& reg = engine::Registry::global();
  // Runs the choice by its name, the way scene data names an operation. The call reports problems
  // as text, so an empty string is the result wanted here.
  EXPECT_EQ(reg.call(e, "img7"), "");
  EXPECT_EQ(w.prefs().get_int("avatar"), 7);
  EXPECT_EQ(shown(e.img), 7);
  EXPECT_EQ(shown(e.mmimg), 0) << "the menu follows only check, sltUsr or save_ok";
  e.check();
  EXPECT_EQ(shown(e.mmimg), 7);
  // Unlike img7, this one call stores the choice and changes the menu picture as well, with no
  // check() after it.
  e.sltUsr(2);
  EXPECT_EQ(w.prefs().get_int("avatar"), 2);
  EXPECT_EQ(shown(e.mmimg), 2);
  // The menu still shows 2 after this. It is save_ok that brings it to 5 and then hides the panel.
  e.img5();
  e.save_ok();
  EXPECT_EQ(shown(e.mmimg), 5);
  EXPECT_FALSE(e.this_p->active_self());
}

TEST_F(ProfileTest, StoredAvatarOutOfRangeShowsTheFirst) {
  // The two values just outside 0 to 8, one far outside, and both ends of int, where careless
  // arithmetic on the index would overflow.
  for (int bad : {-1, 9, 1000, INT_MIN, INT_MAX}) {
    SCOPED_TRACE(bad);
    w.prefs().set_int("avatar", bad);
    // A first-start screen sets "f" to 1 and later ones hide themselves. Setting it back lets the
    // screen run in every pass of the loop.
    w.prefs().set_int("f", 0);
    auto& e = editor();
    EXPECT_EQ(shown(e.img), 0);
    EXPECT_EQ(shown(e.mmimg), 0);
    // Written again so that the first-start screen meets the bad value whatever the editor has
    // done to the stored one.
    w.prefs().set_int("avatar", bad);
    auto& s = first_start();
    EXPECT_EQ(shown(s.img), 0);
    // Out-of-range choices from scene data show nothing rather than fail.
    e.SelectImg(bad);
    e.sltUsr(bad);
    s.SelectImg(bad);
    EXPECT_EQ(shown(e.img), -1);
    EXPECT_EQ(shown(e.mmimg), -1);
    EXPECT_EQ(shown(s.img), -1);
    // A cVal out of range (scripts set it freely) steps to the first or the last.
    e.cVal = bad;
    e.picNxt();
    EXPECT_EQ(e.cVal, 0);
    s.cVal = bad;
    // Stepping back from any of the bad values lands on 8, the last picture, even from -1 or
    // INT_MIN, which lie below the range.
    s.picPre();
    EXPECT_EQ(shown(s.img), 8);
  }
}

// The bytes typed, the bytes expected in the store and the text expected on the 20-character
// labels. Apart from the empty name, the first two are the same: only the label is cut or
// repaired.
struct OddName {
  const char* what;
  std::string typed, stored, label;
};

std::vector<OddName> odd_names() {
  const std::string long_name(10000, 'a');
  const std::string racer = "\xF0\x9F\x8F\x8E";  // a racing car, four bytes
  std::string racers;
  // 25 characters of four bytes each, 100 bytes in all. The label keeps 20 of them, which is 80
  // bytes, so the bound counts characters and not bytes.
  for (int i = 0; i < 25; ++i) racers += racer;
  std::string twenty;
  for (int i = 0; i < 20; ++i) twenty += racer;
  // The second string is U+FFFD, the replacement character. The cases expect one for each invalid
  // byte, so the five bytes of the overlong and surrogate case give five of them.
  const std::string ellipsis = "\xE2\x80\xA6", bad = "\xEF\xBF\xBD";
  // The quoted name is cut after its twentieth character, the L of TABLE. The control characters
  // are built with an explicit length of 6, since the zero byte would otherwise end the string
  // after "a". A name of spaces is not empty, so it is kept and not replaced by "No Name".
  return {
      {"empty", "", "No Name", "No Name"},
      {"plain", "Bob", "Bob", "Bob"},
      {"very long", long_name, long_name, std::string(20, 'a') + ellipsis},
      {"emoji past the bound", racers, racers, twenty + ellipsis},
      {"mixed scripts", "\xD0\xA0\xD0\xB0\xD0\xBA\xD0\xB5\xD1\x82\xD0\xB0 \xE8\xBB\x8A",
       "\xD0\xA0\xD0\xB0\xD0\xBA\xD0\xB5\xD1\x82\xD0\xB0 \xE8\xBB\x8A",
       "\xD0\xA0\xD0\xB0\xD0\xBA\xD0\xB5\xD1\x82\xD0\xB0 \xE8\xBB\x8A"},
      {"invalid bytes", "a\xFF\xC3", "a\xFF\xC3", "a" + bad + bad},
      {"overlong and surrogate", "\xC0\xAF\xED\xA0\x80", "\xC0\xAF\xED\xA0\x80", bad + bad + bad + bad + bad},
      {"character cut at the end", "ab\xF0\x9F\x8F", "ab\xF0\x9F\x8F", "ab" + bad + bad + bad},
      {"quotes", "\"O'Brien\"; DROP TABLE prefs;--", "\"O'Brien\"; DROP TABLE prefs;--",
       "\"O'Brien\"; DROP TABL" + ellipsis},
      {"control characters", std::string("a\0b\n\t\x7f", 6), std::string("a\0b\n\t\x7f", 6),
       std::string("a\0b\n\t\x7f", 6)},
      {"only spaces", "   ", "   ", "   "},
  };
}

TEST_F(ProfileTest, AnyTypedNameIsStoredExactlyAndShownWithinBounds) {
  for (const OddName& n : odd_names()) {
    SCOPED_TRACE(n.what);
    auto& e = editor();
    e.Musername->set_text(n.typed);
    e.save_ok();
    EXPECT_EQ(w.prefs().get_string("uname"), n.stored);
    // The input field holds the full name so that it can be edited further; only the two labels
    // below show the shortened form.
    EXPECT_EQ(e.Musername->text(), n.stored);
    EXPECT_EQ(e.MMname->text(), n.label);
    EXPECT_EQ(e.p_name->text(), n.label);

    // Lets the first-start screen run again, and with the name emptied it cannot pass on what the
    // editor has just saved.
    w.prefs().set_int("f", 0);
    w.prefs().set_string("uname", "");
    auto& s = first_start();
    s.Musername->set_text(n.typed);
    s.save_ok();
    EXPECT_EQ(w.prefs().get_string("uname"), n.stored);
    EXPECT_EQ(s.p_name->text(), n.label);

    // The editor made later shows the stored name the same way.
    auto& again = editor();
    // This editor was given no typed text, so what it shows can only come from the store.
    EXPECT_EQ(again.Musername->text(), n.stored);
    EXPECT_EQ(again.MMname->text(), n.label);
  }
}

TEST_F(ProfileTest, PlateShowsTheStoredNameCutShorterAndRefreshesTheEditor) {
  w.prefs().set_string("uname", std::string(40, 'Z'));
  auto& e = editor();
  auto& plate = number_plate();
  EXPECT_EQ(game::numberplat::instance.get(), &plate);
  // The plate cuts at 12 characters, where the profile labels allow 20.
  EXPECT_EQ(plate.txt->text(), std::string(12, 'Z') + "\xE2\x80\xA6");
  w.prefs().set_string("uname", "");
  // With the stored name empty and the label stale, "No Name" can appear only if nameupdate makes
  // the editor read the store again.
  e.MMname->set_text("stale");
  plate.nameupdate();
  EXPECT_EQ(e.MMname->text(), "No Name");
  EXPECT_EQ(plate.txt->text(), std::string(12, 'Z') + "\xE2\x80\xA6") << "nameupdate leaves the plate";
}

TEST_F(ProfileTest, FirstStartScreenShowsOnceAndSavesTheProfile) {
  auto& s = first_start();
  EXPECT_TRUE(s.game_object().active_self());
  // The screen marks itself as seen when it starts, not when the profile is saved.
  EXPECT_EQ(w.prefs().get_int("f"), 1);
  EXPECT_EQ(s.p_name->text(), "No Name");
  EXPECT_EQ(shown(s.img), 0);
  s.img4();
  // Agreeing brings up the save object and records "firstTm"; save_ok further down hides that
  // object again.
  s.agree_ok();
  EXPECT_TRUE(s.save->active_self());
  EXPECT_EQ(w.prefs().get_int("firstTm"), 1);
  s.Musername->set_text("");
  s.save_ok();
  EXPECT_EQ(w.prefs().get_string("uname"), "No Name") << "saving an empty name";
  // The avatar was chosen through img4 before the name was saved, and saving the name must leave
  // it alone.
  EXPECT_EQ(w.prefs().get_int("avatar"), 4);
  EXPECT_FALSE(s.save->active_self());

  // The next start: the screen hides itself and touches nothing.
  w.prefs().set_string("uname", "Ann");
  auto& later = first_start();
  EXPECT_FALSE(later.game_object().active_self());
  // The field stays empty although "Ann" is stored: a screen that hides itself does not even load
  // the name.
  EXPECT_EQ(later.Musername->text(), "");
  EXPECT_EQ(w.prefs().get_string("uname"), "Ann");
  EXPECT_EQ(w.prefs().get_int("avatar"), 4);
}

TEST_F(ProfileTest, FirstStartKeepsAStoredNameWhenItsLabelStartsEmpty) {
  w.prefs().set_string("uname", "Ann");
  // The label is empty while a name is stored. The stored name must win; treating the empty label
  // as the player's name would replace "Ann" with "No Name".
  auto& s = first_start("");
  EXPECT_EQ(w.prefs().get_string("uname"), "Ann");
  EXPECT_EQ(s.Musername->text(), "Ann");
  EXPECT_EQ(s.p_name->text(), "Ann");
}

struct ScriptPanel {
  game::profilescript* p;
  engine::GameObject *menu, *profile;
};

TEST_F(ProfileTest, SimplePanelSwitchesOnlyOnTheFirstStart) {
  // Builds the menu hidden and the profile shown, the reverse of what the first start should
  // leave, so a switch is visible on both objects. The references are set before the one frame
  // that is run.
  auto make = [&] {
    auto& menu = w->create_object("mainmenu");
    menu.set_active(false);
    auto& profile = w->create_object("profileMenu");
    auto& p = w->create_object("Profile").add_component<game::profilescript>();
    p.mainmenu = menu.ref();
    p.profileMenu = profile.ref();
    w.frames(1);
    return ScriptPanel{&p, &menu, &profile};
  };
  ScriptPanel first = make();
  EXPECT_EQ(w.prefs().get_int("f"), 1);
  EXPECT_TRUE(first.menu->active_self());
  EXPECT_FALSE(first.profile->active_self());
  // "f" is already 1 from the first panel, so this one must leave its two objects as they were
  // built.
  ScriptPanel later = make();
  EXPECT_FALSE(later.menu->active_self());
  EXPECT_TRUE(later.profile->active_self());
}

TEST_F(ProfileTest, SimplePanelPairsPicturesAndNamesThroughThePlate) {
  auto& holder = w->create_object("Pictures");
  auto& p = w->create_object("Profile").add_component<game::profilescript>();
  p.userimage = pictures("User", holder);
  p.mainimages = pictures("Main", holder);
  p.profileMenu = w->create_object("profileMenu").ref();
  p.selectimages(6);
  EXPECT_EQ(shown(p.userimage), 6);
  EXPECT_EQ(shown(p.mainimages), 6);
  // The two values just past the ends of the range, one through each of the two methods that
  // choose a picture.
  p.SelectImg(9);
  p.selectimages(-1);
  EXPECT_EQ(shown(p.userimage), -1) << "out of range hides all and shows nothing";
  std::vector<int> steps;
  for (int i = 0; i < 4; ++i) {
    p.picM();
    steps.push_back(shown(p.userimage));
  }
  // The steps fit an index that goes to twice itself plus one: from 0 to 1, 3 and 7, then 15,
  // which is past the last picture and falls back to 0.
  EXPECT_EQ(steps, (std::vector<int>{1, 3, 7, 0}));
  // Doubling this value would overflow an int, so the range has to be dealt with before the
  // arithmetic; the step ends at picture 0.
  p.val = INT_MAX;
  p.picM();
  EXPECT_EQ(shown(p.userimage), 0);
  p.picP();
  EXPECT_EQ(shown(p.mainimages), 0);

  auto& e = editor();
  number_plate();
  // Stored after the editor and the plate were made, so the editor's label can read "Kim" only if
  // setName has it refreshed.
  w.prefs().set_string("uname", "Kim");
  p.setName();
  EXPECT_FALSE(p.profileMenu->active_self());
  EXPECT_EQ(w.prefs().get_int("f"), 1);
  EXPECT_EQ(e.p_name->text(), "Kim");
}

TEST_F(ProfileTest, NameFieldTakesTypingOnlyWhileUsableAndFiresItsBindings) {
  auto& e = editor();
  auto& field = *e.Musername;
  // Ties the end of typing to the editor's save_ok, named by component and operation. The name is
  // then stored by end_edit alone, with no direct call in the test.
  field.on_end_edit.push_back({e.game_object().ref(), "Profile_Chnage", "save_ok", {}, false});
  std::vector<std::string> changes;
  // The listener holds a reference to a local vector, while the field lives on in the fixture's
  // world. Nothing may edit the field once the test body has ended.
  field.add_change_listener([&](const std::string& s) { changes.push_back(s); });
  EXPECT_TRUE(field.edit("Lee"));
  EXPECT_TRUE(field.end_edit());
  EXPECT_EQ(changes, std::vector<std::string>{"Lee"});
  EXPECT_EQ(w.prefs().get_string("uname"), "Lee");
  EXPECT_FALSE(field.edit("Hidden")) << "save_ok hid the panel the field is on";
  // Opens the panel again so that the interactable flag is the only thing left that can refuse the
  // next edit.
  e.this_p->set_active(true);
  field.interactable = false;
  EXPECT_FALSE(field.edit("Locked"));
  EXPECT_FALSE(field.end_edit());
  EXPECT_EQ(field.text(), "Lee");
  // Still the single entry from "Lee": an edit that is refused must not reach the listeners.
  EXPECT_EQ(changes.size(), 1u);
  // It is a Text for everything that reads labels by type name.
  EXPECT_EQ(field.game_object().get_component("Text"), &field);
}

TEST(ProfileShownName, CutsOnlyOnCharacterBoundaries) {
  struct Case {
    std::string in;
    std::size_t max;
    std::string want;
  };
  const std::string e = "\xC3\xA9", dots = "\xE2\x80\xA6", bad = "\xEF\xBF\xBD";
  // Three letters with room for two are cut and get the dots, while exactly two fit and get none.
  // With no room at all an empty name stays empty and "ab" becomes the dots alone. A lone
  // continuation byte is replaced by one mark, and the four bytes that would encode a value past
  // the last code point by four.
  for (const Case& c : {Case{e + e + e, 2, e + e + dots}, Case{e + e, 2, e + e}, Case{"", 0, ""}, Case{"ab", 0, dots},
                        Case{"\x80", 5, bad}, Case{"\xF4\x90\x80\x80", 5, bad + bad + bad + bad} /* past U+10FFFF */,
                        Case{"\xF4\x8F\xBF\xBF", 5, "\xF4\x8F\xBF\xBF"} /* the last code point */}) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(game::shown_name(c.in, c.max), c.want);
  }
}

}  // namespace
