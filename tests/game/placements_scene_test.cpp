// The placements that need no advert: the cross-promotion icon, the mode lock's stored
// unlock, timed switching around a panel, and the advert object shown with a panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "game/game_types.h"
#include "game/placements/ADsIcon.h"
#include "game/placements/Mode_Ads.h"
#include "game/placements/ObjectOnOff.h"
#include "game/placements/OnAd.h"
#include "support/test_world.h"

namespace {

using testing_support::TestWorld;

// Registers the game's types before a test body adds any component. The world is a member, so it
// already exists when the constructor's body runs.
struct Placements : ::testing::Test {
  Placements() { game::register_types(); }
  // Makes an object that starts inactive, so a test can add components and fill in their fields
  // before it opens the object.
  engine::GameObject& hidden(const std::string& name, engine::GameObject* parent = nullptr) {
    engine::GameObject& o = w->create_object(name, parent);
    o.set_active(false);
    return o;
  }
  TestWorld w;
};

// The icon object has an Image of its own, which is the one that changes. The child images only
// supply the sprites to cycle through.
struct Icon {
  Icon(Placements& t, std::vector<std::string> sprites) : object(t.hidden("MoreGames")) {
    picture = &object.add_component<engine::Image>();
    icon = &object.add_component<game::ADsIcon>();
    icon->Link = "https://store.example/app?id=promoted";
    for (const std::string& s : sprites) {
      auto& img = t.w->create_object("Picture_" + s, &object).add_component<engine::Image>();
      // The tests use one-letter sprite names, so the pictures seen can be joined into a string
      // such as "abcab" and compared in one go.
      img.set_sprite(s);
      icon->Image.push_back(img);
    }
  }
  engine::GameObject& object;
  engine::Image* picture;
  game::ADsIcon* icon;
};

TEST_F(Placements, TheIconCyclesItsPicturesOneEveryFourSeconds) {
  Icon i(*this, {"a", "b", "c"});
  i.object.set_active(true);
  w.frames(1);
  EXPECT_EQ(i.icon->maxi, 3);
  std::string seen = i.picture->sprite();
  // Each step checks the picture just before and just after its change.
  for (int step = 0; step < 4; ++step) {
    // The first step stops at 3.9 s and the 0.2 s below takes it to 4.1 s. Later steps add 3.8 +
    // 0.2 = 4 s, so the checks stay 0.1 s either side of each change: 7.9 and 8.1, and so on.
    w.run_for(step == 0 ? 3.9 : 3.8);
    // The last letter of the string is the picture on show since the previous change.
    EXPECT_EQ(i.picture->sprite(), seen.substr(seen.size() - 1)) << "not before 4 s";
    w.run_for(0.2);
    seen += i.picture->sprite();
  }
  EXPECT_EQ(seen, "abcab");
  // Shown again, it goes on from the next picture and still changes every 4 s, not
  // twice as often.
  i.object.set_active(false);
  w.frames(1);
  i.object.set_active(true);
  w.frames(1);
  EXPECT_EQ(i.picture->sprite(), "c");
  w.run_for(3.9);
  EXPECT_EQ(i.picture->sprite(), "c");
  // A timer left over from the first showing would make a change of its own in these 4.1 s, and
  // the picture would have moved past "a" to "b".
  w.run_for(0.2);
  EXPECT_EQ(i.picture->sprite(), "a");
}

TEST_F(Placements, TheIconOpensItsLinkAndWithoutPicturesStaysAsItIs) {
  Icon i(*this, {});
  i.picture->set_sprite("own");
  i.object.set_active(true);
  // Long enough for two changes at 4 s each, so an empty list is met more than once without the
  // icon's own sprite being touched.
  w.run_for(9);
  EXPECT_EQ(i.picture->sprite(), "own");
  EXPECT_EQ(i.icon->maxi, 0);
  i.icon->Btn_myCall();
  ASSERT_EQ(w->device().opened_urls().size(), 1u);
  EXPECT_EQ(w->device().opened_urls().back(), "https://store.example/app?id=promoted");
  i.icon->Link.clear();
  i.icon->Btn_myCall();
  EXPECT_EQ(w->device().opened_urls().size(), 1u) << "an icon without a link opens nothing";
}

TEST_F(Placements, AModeUnlockedEarlierHasNoLockTheNextTime) {
  // Both passes share one world, so the stored value is written afresh in each and a new lock is
  // made to read it.
  for (int stored : {0, 1}) {
    SCOPED_TRACE(stored);
    w.prefs().set_int("ModeBike", stored);
    engine::GameObject& lock = hidden("Lock");
    auto& m = lock.add_component<game::Mode_Ads>();
    m.ModeName = "Bike";
    lock.set_active(true);
    w.frames(1);
    EXPECT_EQ(lock.active_self(), stored == 0);
    if (stored == 0) {
      m.OnClick();  // no placement to ask: nothing happens
      EXPECT_TRUE(lock.active_self());
      // Gives the unlock directly, with no advert: the lock hides at once and 1 is stored, the
      // same value that the second pass starts from.
      m.Watch_Now();
      EXPECT_FALSE(lock.active_self());
      EXPECT_EQ(w.prefs().get_int("ModeBike"), 1);
    }
  }
}

TEST_F(Placements, ObjectOnOffSwitchesAfterItsDelaysAndPutsThingsBack) {
  struct Case {
    const char* name;
    bool just_on, just_off;
    bool shown_at_1, shown_at_3;    // the On object at 1 s and 3 s (OnDelay 2)
    bool hidden_at_1, hidden_at_3;  // whether the Off object is hidden (OffDelay 2.5)
  };
  // Both delays end between the two checks, at 2 s and 2.5 s. They are set in every case, so the
  // rows also show that a delay does nothing while its switch, JustOn or JustOff, is false.
  const Case cases[] = {{"Both", true, true, false, true, false, true},
                        {"JustOn", true, false, false, true, false, false},
                        {"JustOff", false, true, false, false, false, true},
                        {"Neither", false, false, false, false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::GameObject& panel = hidden("Panel");
    engine::GameObject& on = hidden("Hint");
    engine::GameObject& off = w->create_object("Skip");
    auto& s = panel.add_component<game::ObjectOnOff>();
    // An empty reference stands after the object in one list and before it in the other, so both
    // loops must skip it and still reach the real entry.
    s.On = {on, {}};
    s.Off = {{}, off};
    s.OnDelay = 2;
    s.OffDelay = 2.5f;
    s.JustOn = c.just_on;
    s.JustOff = c.just_off;
    panel.set_active(true);
    w.run_for(1);
    EXPECT_EQ(on.active_self(), c.shown_at_1);
    EXPECT_EQ(!off.active_self(), c.hidden_at_1);
    w.run_for(2);
    EXPECT_EQ(on.active_self(), c.shown_at_3);
    EXPECT_EQ(!off.active_self(), c.hidden_at_3);
    // Closing the panel has to undo the switches: the hint is hidden again and the other object is
    // back. In the cases where nothing was switched, closing must change nothing either.
    panel.set_active(false);
    w.frames(1);
    EXPECT_FALSE(on.active_self()) << "as the panel found them";
    EXPECT_TRUE(off.active_self());
  }
}

TEST_F(Placements, ObjectOnOffClosedEarlySwitchesNothingLater) {
  engine::GameObject& panel = hidden("Panel");
  engine::GameObject& on = hidden("Hint");
  auto& s = panel.add_component<game::ObjectOnOff>();
  s.On = {on};
  s.OnDelay = 2;
  s.JustOn = true;
  panel.set_active(true);
  w.run_for(1);
  // Closed at 1 s, before the 2 s delay is over. The 3 s that follow run well past the moment of
  // the switch, so one still waiting would show up in the check.
  panel.set_active(false);
  w.run_for(3);
  EXPECT_FALSE(on.active_self());
}

TEST_F(Placements, OnAdShowsItsAdvertObjectWithThePanel) {
  engine::GameObject& panel = hidden("Panel");
  engine::GameObject& advert = hidden("AdSpot");
  panel.add_component<game::OnAd>().AdObject = advert;
  panel.set_active(true);
  // Checked without running a frame, so the advert object must come on within the call that opens
  // the panel.
  EXPECT_TRUE(advert.active_self());
  // No check follows; the test passes here as long as adding the component with an empty reference
  // does not fail.
  panel.add_component<game::OnAd>();  // without an advert object: nothing to show
}

}  // namespace
