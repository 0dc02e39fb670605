#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <tuple>
#include <vector>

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

// The count of activations tells a caller whether a behaviour was switched off in
// between, even when it is on again: by its object or by its own flag.
TEST(Lifecycle, ActivationsCountEachOnEnable) {
  TestWorld w;
  auto& parent = w->create_object("panel");
  auto& r = w->create_object("a", &parent).add_component<Recorder>();
  EXPECT_EQ(r.activations(), 1u);
  parent.set_active(false);
  EXPECT_EQ(r.activations(), 1u);
  parent.set_active(true);
  r.set_enabled(false);
  r.set_enabled(true);
  r.game_object().set_active(true);  // already active: nothing new
  EXPECT_EQ(r.activations(), 3u);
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

namespace {

// A Recorder that also runs a hook in its start and update.
class Hooked : public Recorder {
 public:
  std::function<void()> on_start, on_update;
  void start() override {
    Recorder::start();
    if (on_start) on_start();
  }
  void update() override {
    Recorder::update();
    if (on_update) on_update();
  }
};

// Three behaviours a, b, c in creation order, sharing one journal.
struct Trio {
  explicit Trio(TestWorld& w) {
    for (const char* name : {"a", "b", "c"}) {
      auto& h = w->create_object(name).add_component<Hooked>();
      h.journal = journal;
      h.label = name;
      all.push_back(&h);
    }
  }
  std::shared_ptr<Journal> journal = std::make_shared<Journal>();
  std::vector<Hooked*> all;
};

// The frame only walks behaviours that run; one switched on by another's update runs in
// that frame when its turn is still to come, in creation order, and waits otherwise.
TEST(Lifecycle, BehavioursSwitchedOnDuringUpdatesRunWhenTheirTurnComes) {
  TestWorld w;
  Trio t(w);
  auto [a, b, c] = std::tuple{t.all[0], t.all[1], t.all[2]};
  w.frames(1);
  a->set_enabled(false);
  c->game_object().set_active(false);
  w.frames(1);  // both drop out of the frame's walk
  b->on_update = [&] {
    a->set_enabled(true);
    c->game_object().set_active(true);
  };
  t.journal->clear();
  w.frames(1);
  EXPECT_EQ(only(*t.journal, "update"), (Journal{"b:update", "c:update"})) << "a's turn had passed";
  b->on_update = nullptr;
  t.journal->clear();
  w.frames(1);
  EXPECT_EQ(only(*t.journal, "update"), (Journal{"a:update", "b:update", "c:update"}));
}

// Behaviours waiting to start start in creation order, whatever order they became
// active in; one activated by an earlier one's start starts in the same pass.
TEST(Lifecycle, StartsRunInCreationOrder) {
  TestWorld w;
  auto& off = w->create_object("off");
  off.set_active(false);
  auto journal = std::make_shared<Journal>();
  auto add = [&](const char* name, engine::GameObject* parent) -> Hooked& {
    auto& h = w->create_object(name, parent).add_component<Hooked>();
    h.journal = journal;
    h.label = name;
    return h;
  };
  Hooked& first = add("first", &off);
  Hooked& second = add("second", nullptr);
  auto& later_holder = w->create_object("later holder");
  later_holder.set_active(false);
  add("third", &later_holder);
  second.on_start = [&] { later_holder.set_active(true); };
  off.set_active(true);  // after second was created and queued
  (void)first;
  w.frames(1);
  EXPECT_EQ(only(*journal, "start"), (Journal{"first:start", "second:start", "third:start"}));
  EXPECT_EQ(only(*journal, "update"), (Journal{"first:update", "second:update", "third:update"}));
}

}  // namespace
