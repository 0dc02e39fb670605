#pragma once
// Plain data of the simulated ads SDK.
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// A new, empty ad request: the game never fills one in.
struct AdRequest {};

struct AdError {
  int code = 3;  // 3: no fill
  std::string message = "No fill.";
  std::string domain = "com.ads.sdk";
  // The event's text form, as the manager writes it after " :: ".
  std::string to_string() const;
};

struct Reward {
  std::string type = "coins";
  double amount = 1;
};

struct AdValue {
  long long value_micros = 0;
  std::string currency = "USD";
  int precision = 0;
};

enum class AdapterState { NotReady = 0, Ready = 1 };

struct AdapterStatus {
  AdapterState state = AdapterState::Ready;
  std::string description;
};

// The adapter map in the order the SDK reports it.
struct InitializationStatus {
  std::vector<std::pair<std::string, AdapterStatus>> adapters;
};

// Banner positions: top 0, bottom 1, top-left 2, top-right 3, bottom-left 4,
// bottom-right 5, centre 6.
enum class AdPosition { Top = 0, Bottom = 1, TopLeft = 2, TopRight = 3, BottomLeft = 4, BottomRight = 5, Center = 6 };

struct AdSize {
  int width = 320;
  int height = 50;
  bool adaptive = false;
  static AdSize medium_rectangle() { return {300, 250, false}; }
  // The anchored adaptive size for the full screen width in the given orientation.
  static AdSize anchored_adaptive_full_width(bool landscape) { return {landscape ? 732 : 360, landscape ? 32 : 56, true}; }
  bool operator==(const AdSize&) const = default;
};

// What kind of object asked the SDK: for fill decisions and the request record.
enum class AdKind { Interstitial, Rewarded, RewardedInterstitial, AppOpen, Banner };

}  // namespace platform
