#pragma once
// A stand-in for the game's ad manager and analytics start-up in the app tests: scripts
// call it to request and show adverts, ask the dependency check and log events, and
// read what came back through its fields. Unit ids come from a small catalogue in
// which, as in the game, the three small banners share their ids.
#include <memory>
#include <string>
#include <vector>

#include "app/session.h"
#include "engine/core/behaviour.h"
#include "engine/reflect/registry.h"
#include "platform/ads/mobile_ads.h"

namespace app_test {

class AdProbe : public engine::Behaviour {
 public:
  std::int32_t loaded = 0;
  std::int32_t failed = 0;
  std::int32_t closed = 0;
  std::int32_t earned = 0;
  std::int32_t status = -1;  // the last dependency-check result

  void LoadInterstitial(std::string unit);
  void LoadRewarded(std::string unit);
  void LoadBanner(std::string unit);
  void ShowInterstitial();
  void ShowRewarded();
  void Check();
  void Log(std::string name);
  static void reflect(engine::TypeBuilder<AdProbe>& t);

 private:
  platform::MobileAds& sdk();
  std::unique_ptr<platform::InterstitialAd> interstitial_;
  std::unique_ptr<platform::RewardedAd> rewarded_;
  std::unique_ptr<platform::BannerView> banner_;
};

// "interstitial_high", "rewarded_low", ...; the small banners all give "banner_TIER".
std::string probe_unit_id(std::string_view format, int tier);

// The tiny scenes of app_fixture.h with an AdProbe object ("Probe") in "First".
app::SessionOptions probe_session_options(const std::filesystem::path& dir);

struct ProbeRun {
  std::vector<std::string> lines;
  std::string all;  // the lines joined, for messages
};
ProbeRun run_probe_script(const std::string& script);

// Checks each script's output lines by their start ("ok 3", "FAIL 4: ...: what").
struct ScriptCase {
  const char* script;
  std::vector<std::string> want;
};
void check_scripts(const std::vector<ScriptCase>& cases);

}  // namespace app_test
