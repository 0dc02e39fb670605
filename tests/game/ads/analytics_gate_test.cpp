// The analytics gate: game events reach the SDK only after the start-up check opened it
// and only while the phone has network; dropped events are gone for good.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/device/device.h"
#include "engine/reflect/registry.h"
#include "game/ads/AdmobAdsManager.h"
#include "game/ads/AnalyticsGate.h"
#include "game/ads/FirebaseHandler.h"
#include "game/game_types.h"
#include "platform/analytics/analytics.h"
#include "support/test_world.h"

using engine::Reachability;
using game::AnalyticsGate;
using testing_support::TestWorld;

namespace {

// The gate flag is static and survives from one test to the next, so it is closed both before and
// after each test.
struct GateTest : ::testing::Test {
  GateTest() {
    game::register_types();
    game::AdmobAdsManager::Check_Firebase = false;  // a fresh run, whoever registers the flag
    auto a = std::make_shared<platform::Analytics>(w.world());
    // The fixture keeps only a plain pointer. The world holds the service, so sdk must not be used
    // after w is gone.
    sdk = a.get();
    w->set_service(a);
  }
  ~GateTest() override { game::AdmobAdsManager::Check_Firebase = false; }

  // Names come back in the order the SDK received them, so comparing the whole list checks order
  // as well as content.
  std::vector<std::string> sent() const {
    std::vector<std::string> names;
    for (auto& e : sdk->events()) names.push_back(e.name);
    return names;
  }
  game::FirebaseHandler& start_handler() {
    auto& h = w->create_object("Firebase").add_component<game::FirebaseHandler>();
    // One frame lets the new component start before the caller goes on. Anything that shapes the
    // check, such as its latency or result, has to be set before this method is called.
    w.frames(1);
    return h;
  }

