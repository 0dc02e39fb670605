#include <gtest/gtest.h>

#include "support/recorder.h"
#include "support/test_world.h"

using testing_support::Journal;
using testing_support::Recorder;
using testing_support::TestWorld;

namespace {

// Journal entries of one kind only, e.g. "update".
Journal only(const Journal& j, const std::string& kind) {
  Journal out;
  for (auto& e : j)
    if (e.ends_with(":" + kind)) out.push_back(e);
  return out;
}

Journal without(const Journal& j, const std::string& kind) {
  Journal out;
  for (auto& e : j)
    if (!e.ends_with(":" + kind)) out.push_back(e);
  return out;
}

TEST(Lifecycle, CallbacksRunInOrderOverTheFirstFrames) {
  TestWorld w;
  auto& obj = w->create_object("a");
  auto& r = obj.add_component<Recorder>();
  // Outside a build, adding to an active object wakes the behaviour at once.
  EXPECT_EQ(*r.journal, (Journal{"r:awake", "r:enable"}));
  w.frames(1, 0.02);
  EXPECT_EQ(*r.journal, (Journal{"r:awake", "r:enable", "r:start", "r:fixed", "r:update", "r:late"}));
}

TEST(Lifecycle, BuildScopeHoldsAwakeUntilFieldsAreSet) {
  TestWorld w;
  Recorder* r = nullptr;
  {
    engine::World::BuildScope scope(w.world());
    auto& obj = w->create_object("a");
    r = &obj.add_component<Recorder>();
    r->label = "built";
    EXPECT_TRUE(r->journal->empty());
  }
  EXPECT_EQ(*r->journal, (Journal{"built:awake", "built:enable"}));
}

TEST(Lifecycle, InactiveObjectWakesOnFirstActivationOnly) {
  TestWorld w;
  auto& parent = w->create_object("parent");
  parent.set_active(false);
  auto& child = w->create_object("child", &parent);
  auto& r = child.add_component<Recorder>();
  EXPECT_TRUE(r.journal->empty());
  EXPECT_TRUE(child.active_self());
  EXPECT_FALSE(child.active_in_hierarchy());
  w.frames(2);
  EXPECT_TRUE(only(*r.journal, "update").empty()) << "no updates while a parent is inactive";

  parent.set_active(true);
  parent.set_active(false);
  parent.set_active(true);
  w.frames(1);
  EXPECT_EQ(without(*r.journal, "fixed"),
            (Journal{"r:awake", "r:enable", "r:disable", "r:enable", "r:start", "r:update", "r:late"}));
}

TEST(Lifecycle, DisabledBehaviourIsAwakeButNotEnabledOrStarted) {
  TestWorld w;
  Recorder* r = nullptr;
  {
    engine::World::BuildScope scope(w.world());
    r = &w->create_object("a").add_component<Recorder>();
    r->set_enabled(false);
  }
  w.frames(2);
  EXPECT_EQ(*r->journal, (Journal{"r:awake"}));
  r->set_enabled(true);
  w.frames(1);
  EXPECT_EQ(without(*r->journal, "fixed"), (Journal{"r:awake", "r:enable", "r:start", "r:update", "r:late"}));
}

TEST(Lifecycle, LateUpdatesRunAfterEveryUpdate) {
  TestWorld w;
  auto journal = std::make_shared<Journal>();
  for (const char* name : {"a", "b"}) {
    auto& r = w->create_object(name).add_component<Recorder>();
    r.journal = journal;
    r.label = name;
  }
  journal->clear();
  w.frames(2);
  Journal frame;
  for (auto& e : *journal)
    if (e.ends_with("update") || e.ends_with("late")) frame.push_back(e);
  EXPECT_EQ(frame, (Journal{"a:update", "b:update", "a:late", "b:late", "a:update", "b:update", "a:late", "b:late"}));
}

TEST(Lifecycle, AppPauseAndResumeReachActiveBehaviours) {
  TestWorld w;
  auto& r = w->create_object("a").add_component<Recorder>();
  auto& off = w->create_object("b").add_component<Recorder>();
  off.game_object().set_active(false);
  w.frames(1);
  r.journal->clear();
  off.journal->clear();
  w->set_app_paused(true);
  w.frames(3);  // a phone runs no game code in the background
  w->set_app_paused(false);
  EXPECT_EQ(*r.journal, (Journal{"r:pause", "r:resume"}));
  EXPECT_TRUE(off.journal->empty());
}

class Thrower : public engine::Behaviour {
 public:
  void update() override { throw engine::NullReference("NullReferenceException: boom"); }
};

TEST(Lifecycle, AnExceptionInOneBehaviourIsLoggedAndTheOthersRun) {
  TestWorld w;
  w->create_object("bad").add_component<Thrower>();
  auto& r = w->create_object("good").add_component<Recorder>();
  w.frames(2);
  EXPECT_EQ(only(*r.journal, "update").size(), 2u);
  EXPECT_TRUE(w.logged_part("NullReferenceException: boom"));
}

TEST(Lifecycle, EmptyRefThrowsNullReferenceWhichTheEngineCatches) {
  engine::Ref<engine::GameObject> empty;
  EXPECT_FALSE(empty);
  EXPECT_EQ(empty.get(), nullptr);
  EXPECT_THROW((void)empty->name(), engine::NullReference);
}

}  // namespace
