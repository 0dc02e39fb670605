// The two analytics starters: what each writes and switches when the SDK's dependency
// check answers, where that answer is handled, and leaving the scene before it comes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/log/console.h"
#include "game/ads/AdmobAdsManager.h"
#include "game/ads/AnalyticsGate.h"
#include "game/ads/FirebaseHandler.h"
#include "game/ads/KVT_FirebaseHandler.h"
#include "game/game_types.h"
#include "platform/analytics/analytics.h"
#include "support/test_world.h"

using platform::DependencyStatus;
using testing_support::TestWorld;

namespace {

// Remembers on which thread the SDK's answer was handled.
template <class Handler>
struct Probe : Handler {
  // Gets one entry per handled answer, so its length also tells how often the handler was called.
  std::vector<std::thread::id> threads;
  // Notes the thread first and then passes the answer on, so the wrapped handler still does its
  // normal work.
  void dependencies_checked(DependencyStatus s) override {
    threads.push_back(std::this_thread::get_id());
    Handler::dependencies_checked(s);
  }
};

// Gives each test a world with a simulated analytics service and the gate closed. Check_Firebase
// is static and outlives a test, so it is reset both before and after; otherwise one test's open
// gate would show up in the next.
struct HandlerTest : ::testing::Test {
  HandlerTest() {
    game::register_types();
    game::AdmobAdsManager::Check_Firebase = false;
    auto a = std::make_shared<platform::Analytics>(w.world());
    // A plain pointer for setting and reading the service. It owns nothing and relies on the world
    // keeping the service that the next line hands over.
    sdk = a.get();
    w->set_service(a);
  }
  ~HandlerTest() override { game::AdmobAdsManager::Check_Firebase = false; }

  // Puts the handler on a new object of its own. Its start step waits for the next frame, so a
  // test can still look at the initial state or change the SDK's settings. The reference must not
  // be used once that object is destroyed.
  template <class T>
  T& add(const char* name = "Firebase") {
    return w->create_object(name).add_component<T>();
  }

  TestWorld w;
  platform::Analytics* sdk = nullptr;
};

TEST_F(HandlerTest, AvailableSdkOpensTheGate) {
  auto& h = add<game::FirebaseHandler>();
  // No frame has run yet, so the SDK cannot have answered.
  EXPECT_FALSE(h.firebaseInitialized);
  w.run_for(1.0);
  EXPECT_EQ(h.dependencyStatus, DependencyStatus::Available);
  EXPECT_TRUE(h.firebaseInitialized);
  EXPECT_TRUE(sdk->collection_enabled());
  EXPECT_TRUE(game::AdmobAdsManager::Check_Firebase);
  EXPECT_EQ(w.log_count("Enabling data collection."), 1u);
}

TEST_F(HandlerTest, UnusableSdkLeavesEverythingOff) {
  // The handlers of earlier rounds stay in the world. Each message ends in the status name, which
  // lets a round find its own lines.
  for (DependencyStatus s : {DependencyStatus::UnavailableDisabled, DependencyStatus::UnavailableUpdaterequired,
                             DependencyStatus::UnavailableOther}) {
    const std::string name = platform::to_string(s);
    SCOPED_TRACE(name);
    // Set before the frames run, because the handlers ask during them.
    sdk->check_result = s;
    auto& h = add<game::FirebaseHandler>();
    auto& k = add<game::KVT_FirebaseHandler>("KVT");
    w.run_for(1.0);
    EXPECT_EQ(h.dependencyStatus, s);
    EXPECT_EQ(k.dependencyStatus, s);
    EXPECT_FALSE(h.firebaseInitialized || k.firebaseInitialized);
    EXPECT_TRUE(w.logged("Could not resolve all Firebase dependencies: " + name));
    EXPECT_TRUE(w.logged(" GG >>Could not resolve all Firebase dependencies: " + name));
  }
  EXPECT_FALSE(sdk->collection_enabled());
  EXPECT_FALSE(game::AdmobAdsManager::Check_Firebase);
  // Looks for the part that both starters' success lines share, so one check rules out either of
  // them over all three rounds.
  EXPECT_FALSE(w.logged_part("Enabling data collection"));
}

// Both starters enable data collection, but only FirebaseHandler sets Check_Firebase. With this
// one alone, collection is on while AnalyticsGate::Send still returns false.
TEST_F(HandlerTest, TheSecondStarterAloneNeverOpensTheGate) {
  auto& k = add<game::KVT_FirebaseHandler>("KVT");
  EXPECT_EQ(game::KVT_FirebaseHandler::Instance.get(), &k) << "set at creation";
  w.run_for(1.0);
  EXPECT_TRUE(k.firebaseInitialized);
  EXPECT_EQ(k.dependencyStatus, DependencyStatus::Available);
  EXPECT_TRUE(sdk->collection_enabled());
  EXPECT_EQ(w.log_count("GG >>Enabling data collection Firebase."), 1u);
  EXPECT_FALSE(w.logged("Enabling data collection."));
  EXPECT_FALSE(game::AdmobAdsManager::Check_Firebase);
  EXPECT_FALSE(game::AnalyticsGate::Send(w.world(), "MM_open"));
}

TEST_F(HandlerTest, TheSecondStarterSwitchesTheLogOutputOn) {
  engine::console().set_output_enabled(false);
  engine::console().log("dropped while the output is off");
  add<game::KVT_FirebaseHandler>("KVT");
  w.frames(1);  // its start step
  EXPECT_TRUE(engine::console().output_enabled());
  w.run_for(1.0);
  // Switching the output on does not bring back a line written while it was off.
  EXPECT_FALSE(w.logged("dropped while the output is off"));
  EXPECT_TRUE(w.logged("GG >>Enabling data collection Firebase."));
}

TEST_F(HandlerTest, AnswersAreHandledOnTheMainThread) {
  auto& h = add<Probe<game::FirebaseHandler>>();
  auto& k = add<Probe<game::KVT_FirebaseHandler>>("KVT");
  w.run_for(1.0);
  // Comparing with a one-element list checks two things: the answer was handled on this thread,
  // and exactly once. A second answer would make the lists differ in length.
  const std::vector<std::thread::id> main{std::this_thread::get_id()};
  EXPECT_EQ(h.threads, main);
  EXPECT_EQ(k.threads, main);
}

TEST_F(HandlerTest, LeavingTheSceneBeforeTheAnswerIsSafe) {
  // Half a second leaves room to destroy both objects between the question and the answer.
  sdk->check_latency = 0.5;
  auto& h = add<game::FirebaseHandler>();
  auto& k = add<game::KVT_FirebaseHandler>("KVT");
  // Without this frame the handlers would be gone before asking, and no answer would be under way
  // to test.
  w.frames(1);  // both asked
  w->destroy(h.game_object());
  w->destroy(k.game_object());
  // Lets the destruction take effect before Instance is read.
  w.frames(1);
  EXPECT_FALSE(game::KVT_FirebaseHandler::Instance);
  w.run_for(1.0);  // the answer arrives with nobody left to hear it
  EXPECT_FALSE(game::AdmobAdsManager::Check_Firebase);
  EXPECT_FALSE(sdk->collection_enabled());
  EXPECT_FALSE(w.logged_part("Enabling data collection"));
}

}  // namespace
