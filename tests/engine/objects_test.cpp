/*
 * Checks the object tree of a world: activity and placement through parents, lookups, delayed
 * destruction, building from templates, and services with posted work. Most tests create a small
 * hierarchy, change it through the world or the object, and read the result back directly or
 * through a Recorder's journal. Destruction is completed by the frame loop, so those tests run a
 * frame before they expect references to be empty. The last test compares world placement after a
 * series of moves with that of a freshly built twin.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/scene/template.h"
#include "support/recorder.h"
#include "support/test_world.h"

using testing_support::Journal;
using testing_support::Recorder;
using testing_support::TestWorld;
using engine::GameObject;
using engine::Ref;
using engine::Vec3;

namespace {

TEST(Objects, ActiveInHierarchyFollowsEveryParent) {
  TestWorld w;
  auto& a = w->create_object("a");
  auto& b = w->create_object("b", &a);
  auto& c = w->create_object("c", &b);
  struct Case {
    bool a, b, c, expect_c;
  } cases[] = {{true, true, true, true}, {false, true, true, false}, {true, false, true, false},
               {true, true, false, false}, {false, false, false, false}};
  // The same three objects are reused, so each case must set every flag, including those that
  // equal the previous case.
  for (auto& k : cases) {
    a.set_active(k.a);
    b.set_active(k.b);
    c.set_active(k.c);
    EXPECT_EQ(c.active_in_hierarchy(), k.expect_c) << k.a << k.b << k.c;
    // An object's own flag is independent of its parents: in the second case c stays active by
    // itself although a switches it off in the hierarchy.
    EXPECT_EQ(c.active_self(), k.c);
  }
}

TEST(Objects, ReparentingKeepsWorldPlacementOrLocalPlacement) {
  TestWorld w;
  auto& p = w->create_object("p");
  p.transform().set_position({10, 0, 0});
  p.transform().set_euler_angles({0, 90, 0});
  auto& o = w->create_object("o");
  o.transform().set_position({1, 2, 3});
  // With true the world position is kept and the local one is recomputed, so the parent's offset
  // and turn do not show below.
  o.set_parent(&p, true);
  EXPECT_TRUE(engine::near(o.transform().position(), {1, 2, 3}));

  auto& q = w->create_object("q");
  q.transform().set_local_position({0, 0, 1});
  q.set_parent(&p, false);
  // (0,0,1) turned 90 degrees about Y points along +X.
  EXPECT_TRUE(engine::near(q.transform().position(), {11, 0, 0}));
  EXPECT_EQ(q.path(), "p/q");
  // Without a second argument the world placement is kept, so q stays at x = 11 although it leaves
  // its parent.
  q.set_parent(nullptr);
  EXPECT_TRUE(engine::near(q.transform().position(), {11, 0, 0}));
  EXPECT_EQ(p.child_count(), 1u);
}

TEST(Objects, ReparentingUnderItsOwnChildIsRefused) {
  TestWorld w;
  auto& a = w->create_object("a");
  auto& b = w->create_object("b", &a);
  // Accepting this would close a loop between a and b; the call leaves both links as they were.
  a.set_parent(&b);
  EXPECT_EQ(a.parent(), nullptr);
  EXPECT_EQ(b.parent(), &a);
}

TEST(Objects, DestroyTakesEffectAtEndOfFrameAndEmptiesRefs) {
  TestWorld w;
  auto& a = w->create_object("a");
  auto& child = w->create_object("child", &a);
  auto& r = child.add_component<Recorder>();
  Ref<GameObject> ref_a(a), ref_child(child);
  Ref<Recorder> ref_r(r);
  // The recorder is gone after the frame, so this shared copy keeps the journal readable for its
  // last entries.
  auto journal = r.journal;
  w.frames(1);
  w->destroy(a);
  EXPECT_TRUE(ref_a) << "still there until the end of the frame";
  w.frames(1);
  EXPECT_FALSE(ref_a);
  EXPECT_FALSE(ref_child);
  EXPECT_FALSE(ref_r);
  EXPECT_EQ(journal->back(), "r:destroy");
  EXPECT_EQ((*journal)[journal->size() - 2], "r:disable");
  EXPECT_EQ(w->find("a"), nullptr);
}

TEST(Objects, DelayedDestroyFollowsGameTime) {
  TestWorld w;
  auto& a = w->create_object("a");
  Ref<GameObject> ref(a);
  w->destroy(a, 1.0f);
  // The scale changes after the destroy call, so the delay has to follow game time as it passes
  // and cannot be turned into real seconds up front.
  w->time().set_time_scale(0.5f);
  w.run_for(1.5);  // 0.75 s of game time
  EXPECT_TRUE(ref);
  w.run_for(0.6);  // past 1 s of game time
  EXPECT_FALSE(ref);
}

TEST(Objects, DestroyingAComponentLeavesTheObject) {
  TestWorld w;
  auto& a = w->create_object("a");
  auto& r = a.add_component<Recorder>();
  Ref<Recorder> ref(r);
  w->destroy(r);
  w.frames(1);
  EXPECT_FALSE(ref);
  EXPECT_EQ(a.get_component<Recorder>(), nullptr);
  EXPECT_TRUE(a.active_in_hierarchy());
}

TEST(Objects, FindsSeeOnlyActiveObjects) {
  TestWorld w;
  auto& root = w->create_object("Canvas");
  auto& panel = w->create_object("Panel", &root);
  auto& btn = w->create_object("Play", &panel);
  btn.set_tag("Player");
  btn.add_component<Recorder>();
  // A lookup takes a bare name at any depth, or a path from a root with or without a leading
  // slash.
  EXPECT_EQ(w->find("Play"), &btn);
  EXPECT_EQ(w->find("Canvas/Panel/Play"), &btn);
  EXPECT_EQ(w->find("/Canvas/Panel"), &panel);
  EXPECT_EQ(w->find_with_tag("Player"), &btn);
  EXPECT_EQ(w->find_object_of_type<Recorder>(), btn.get_component<Recorder>());
  // Switching off the panel hides the button from every world lookup below, although the button's
  // own flag is still set.
  panel.set_active(false);
  EXPECT_EQ(w->find("Play"), nullptr);
  EXPECT_EQ(w->find("Canvas/Panel/Play"), nullptr);
  EXPECT_EQ(w->find_with_tag("Player"), nullptr);
  EXPECT_EQ(w->find_object_of_type<Recorder>(), nullptr);
  EXPECT_EQ(root.find_child("Panel/Play"), &btn) << "a child path finds inactive objects";
  EXPECT_EQ(w->find("Nope"), nullptr);
  EXPECT_EQ(w->find(""), nullptr);
}

TEST(Objects, GetComponentInChildrenAndParent) {
  TestWorld w;
  auto& a = w->create_object("a");
  auto& b = w->create_object("b", &a);
  auto& r = b.add_component<Recorder>();
  EXPECT_EQ(a.get_component_in_children<Recorder>(), &r);
  EXPECT_EQ(b.get_component_in_parent<Recorder>(), &r);
  b.set_active(false);
  // Inactive children are skipped unless the argument asks for them.
  EXPECT_EQ(a.get_component_in_children<Recorder>(), nullptr);
  EXPECT_EQ(a.get_component_in_children<Recorder>(true), &r);
}

// The builder fills in a root that it is handed, so each build gets its own Start child. It sets
// the label after adding the component, which works because the copy wakes when the builder has
// returned.
engine::Template level_template() {
  return engine::Template("Level", [](GameObject& root) {
    root.transform().set_local_position({0, 5, 0});
    auto& start = root.world().create_object("Start", &root);
    start.transform().set_local_position({1, 0, 0});
    auto& r = start.add_component<Recorder>();
    r.label = "tpl";
  });
}

TEST(Templates, BuildUnderAParentKeepingLocalPlacement) {
  TestWorld w;
  auto tpl = level_template();
  auto& holder = w->create_object("holder");
  holder.transform().set_position({100, 0, 0});
  auto& built = w->instantiate(tpl, &holder);
  EXPECT_EQ(built.parent(), &holder);
  EXPECT_TRUE(engine::near(built.transform().local_position(), {0, 5, 0}));
  GameObject* start = built.find_child("Start");
  ASSERT_NE(start, nullptr);
  // The offsets add up: 100 from the holder, 5 up from the template root and 1 from Start itself.
  EXPECT_TRUE(engine::near(start->transform().position(), {101, 5, 0}));
  // The built copy wakes after the builder has finished.
  EXPECT_EQ(*start->get_component<Recorder>()->journal, (Journal{"tpl:awake", "tpl:enable"}));

  // The position given here replaces the template root's own (0, 5, 0) instead of adding to it.
  auto& placed = w->instantiate(tpl, Vec3{0, 0, 7}, engine::Quat::identity());
  EXPECT_TRUE(engine::near(placed.transform().position(), {0, 0, 7}));
}

TEST(Templates, InspectingBuildsAPrototypeThatNeverWakesAndIsNotFound) {
  TestWorld w;
  auto tpl = level_template();
  GameObject& proto = w->inspect(tpl);
  EXPECT_EQ(&w->inspect(tpl), &proto) << "built once";
  GameObject* start = proto.find_child("Start");
  ASSERT_NE(start, nullptr);
  auto* r = start->get_component<Recorder>();
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(r->journal->empty());
  // Running frames shows that the prototype stays asleep later too, not just right after it was
  // built.
  w.frames(2);
  EXPECT_TRUE(r->journal->empty());
  EXPECT_EQ(w->find("Start"), nullptr);
  EXPECT_EQ(w->find_object_of_type<Recorder>(), nullptr);
}

// Prototypes are kept per template, and the address alone cannot tell templates apart once one has
// been destroyed and another built in its storage.
TEST(Templates, ANewTemplateWhereAFreedOneLivedGetsItsOwnPrototype) {
  TestWorld w;
  std::optional<engine::Template> slot;
  slot.emplace("first", [](GameObject& r) { r.world().create_object("One", &r); });
  const engine::Template* where = &*slot;
  EXPECT_NE(w->inspect(*slot).find_child("One"), nullptr);
  slot.reset();
  slot.emplace("second", [](GameObject& r) { r.world().create_object("Two", &r); });
  // If the addresses differed, the checks below would pass without testing the reuse, so the test
  // stops here.
  ASSERT_EQ(&*slot, where);  // the same storage, so the same address
  GameObject& proto = w->inspect(*slot);
  EXPECT_EQ(proto.name(), "second");
  EXPECT_NE(proto.find_child("Two"), nullptr);
}

}  // namespace

namespace {

struct FakeSdk {
  int calls = 0;
};

TEST(Services, OnePerTypeAndNoneUntilInstalled) {
  TestWorld w;
  EXPECT_EQ(w->service<FakeSdk>(), nullptr);
  auto sdk = std::make_shared<FakeSdk>();
  w->set_service(sdk);
  EXPECT_EQ(w->service<FakeSdk>(), sdk.get());
  // The local pointer still owns the first instance, so its address cannot be reused and the
  // comparison below is sound.
  w->set_service(std::make_shared<FakeSdk>());
  EXPECT_NE(w->service<FakeSdk>(), sdk.get()) << "installing again replaces it";
}

TEST(Services, PostedWorkRunsAtTheNextFrameAndWaitsWhilePaused) {
  TestWorld w;
  int runs = 0, ticks = 0;
  w->add_service_tick([&] { ++ticks; });
  w->post([&] { ++runs; });
  EXPECT_EQ(runs, 0);
  w->set_app_paused(true);
  w.frames(3);
  EXPECT_EQ(runs, 0) << "a phone in the background runs no game code";
  EXPECT_EQ(ticks, 3) << "platform services keep their own time";
  w->set_app_paused(false);
  // The work posted before the pause was held, not dropped, and runs once on the first frame after
  // it.
  w.frames(1);
  EXPECT_EQ(runs, 1);
}

}  // namespace

namespace {

// World placement is kept between reads: after each kind of move, a chain read before
// the move must give exactly what a twin chain, built with the same local values and
// never read, works out afresh.
TEST(Objects, KeptWorldPlacementFollowsEveryMoveAbove) {
  struct Chain {
    GameObject *top, *middle, *leaf;
  };
  // The turned and scaled middle makes the leaf's world placement depend on position, rotation and
  // scale above it.
  auto make = [](TestWorld& w, const char* prefix) {
    auto& top = w->create_object(std::string(prefix) + "top");
    auto& middle = w->create_object(std::string(prefix) + "middle", &top);
    auto& leaf = w->create_object(std::string(prefix) + "leaf", &middle);
    top.transform().set_local_position({1, 2, 3});
    middle.transform().set_local_euler_angles({0, 90, 0});
    middle.transform().set_local_scale({2, 2, 2});
    leaf.transform().set_local_position({0, 0, 1});
    return Chain{&top, &middle, &leaf};
  };
  // Order matters, since each move starts from the result of the ones before. The fifth frees
  // middle from top; without it the sixth would put top under its own child and be refused.
  const std::vector<std::pair<const char*, std::function<void(Chain&)>>> moves = {
      {"top moved", [](Chain& c) { c.top->transform().set_position({-4, 0, 2}); }},
      {"top turned", [](Chain& c) { c.top->transform().rotate({0, 0, 30}); }},
      {"middle scaled", [](Chain& c) { c.middle->transform().set_local_scale({1, 3, 1}); }},
      {"leaf moved in world", [](Chain& c) { c.leaf->transform().set_position({5, 5, 5}); }},
      {"middle under the leaf's old top", [](Chain& c) { c.middle->set_parent(nullptr, true); }},
      {"top under middle again", [](Chain& c) { c.top->set_parent(c.middle, false); }},
  };
  TestWorld w;
  Chain read = make(w, "read ");
  for (std::size_t n = 1; n <= moves.size(); ++n) {
    (void)read.leaf->transform().position();  // keep it
    moves[n - 1].second(read);
    Chain fresh = make(w, "fresh ");
    // The twin replays moves 1 to n from the starting layout, while the read chain has had one
    // move added per round.
    for (std::size_t i = 0; i < n; ++i) moves[i].second(fresh);
    for (auto [got, want] : {std::pair{read.top, fresh.top}, {read.middle, fresh.middle}, {read.leaf, fresh.leaf}}) {
      SCOPED_TRACE(std::string(moves[n - 1].first) + ", " + got->name());
      // Exact equality is intended: both chains hold the same local values, so any difference
      // points to a stale kept value.
      EXPECT_EQ(got->transform().position(), want->transform().position());
      EXPECT_EQ(got->transform().rotation(), want->transform().rotation());
      EXPECT_EQ(got->transform().lossy_scale(), want->transform().lossy_scale());
    }
  }
}

}  // namespace
