// Scene behaviours that remove or hide objects.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/anim/animation.h"
#include "engine/physics/physics_types.h"
#include "game/game_types.h"
#include "game/scene_behaviours/Destroy.h"
#include "game/scene_behaviours/DestroyEmoji.h"
#include "game/scene_behaviours/DestroyObject.h"
#include "game/scene_behaviours/DestroyObjectDelay.h"
#include "game/scene_behaviours/HideObject.h"
#include "game/scene_behaviours/OffObjects.h"
#include "game/scene_behaviours/OffPanel.h"
#include "support/test_world.h"

using testing_support::TestWorld;

namespace {

struct Behaviours : ::testing::Test {
  Behaviours() { game::register_types(); }
  // Goes through the console log and not just the latest line, so an error logged at an earlier
  // step of the test counts too. Other levels are ignored.
  bool no_errors() const {
    for (auto& l : engine::console().lines())
      if (l.level == engine::LogLevel::Error) return false;
    return true;
  }
  TestWorld w;
};

// The tag is compared exactly: "player" in lower case survives the hit just as "AI" does.
TEST_F(Behaviours, DestroyRemovesOnlyAPlayerThatHitsIt) {
  auto& wall = w->create_object("wall");
  wall.add_component<game::Destroy>();
  w.frames(1);
  for (const char* tag : {"Player", "player", "Untagged", "AI"}) {
    SCOPED_TRACE(tag);
    auto& other = w->create_object("other");
    other.set_tag(tag);
    // A reference can still be asked whether its object is alive after the object has gone, which
    // the plain C++ reference beside it can't.
    engine::Ref<engine::GameObject> ref = other;
    engine::Collision hit;
    hit.game_object = &other;
    w->send_collision_enter(wall, hit);
    // The frame lets the removal take place before the reference is asked.
    w.frames(1);
    EXPECT_EQ(ref.alive(), std::string(tag) != "Player");
    EXPECT_TRUE(wall.active_in_hierarchy()) << "the wall itself stays";
  }
}

// Not built on the fixture, because each case needs a world of its own. It therefore has to
// register the types itself.
TEST(SelfDestroying, EffectsGoAfterTheirDelay) {
  game::register_types();
  struct Case {
    const char* name;
    float delay;
    std::function<float(engine::GameObject&)> add;  // returns the default setting
  };
  const Case cases[] = {
      {"DestroyEmoji", 3.f, [](engine::GameObject& o) { return o.add_component<game::DestroyEmoji>().DestroyTime; }},
      {"DestroyObjectDelay", 3.5f,
       [](engine::GameObject& o) { return o.add_component<game::DestroyObjectDelay>().DelayDestroy; }},
      {"DestroyObject", 5.f,
       [](engine::GameObject& o) {
         o.add_component<game::DestroyObject>();
         return 5.f;  // fixed, not a setting
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestWorld w;
    auto& o = w->create_object(c.name);
    // Adding the component and reading its default happen in one call, so the case also fails if
    // the default changes while the expected delay does not.
    EXPECT_EQ(c.add(o), c.delay);
    engine::Ref<engine::GameObject> ref = o;
    // Counts in frames of a sixtieth of a second: a delay of 3 seconds is 180 frames, with the
    // object alive after 179 and gone after 182. The few extra frames leave room for rounding and
    // for the removal itself.
    int frames = static_cast<int>(c.delay * 60);
    w.frames(frames - 1);
    EXPECT_TRUE(ref.alive());
    w.frames(3);
    EXPECT_FALSE(ref.alive());
  }
}

// The clip starts with the first frame and not when the component is added, so animationSpeed can
// still be set in between. Only the death clip takes that speed.
TEST_F(Behaviours, DestroyObjectPlaysTheDeathClipAtItsSpeed) {
  auto& deer = w->create_object("deer");
  auto& anim = deer.add_component<engine::Animation>();
  anim.add_clip({"deer_run", 1, 1, true});
  anim.add_clip({"deer_died", 2, 1, false});
  deer.add_component<game::DestroyObject>().animationSpeed = 2.5f;
  EXPECT_FALSE(anim.is_playing("deer_died"));
  w.frames(1);
  EXPECT_TRUE(anim.is_playing("deer_died"));
  EXPECT_EQ(anim.clip("deer_died")->speed, 2.5f);
  EXPECT_EQ(anim.clip("deer_run")->speed, 1.f);

  // A clip list without the death clip: nothing plays, the body still goes.
  auto& other = w->create_object("other");
  other.add_component<engine::Animation>().add_clip({"idle", 1, 1, true});
  other.add_component<game::DestroyObject>();
  engine::Ref<engine::GameObject> ref = other;
  // Just past the fixed five seconds, so the body must go although there was no clip to play.
  w.run_for(5.1);
  EXPECT_FALSE(ref.alive());
  EXPECT_TRUE(no_errors());
}

TEST_F(Behaviours, HideObjectHidesAfterEachActivation) {
  auto& sign = w->create_object("sign");
  // Hidden before the component is added, so the delay is set before the first activation uses it.
  sign.set_active(false);
  sign.add_component<game::HideObject>().HideDelay = 1.f;
  // Checks on both sides of the delay: for 1.0 the sign is still up after 0.95 seconds and hidden
  // after 1.05.
  auto show_then_expect_hidden_after = [&](double shown_for) {
    sign.set_active(true);
    w.run_for(shown_for - 0.05);
    EXPECT_TRUE(sign.active_self());
    w.run_for(0.1);
    EXPECT_FALSE(sign.active_self());
  };
  show_then_expect_hidden_after(1.0);
  show_then_expect_hidden_after(1.0);  // shown again after hiding: a new delay

  // Hidden by something else before its delay and shown again: the delay counts from
  // the new showing, not from the first one.
  sign.set_active(true);
  // The first showing lasts 0.5 seconds and the gap 0.2. A delay left over from it would hide the
  // sign 0.3 seconds into the next showing, well before the check at 0.95.
  w.run_for(0.5);
  sign.set_active(false);
  w.run_for(0.2);
  show_then_expect_hidden_after(1.0);
}

TEST_F(Behaviours, OffObjectsHidesItsListOnActivation) {
  auto& a = w->create_object("a");
  auto& b = w->create_object("b");
  auto& gone = w->create_object("gone");
  auto& panel = w->create_object("panel");
  panel.set_active(false);
  // The destroyed object stands in the middle of the list, so b is hidden only if the loop steps
  // over a dead entry and carries on.
  panel.add_component<game::OffObjects>().objects = {a, gone, b};
  w->destroy(gone);
  w.frames(1);
  EXPECT_TRUE(a.active_self());
  panel.set_active(true);
  // No frame runs between showing the panel and this check: the list is hidden during the
  // activation itself.
  EXPECT_FALSE(a.active_self());
  EXPECT_FALSE(b.active_self());
  EXPECT_TRUE(no_errors());
}

// Built as a scene from the build list because the last step needs one to leave. The second scene
// has no builder function.
TEST_F(Behaviours, OffPanelHidesItsObjectWhenClosed) {
  w->set_build_list({{"Level",
                      [](engine::World& world) {
                        auto& extra = world.create_object("OffObject");
                        world.create_object("panel").add_component<game::OffPanel>().OffObject = extra;
                      }},
                     {"Other", nullptr}});
  w->load_scene_now(0);
  engine::GameObject* extra = w->find("OffObject");
  engine::GameObject* panel = w->find("panel");
  // Closing the panel hides the other object at once, with no frame in between.
  panel->set_active(false);
  EXPECT_FALSE(extra->active_self());
  extra->set_active(true);
  panel->set_active(true);
  EXPECT_TRUE(extra->active_self()) << "opening the panel leaves it alone";
  // The panel is still open here, so leaving the scene closes it while the scene's objects are
  // being removed. That must not log an error, whichever object goes first.
  w->load_scene("Other");
  w.frames(1);
  EXPECT_TRUE(no_errors()) << "closing with the scene is quiet";
}

}  // namespace