  TestWorld w;
  platform::Analytics* sdk = nullptr;
};

TEST_F(GateTest, NeedsTheOpenFlagAndSomeNetwork) {
  struct Case {
    bool open;
    Reachability net;
    bool sent;
  };
  // All six pairings of flag and network are tried. Only the last two, open with carrier data and
  // open with a local network, may send.
  for (Case c : {Case{false, Reachability::LocalNetwork, false}, Case{false, Reachability::CarrierData, false},
                 Case{false, Reachability::None, false}, Case{true, Reachability::None, false},
                 Case{true, Reachability::CarrierData, true}, Case{true, Reachability::LocalNetwork, true}}) {
    SCOPED_TRACE(testing::Message() << "open " << c.open << " net " << static_cast<int>(c.net));
    game::AdmobAdsManager::Check_Firebase = c.open;
    w->device().set_reachability(c.net);
    // The SDK's event list grows over the whole loop, so each row compares with the count taken
    // just before its own call.
    std::size_t before = sdk->events().size();
    EXPECT_EQ(AnalyticsGate::Send(w.world(), "MM_open"), c.sent);
    EXPECT_EQ(sdk->events().size(), before + (c.sent ? 1 : 0));
  }
  // The same name is sent in every row, so the total equals the two rows that pass.
  EXPECT_EQ(sdk->count("MM_open"), 2u);
}

TEST_F(GateTest, EventsBeforeTheCheckAnswersAreDroppedEvenWithNetwork) {
  sdk->check_latency = 0.5;
  start_handler();
  // About 0.3 s in, the check with its 0.5 s latency has not answered. The next 0.4 s bring the
  // time to about 0.7 s, past the answer.
  w.run_for(0.3);
  EXPECT_FALSE(AnalyticsGate::Send(w.world(), "early"));
  w.run_for(0.4);
  EXPECT_TRUE(AnalyticsGate::Send(w.world(), "late"));
  EXPECT_EQ(sent(), std::vector<std::string>{"late"}) << "nothing was kept back for later";
}

TEST_F(GateTest, OfflineEventsAreLostAndSendingResumesWithTheNetwork) {
  start_handler();
  w.run_for(1.0);
  // The flag must be open here, otherwise the refusals below could come from the closed gate and
  // would say nothing about the network.
  ASSERT_TRUE(game::AdmobAdsManager::Check_Firebase);
  w->device().set_reachability(Reachability::None);
  EXPECT_FALSE(AnalyticsGate::Send(w.world(), "offline_1"));
  EXPECT_FALSE(AnalyticsGate::Send(w.world(), "offline_2"));
  w.frames(3);
  w->device().set_reachability(Reachability::CarrierData);
  EXPECT_TRUE(AnalyticsGate::Send(w.world(), "online_1"));
  w->device().set_reachability(Reachability::LocalNetwork);
  EXPECT_TRUE(AnalyticsGate::Send(w.world(), "online_2"));
  // The two offline names are missing even though the network came back, so a refused event is not
  // queued.
  EXPECT_EQ(sent(), (std::vector<std::string>{"online_1", "online_2"}));
}

TEST_F(GateTest, AFailedCheckKeepsTheGateClosedForTheWholeRun) {
  sdk->check_result = platform::DependencyStatus::UnavailableMissing;
  start_handler();
  // Trying again each second for five seconds shows that the gate does not open later by itself
  // after a failed check.
  for (int second = 0; second < 5; ++second) {
    w.run_for(1.0);
    EXPECT_FALSE(AnalyticsGate::Send(w.world(), "LS_open"));
  }
  EXPECT_TRUE(sent().empty());
  // The failure is logged once for the whole run, not once per refused event.
  EXPECT_EQ(w.log_count(std::string("Could not resolve all Firebase dependencies: ") +
                        platform::to_string(platform::DependencyStatus::UnavailableMissing)),
            1u);
}

TEST_F(GateTest, ScriptsCallTheGateOfTheRunningWorld) {
  const engine::TypeInfo* t = engine::Registry::global().find("AnalyticsGate");
  ASSERT_NE(t, nullptr);
  const engine::OperationInfo* op = t->operation("Send");
  ASSERT_NE(op, nullptr);
  ASSERT_TRUE(op->is_static);
  EXPECT_EQ(op->arg, engine::ArgKind::Text);
  // The operation is static, so it is called without an object. It also gets no world, and must
  // find the running one itself. The flag is still closed for this first call, so its event is
  // dropped.
  op->call(nullptr, engine::Value(std::string("closed")));
  game::AdmobAdsManager::Check_Firebase = true;
  op->call(nullptr, engine::Value(std::string("CS_open")));
  EXPECT_EQ(sent(), std::vector<std::string>{"CS_open"});
}

TEST_F(GateTest, FirebaseEventAsksOnlyForNetworkAndSaysSo) {
  // The message is matched exactly, including the two spaces before the event name.
  const std::string ok = "<color=green>Analytics: Successfully Trigger:</color>  ";
  struct Case {
    Reachability net;
    bool sent;
  };
  for (Case c : {Case{Reachability::None, false}, Case{Reachability::CarrierData, true},
                 Case{Reachability::LocalNetwork, true}}) {
    SCOPED_TRACE(static_cast<int>(c.net));
    w->device().set_reachability(c.net);
    // Each network state gets its own event name, so the count and the log line of one row cannot
    // be mistaken for another's.
    const std::string name = "ad_" + std::to_string(static_cast<int>(c.net));
    game::AdmobAdsManager::FirebaseEvent(name);  // the gate flag is still closed
    EXPECT_EQ(sdk->count(name), c.sent ? 1u : 0u);
    EXPECT_EQ(w.logged(ok + name), c.sent);
  }
}

// Without an SDK (a build or a test that installs none) nothing is sent and nothing
// claims success.
TEST(GateWithoutSdk, DropsEverythingQuietly) {
  game::register_types();
  TestWorld w;
  // The flag is opened by hand so that the absent SDK is the only thing left to stop the event.
  game::AdmobAdsManager::Check_Firebase = true;
  EXPECT_FALSE(AnalyticsGate::Send(w.world(), "MM_open"));
  game::AdmobAdsManager::FirebaseEvent("MM_open");
  EXPECT_FALSE(w.logged_part("Successfully Trigger"));
  // The flag is closed again before the handler starts, so the last check shows that a handler
  // without an SDK does not open it. There is no fixture here to reset the flag for later tests.
  game::AdmobAdsManager::Check_Firebase = false;
  w->create_object("Firebase").add_component<game::FirebaseHandler>();
  w.run_for(1.0);
  EXPECT_FALSE(game::AdmobAdsManager::Check_Firebase);
}

}  // namespace
