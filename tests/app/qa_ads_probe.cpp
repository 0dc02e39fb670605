/*
 * Gives QA scripts a component through which they reach the ads and analytics SDKs, and runs such
 * scripts for the tests. A script's call lands in an AdProbe operation, which starts an SDK
 * request; the SDK's events then raise plain counters that the script reads back as fields. The
 * session options add the probe to the first scene, and check_scripts runs each script in its own
 * session and compares the printed lines.
 */
#include "qa_ads_probe.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/ad_units.h"
#include "app/qa/parser.h"
#include "app/qa/runner.h"
#include "app_fixture.h"
#include "engine/core/world.h"
#include "platform/analytics/analytics.h"

namespace app_test {

// SDK events arrive on the SDK thread while the frame waits, so plain fields are safe.
platform::MobileAds& AdProbe::sdk() { return *world().service<platform::MobileAds>(); }

// A new request replaces and destroys the interstitial held before. The handlers are attached
// before load_ad so that no answer can come too early, and they raise the same counters as the
// other kinds of advert.
void AdProbe::LoadInterstitial(std::string unit) {
  interstitial_ = std::make_unique<platform::InterstitialAd>(sdk(), std::move(unit));
  interstitial_->on_ad_loaded.subscribe([this] { ++loaded; });
  interstitial_->on_ad_failed_to_load.subscribe([this](const platform::AdError&) { ++failed; });
  interstitial_->on_ad_closed.subscribe([this] { ++closed; });
  interstitial_->load_ad({});
}

void AdProbe::LoadRewarded(std::string unit) {
  rewarded_ = std::make_unique<platform::RewardedAd>(sdk(), std::move(unit));
  rewarded_->on_ad_loaded.subscribe([this] { ++loaded; });
  rewarded_->on_ad_failed_to_load.subscribe([this](const platform::AdError&) { ++failed; });
  rewarded_->on_user_earned_reward.subscribe([this](const platform::Reward&) { ++earned; });
  rewarded_->on_ad_closed.subscribe([this] { ++closed; });
  rewarded_->load_ad({});
}

// Banners have no closed handler, so they add only to loaded and failed.
void AdProbe::LoadBanner(std::string unit) {
  banner_ = std::make_unique<platform::BannerView>(sdk(), std::move(unit), platform::AdSize{},
                                                   platform::AdPosition::Bottom);
  banner_->on_banner_ad_loaded.subscribe([this] { ++loaded; });
  banner_->on_banner_ad_load_failed.subscribe([this](const platform::AdError&) { ++failed; });
  banner_->load_ad({});
}

// Does nothing when no interstitial was requested yet.
void AdProbe::ShowInterstitial() {
  if (interstitial_) interstitial_->show();
}

void AdProbe::ShowRewarded() {
  if (rewarded_) rewarded_->show();
}

// Returns before the answer is known; status keeps its old value until the callback runs.
void AdProbe::Check() {
  world().service<platform::Analytics>()->check_and_fix_dependencies(
      [this](platform::DependencyStatus s) { status = static_cast<std::int32_t>(s); });
}

void AdProbe::Log(std::string name) { world().service<platform::Analytics>()->log_event(name); }

// The strings are the names that scripts write, as in AdProbe.loaded, so changing one breaks the
// scripts that use it.
void AdProbe::reflect(engine::TypeBuilder<AdProbe>& t) {
  t.field("loaded", &AdProbe::loaded)
      .field("failed", &AdProbe::failed)
      .field("closed", &AdProbe::closed)
      .field("earned", &AdProbe::earned)
      .field("status", &AdProbe::status)
      .op("LoadInterstitial", &AdProbe::LoadInterstitial)
      .op("LoadRewarded", &AdProbe::LoadRewarded)
      .op("LoadBanner", &AdProbe::LoadBanner)
      .op("ShowInterstitial", &AdProbe::ShowInterstitial)
      .op("ShowRewarded", &AdProbe::ShowRewarded)
      .op("Check", &AdProbe::Check)
      .op("Log", &AdProbe::Log);
}

// For example, smart_banner with tier 1 gives banner_medium, while medium_banner keeps its own
// name and gives medium_banner_medium.
std::string probe_unit_id(std::string_view format, int tier) {
  std::string f(format);
  if (f == "small_banner" || f == "adaptive_banner" || f == "smart_banner") f = "banner";
  return f + "_" + app::ad_tier_name(tier);
}

app::SessionOptions probe_session_options(const std::filesystem::path& dir) {
  app::SessionOptions o = test_session_options(dir);
  o.register_types = [] {
    register_test_types();
    engine::Registry::global().add<AdProbe>("AdProbe");
  };
  o.build_list = [] {
    auto scenes = test_build_list();
    auto first = scenes[0].build;
    // Runs the scene's own build first and then adds the probe to it.
    scenes[0].build = [first](engine::World& w) {
      first(w);
      w.create_object("Probe").add_component<AdProbe>();
    };
    return scenes;
  };
  o.ad_unit_id = probe_unit_id;
  return o;
}

ProbeRun run_probe_script(const std::string& script) {
  TempDir dir;
  std::ostringstream out;
  {
    // The inner block ends the session before the output is read. The folder is declared outside
    // it, so it outlives the session.
    app::Session session(probe_session_options(dir.path()));
    app::qa::run_lines(app::qa::parse_script(script), session, out);
  }
  ProbeRun run;
  run.all = out.str();
  std::istringstream in(run.all);
  for (std::string line; std::getline(in, line);) run.lines.push_back(line);
  return run;
}

void check_scripts(const std::vector<ScriptCase>& cases) {
  for (const ScriptCase& c : cases) {
    SCOPED_TRACE(c.script);
    ProbeRun run = run_probe_script(c.script);
    // Comes before the loop, which indexes both lists by the size of want. A mismatch leaves the
    // function, so the later cases are not run.
    ASSERT_EQ(run.lines.size(), c.want.size()) << run.all;
    for (std::size_t i = 0; i < c.want.size(); ++i)
      EXPECT_EQ(run.lines[i].substr(0, c.want[i].size()), c.want[i]) << run.all;
  }
}

}  // namespace app_test
