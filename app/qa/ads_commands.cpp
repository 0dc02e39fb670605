// ads fill / latency / watch / order / show-time / close and expect ad: the simulated ads SDK
// in a script. Settings go to the session, so they hold before boot and across restart.
#include "app/ad_units.h"
#include "app/qa/context.h"
#include "app/qa/values.h"
#include "game/ads/AdmobAdsManager.h"
#include "platform/ads/mobile_ads.h"

namespace app::qa {
namespace {

// A cap keeps a typo from leaving every advert hanging for days of simulated time.
constexpr double kMaxSeconds = 100'000;

// Names are joined by single spaces, with none in front. The text comes from ad_formats() on each
// call, so a format added there shows up both in the usage line of ads_fill() and in the failure
// of need_format().
std::string format_names() {
  std::string out;
  for (const AdFormat& f : ad_formats()) out += std::string(out.empty() ? "" : " ") + f.name;
  return out;
}

// A quoted token fails even when its text is a format's name, because keywords are bare words
// here. On return the reference is a real table entry, so callers use it without a null check.
const AdFormat& need_format(const Token& t) {
  if (const AdFormat* f = t.quoted ? nullptr : find_ad_format(t.text)) return *f;
  throw Failure("unknown advert format " + in_quotes(t.text) + " (formats: " + format_names() + ")");
}

// kAllTiers gets through only when the caller allows it: ads_fill() does, since a rule may cover
// every tier, while expect_ad() does not, since it looks up one unit id.
int need_tier(const Token& t, bool all_allowed) {
  std::optional<int> tier = t.quoted ? std::nullopt : ad_tier(t.text);
  if (tier && (all_allowed || *tier != kAllTiers)) return *tier;
  throw Failure("the tier must be high, medium, low" + std::string(all_allowed ? " or all" : "") + ", not " +
                in_quotes(t.text));
}

// Both ends pass, so 0 and 100000 are valid. The limit is spelled out in the message as well, so a
// change to kMaxSeconds has to be made there too.
double need_seconds(const Token& t, std::string_view what) {
  double s = need_number(t, what);
  if (s < 0 || s > kMaxSeconds) throw Failure(std::string(what) + " must be 0 to 100000 seconds");
  return s;
}

Outcome ads_fill(Context& cx, Args a) {
  // The three small banners (small, adaptive, smart) share their unit ids, so a rule
  // for one of them is a rule for all three.
  expect_count(a, 3,
               "ads fill FORMAT TIER yes|no (FORMAT: " + format_names() +
                   " or all; TIER: high medium low all; small_banner, adaptive_banner and smart_banner share "
                   "their unit ids, so a rule for one applies to all three)");
  AdFillRule rule;
  // The bare word "all" is tested first because need_format() only knows the entries of the format
  // table. Otherwise the rule stores the table's own name for the format.
  rule.format = !a[0].quoted && a[0].text == "all" ? "all" : need_format(a[0]).name;
  rule.tier = need_tier(a[1], true);
  if (!a[2].quoted && (a[2].text == "yes" || a[2].text == "no"))
    rule.fills = a[2].text == "yes";
  else
    throw Failure("fill must be yes or no, not " + in_quotes(a[2].text));
  // Each word has been checked by now, so a bad one leaves the session's settings as they were.
  // The rule is appended, not swapped in: a second rule for the same format and tier joins the
  // first in the list.
  SdkSettings s = cx.session.sdk_settings();
  s.ad_fill_rules.push_back(std::move(rule));
  cx.session.set_sdk_settings(std::move(s));
  return Outcome::Done;
}

// Reads the whole settings, lets `change` edit the local copy and writes them all back, so the
// fields it does not touch keep their values. The single-value commands below go through here.
template <class Change>
Outcome change_sdk(Context& cx, Change&& change) {
  SdkSettings s = cx.session.sdk_settings();
  change(s);
  cx.session.set_sdk_settings(std::move(s));
  return Outcome::Done;
}

Outcome ads_latency(Context& cx, Args a) {
  expect_count(a, 1, "ads latency SECONDS");
  // Checked before change_sdk() starts, so a refused value changes nothing.
  double v = need_seconds(a[0], "the latency");
  return change_sdk(cx, [v](SdkSettings& s) { s.ad_latency = v; });
}

Outcome ads_show_time(Context& cx, Args a) {
  expect_count(a, 1, "ads show-time SECONDS (0: until ads close)");
  // 0 passes need_seconds() and has a meaning of its own: as the usage says, the advert then stays
  // up until a script calls ads_close().
  double v = need_seconds(a[0], "the show time");
  return change_sdk(cx, [v](SdkSettings& s) { s.ad_show_time = v; });
}

// One of two words, as `what` says them; true for the first.
bool first_of(const Token& t, const char* first, const char* second, std::string_view what) {
  // The message is put together from `what` and the two words, so `what` must read as the start of
  // a sentence: "the order is" gives "the order is reward-first or close-first, not ...".
  if (!t.quoted && (t.text == first || t.text == second)) return t.text == first;
  throw Failure(std::string(what) + " " + first + " or " + second + ", not " + in_quotes(t.text));
}

Outcome ads_watch(Context& cx, Args a) {
  expect_count(a, 1, "ads watch full | skip");
  bool full = first_of(a[0], "full", "skip", "the player watches");
  return change_sdk(cx, [full](SdkSettings& s) { s.ad_watch_in_full = full; });
}

Outcome ads_order(Context& cx, Args a) {
  expect_count(a, 1, "ads order reward-first | close-first");
  // The setting asks the opposite question from the first word, hence the negation: reward-first
  // makes first_of() true and stores false, close-first stores true.
  bool close_first = !first_of(a[0], "reward-first", "close-first", "the order is");
  return change_sdk(cx, [close_first](SdkSettings& s) { s.ad_close_first = close_first; });
}

platform::MobileAds& ads(Context& cx) {
  // Called only for its Failure: before boot the script is told that the game is not running,
  // rather than that the SDK is not installed.
  cx.world();
  if (platform::MobileAds* sdk = cx.session.ads()) return *sdk;
  throw Failure("the simulated ads SDK is not installed");
}

Outcome ads_close(Context& cx, Args a) {
  expect_count(a, 0, "ads close");
  // Fetched before the check for an advert, so a script that has not booted fails here instead of
  // getting the harmless note below.
  platform::MobileAds& sdk = ads(cx);
  // Like a tap where no close button is: not a failure of the script, but worth a note.
  if (!sdk.full_screen_showing()) {
    cx.out << "# ads close did nothing: no full-screen advert is on screen\n";
    return Outcome::Done;
  }
  sdk.close_full_screen();
  return Outcome::Done;
}

// Counts the SDK's records that match the wanted action, the format's kind and the unit id of that
// format and tier, then compares the count exactly. A COUNT of 0 therefore checks that nothing of
// the sort happened.
Outcome expect_ad(Context& cx, Args a) {
  expect_count(a, 4, "expect ad FORMAT TIER requested|shown COUNT");
  const AdFormat& f = need_format(a[0]);
  int tier = need_tier(a[1], false);
  const Token& what = a[2];
  if (what.quoted || (what.text != "requested" && what.text != "shown"))
    throw Failure("expected requested or shown, not " + in_quotes(what.text));
  std::int32_t want = need_int(a[3], "the count");
  // Must come before the cast to size_t below, where -1 would turn into a huge number and the
  // message would only report a wrong count.
  if (want < 0) throw Failure("the count cannot be negative");
  const platform::MobileAds& sdk = ads(cx);
  // An empty id means that the session has none for this pair. Without the check below, the count
  // would be taken against an empty id and a COUNT of 0 could pass for the wrong reason.
  std::string unit = cx.session.ad_unit_id(f.name, tier);
  if (unit.empty())
    throw Failure(std::string("no unit id for ") + f.name + " " + ad_tier_name(tier) +
                  " (is the ad manager running?)");
  auto kind = what.text == "shown" ? platform::AdRecord::What::Show : platform::AdRecord::What::Request;
  std::size_t n = 0;
  // Each comparison chain yields true or false, added as 1 or 0.
  for (const platform::AdRecord& r : sdk.records()) n += r.what == kind && r.kind == f.kind && r.unit_id == unit;
  // With COUNT 2 and one matching record, the message reads "shown once (unit ...)", which names
  // the id that was searched for.
  if (n != static_cast<std::size_t>(want))
    throw Failure(what.text + " " + (n == 1 ? std::string("once") : std::to_string(n) + " times") + " (unit " +
                  in_quotes(unit) + ")");
  return Outcome::Passed;
}

// Which banners are on screen: a view of the format that is shown and holds an advert.
Outcome expect_banner(Context& cx, Args a) {
  static constexpr const char* usage =
      "expect banner FORMAT shown|hidden (FORMAT: small_banner adaptive_banner smart_banner medium_banner)";
  expect_count(a, 2, usage);
  // Uses the game's own banner lookup instead of need_format(), so a format that is not a banner
  // is refused here.
  const std::optional<game::BannerFormat> format = a[0].quoted ? std::nullopt : game::banner_format(a[0].text);
  if (!format) throw Failure("not a banner format: " + in_quotes(a[0].text) + "; " + usage);
  const Token& want = a[1];
  if (want.quoted || (want.text != "shown" && want.text != "hidden"))
    throw Failure("expected shown or hidden, not " + in_quotes(want.text));
  // The result is dropped on purpose: the call is made for its failures, so a missing boot or SDK
  // is reported before a missing ad manager.
  ads(cx);
  game::AdmobAdsManager* manager = game::AdmobAdsManager::Instance.get();
  if (!manager) throw Failure("the ad manager is not running");
  const bool shown = manager->banner_on_screen(*format);
  // Fails when the two sides differ, and the message gives the actual state: wanting hidden while
  // the banner is up says "is on screen".
  if (shown != (want.text == "shown")) throw Failure(a[0].text + (shown ? " is on screen" : " is not on screen"));
  return Outcome::Passed;
}

}  // namespace

// Each handler gets its full name as key, so the order of these lines does not matter. A name used
// twice would replace the earlier handler without a word.
void add_ads_commands(CommandTable& t) {
  t.add("expect banner", expect_banner);
  t.add("ads fill", ads_fill);
  t.add("ads latency", ads_latency);
  t.add("ads show-time", ads_show_time);
  t.add("ads watch", ads_watch);
  t.add("ads order", ads_order);
  t.add("ads close", ads_close);
  t.add("expect ad", expect_ad);
}

}  // namespace app::qa
