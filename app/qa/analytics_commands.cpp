// analytics, expect event, expect no-event: the simulated analytics SDK in a script.
#include "app/qa/context.h"
#include "app/qa/values.h"

namespace app::qa {
namespace {

platform::Analytics& analytics(Context& cx) {
  // Asked first for its Failure, so a script without boot hears about that and not about the SDK.
  cx.world();
  if (platform::Analytics* a = cx.session.analytics()) return *a;
  throw Failure("the simulated analytics SDK is not installed");
}

// The names logged so far, for a failed check's message.
std::string logged_names(const platform::Analytics& a) {
  // Shows at most the last five names: with 8 events the loop starts at 3 and prints indexes 3 to
  // 7. The size is tested before 5 is subtracted, since an unsigned size below 5 would wrap
  // around.
  auto events = a.events();
  if (events.empty()) return "no events were logged";
  std::string out = std::to_string(events.size()) + " events; the last: ";
  std::size_t from = events.size() > 5 ? events.size() - 5 : 0;
  for (std::size_t i = from; i < events.size(); ++i) out += (i > from ? ", " : "") + in_quotes(events[i].name);
  return out;
}

std::string times(std::size_t n) { return n == 1 ? "once" : std::to_string(n) + " times"; }

Outcome analytics_result(Context& cx, Args a) {
  expect_count(a, 1, "analytics available | unavailable");
  // Works on a copy that is stored only after the word is accepted, so a wrong word leaves the
  // settings alone. It needs no running world, unlike the two checks below.
  SdkSettings s = cx.session.sdk_settings();
  const Token& w = a[0];
  if (!w.quoted && w.text == "available")
    s.analytics_result = platform::DependencyStatus::Available;
  else if (!w.quoted && w.text == "unavailable")
    s.analytics_result = platform::DependencyStatus::UnavailableOther;
  else
    throw Failure("analytics must be available or unavailable, not " + in_quotes(w.text));
  // Before boot this is what the first check answers; later, the next check asked.
  cx.session.set_sdk_settings(std::move(s));
  return Outcome::Done;
}

Outcome expect_event(Context& cx, Args a) {
  expect_count(a, 1, 2, "expect event \"NAME\" [COUNT]");
  // The marker cannot clash with a typed count, because negative counts are refused below.
  std::int32_t want = -1;  // at least once
  if (a.size() == 2) {
    want = need_int(a[1], "the count");
    if (want < 0) throw Failure("the count cannot be negative");
  }
  const platform::Analytics& sdk = analytics(cx);
  std::size_t n = sdk.count(a[0].text);
  // Without COUNT one event is enough; with it the number must match exactly. A COUNT of 0 thus
  // asks the same as expect_no_event().
  bool held = want < 0 ? n > 0 : n == static_cast<std::size_t>(want);
  if (!held) throw Failure("logged " + times(n) + " (" + logged_names(sdk) + ")");
  return Outcome::Passed;
}

Outcome expect_no_event(Context& cx, Args a) {
  expect_count(a, 1, "expect no-event \"NAME\"");
  // The name is taken from the token's text, so it matches with or without quotes.
  std::size_t n = analytics(cx).count(a[0].text);
  if (n > 0) throw Failure("logged " + times(n));
  return Outcome::Passed;
}

}  // namespace

// The two checks join the "expect" family, which other files fill as well; their second words must
// stay unique across all of them.
void add_analytics_commands(CommandTable& t) {
  t.add("analytics", analytics_result);
  t.add("expect event", expect_event);
  t.add("expect no-event", expect_no_event);
}

}  // namespace app::qa
