// expect ... and dump ...: the checks of a script, and what it prints for a person.
#include <charconv>
#include <nlohmann/json.hpp>

#include "app/ad_units.h"
#include "app/qa/context.h"
#include "app/qa/targets.h"
#include "app/qa/values.h"
#include "engine/core/behaviour.h"
#include "engine/log/console.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "platform/ads/mobile_ads.h"
#include "platform/analytics/event_line.h"

namespace app::qa {
namespace {

// The last line needs no test: std::get would throw if the value were neither of the two numbers
// nor a string.
std::string show_pref(const engine::PrefValue& v) {
  if (auto* i = std::get_if<std::int32_t>(&v)) return "int " + std::to_string(*i);
  if (auto* f = std::get_if<float>(&v)) return "float " + engine::value_to_string(*f);
  return "text " + in_quotes(std::get<std::string>(v));
}

// 0.1f as 0.1 rather than 0.10000000149011612: the float's own shortest spelling.
double shortest(float f) {
  // Ample for the shortest spelling of any float. Should the conversion fail all the same, the
  // plainly widened value is returned.
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
  double d = f;
  if (ec == std::errc()) std::from_chars(buf, end, d);
  return d;
}

// Whether VALUE is quoted decides the kind of comparison: quoted compares as text, bare as a
// number. A stored value of the other kind fails whatever the operator, even with !=.
Outcome expect_prefs(Context& cx, Args a) {
  expect_count(a, 3, "expect prefs KEY == VALUE (also != < > <= >=; VALUE a number or \"text\")");
  Compare c = need_compare(a[1]);
  const Token& wanted = a[2];
  // Empty when the key is not stored. That is no failure in itself: the key then compares as an
  // empty text or as 0, so `== 0` holds for a missing key.
  std::optional<engine::PrefValue> found = cx.session.prefs().read(a[0].text);
  std::string shown = found ? show_pref(*found) : "absent";
  bool held = false;
  if (wanted.quoted) {
    auto* s = found ? std::get_if<std::string>(&*found) : nullptr;
    if (found && !s) throw Failure("found " + shown + ", not a text");
    held = compare_texts(s ? *s : std::string(), c, wanted.text);  // absent reads ""
  } else {
    double w = need_number(wanted, "the value");
    if (found && std::holds_alternative<std::string>(*found)) throw Failure("found " + shown + ", not a number");
    double v = 0;  // absent reads 0
    // Stays 0 for whole numbers, which must match exactly. Only a stored float gets the tolerance,
    // since 0.1 kept as a float is not quite the 0.1 that the script's number gives.
    double tol = 0;
    if (found && std::holds_alternative<float>(*found)) {
      v = std::get<float>(*found);
      tol = kFloatTolerance;
    } else if (found) {
      v = std::get<std::int32_t>(*found);
    }
    held = compare_numbers(v, c, w, tol);
  }
  if (!held) throw Failure("found " + shown);
  return Outcome::Passed;
}

// Goes into the failures of the two log checks below, so the reader sees what was logged instead.
// At most three lines are shown: with 10 lines the loop starts at index 7.
std::string log_tail() {
  auto texts = engine::console().texts();
  if (texts.empty()) return "the log is empty";
  std::string out = std::to_string(texts.size()) + " lines; the last: ";
  std::size_t from = texts.size() > 3 ? texts.size() - 3 : 0;
  for (std::size_t i = from; i < texts.size(); ++i) out += (i > from ? " | " : "") + in_quotes(texts[i]);
  return out;
}

// Needs a whole line equal to the text, where expect_log_contains() accepts a part of one.
Outcome expect_log(Context&, Args a) {
  expect_count(a, 1, "expect log \"LINE\"");
  if (!engine::console().contains_line(a[0].text)) throw Failure("no such line (" + log_tail() + ")");
  return Outcome::Passed;
}

Outcome expect_log_contains(Context&, Args a) {
  expect_count(a, 1, "expect log-contains \"TEXT\"");
  if (!engine::console().contains_text(a[0].text)) throw Failure("no line contains it (" + log_tail() + ")");
  return Outcome::Passed;
}

Outcome expect_no_log(Context&, Args a) {
  expect_count(a, 1, "expect no-log \"TEXT\"");
  // Looks for the text anywhere in a line, so it is the opposite of expect_log_contains(), not of
  // expect_log(). The first line that has it ends the check and is quoted.
  for (auto& t : engine::console().texts())
    if (t.find(a[0].text) != std::string::npos) throw Failure("logged " + in_quotes(t));
  return Outcome::Passed;
}

// Lines that are exactly TEXT, as `expect log` matches them, among those still kept.
Outcome expect_log_count(Context&, Args a) {
  expect_count(a, 2, "expect log-count \"TEXT\" N");
  std::int32_t want = need_int(a[1], "the count");
  // Refused before the cast below, which would make a negative count a huge one.
  if (want < 0) throw Failure("the count cannot be negative");
  std::size_t n = engine::console().count_line(a[0].text);
  if (n != static_cast<std::size_t>(want))
    throw Failure("logged " + (n == 1 ? std::string("once") : std::to_string(n) + " times"));
  return Outcome::Passed;
}

// The web address the game opened last through the device (a store page, a link).
Outcome expect_url(Context& cx, Args a) {
  expect_count(a, 1, "expect url \"ADDRESS\"");
  const auto& opened = cx.world().device().opened_urls();
  if (opened.empty()) throw Failure("no web address was opened");
  // Only the latest address counts; an earlier match followed by another address fails.
  if (opened.back() != a[0].text) throw Failure("the last address opened is " + in_quotes(opened.back()));
  return Outcome::Passed;
}

Outcome expect_scene(Context& cx, Args a) {
  expect_count(a, 1, "expect scene NAME");
  // The name must match in full, including upper and lower case.
  const std::string& now = cx.world().active_scene().name();
  if (now != a[0].text) throw Failure("the scene is " + in_quotes(now));
  return Outcome::Passed;
}

Outcome expect_timescale(Context& cx, Args a) {
  expect_count(a, 1, "expect timescale VALUE");
  double want = need_number(a[0], "the time scale");
  float now = cx.world().time().time_scale();
  // The tolerance is needed because the game keeps a float while the script's number is a double:
  // a scale of 0.1 would never be exactly equal.
  if (!compare_numbers(now, Compare::Eq, want, kFloatTolerance))
    throw Failure("the time scale is " + engine::value_to_string(now));
  return Outcome::Passed;
}

Outcome expect_active(Context& cx, Args a) {
  expect_count(a, 2, "expect active TARGET true|false");
  // Read before the object is looked up, so a misspelt state is reported even when the target does
  // not exist.
  bool want = need_bool(a[1], "the expected state");
  engine::GameObject& o = resolve_object(cx.world(), a[0].text);
  bool now = o.active_in_hierarchy();
  if (now != want) {
    // The object's own switch can be on while a parent's is off. Saying so sends the reader to the
    // parent instead of to this object.
    std::string why = !now && o.active_self() ? " (a parent is inactive)" : "";
    throw Failure(in_quotes(o.path()) + (now ? " is active" : " is not active") + why);
  }
  return Outcome::Passed;
}

// Pressable means that the object is active with its parents, the button component is enabled, and
// the button is interactable. All three must hold for true; one missing is enough for false.
Outcome expect_pressable(Context& cx, Args a) {
  expect_count(a, 2, "expect pressable TARGET true|false");
  bool want = need_bool(a[1], "the expected state");
  engine::GameObject& o = resolve_object(cx.world(), a[0].text);
  auto* b = o.get_component<engine::Button>();
  if (!b) throw Failure("no button on " + in_quotes(o.path()));
  bool now = b->is_active_and_enabled() && b->interactable();
  if (now != want) {
    // The causes are tried from the outside in and the first that applies is named. The last needs
    // no test of its own, since by then only the interactable flag is left.
    std::string why = now                        ? "it is pressable"
                      : !o.active_in_hierarchy() ? "it is not active"
                      : !b->enabled()            ? "the button is disabled"
                                                 : "the button is not interactable";
    throw Failure(why);
  }
  return Outcome::Passed;
}

Outcome expect_text(Context& cx, Args a) {
  expect_count(a, 2, "expect text TARGET \"TEXT\"");
  engine::GameObject& o = resolve_object(cx.world(), a[0].text);
  // Points at the widget's own string. Text is tried first and wins if the object also has a
  // TextMesh; null after both means there is nothing to compare.
  const std::string* now = nullptr;
  if (auto* t = o.get_component<engine::Text>())
    now = &t->text();
  else if (auto* m = o.get_component<engine::TextMesh>())
    now = &m->text();
  if (!now) throw Failure("no text widget on " + in_quotes(o.path()));
  if (*now != a[1].text) throw Failure("the text is " + in_quotes(*now));
  return Outcome::Passed;
}

Outcome expect_field(Context& cx, Args a) {
  // There is no upper limit, unlike in the other checks: everything from the third word on belongs
  // to VALUE and goes to field_matches() together, so a value may take several words.
  if (a.size() < 3) throw Failure("usage: expect field [PATH:]COMPONENT.FIELD == VALUE");
  FieldRef f = resolve_field(cx.session.world(), a[0].text);
  // Fields without a getter, template lists and references are turned away here, before the getter
  // is called below.
  if (!f.field->get || f.field->kind == engine::FieldKind::TemplateList || f.field->is_reference())
    throw Failure(f.field->name + " is not a plain field");
  Compare c = need_compare(a[1]);
  engine::Value now;
  // The getter may throw. Turning that into a Failure makes it a failed check that names the
  // field.
  try {
    now = f.field->get(f.component);
  } catch (const std::exception& e) {
    throw Failure("reading " + a[0].text + " threw: " + e.what());
  }
  if (!field_matches(*f.field, now, c, a.subspan(2))) throw Failure("found " + show_field_value(*f.field, now));
  return Outcome::Passed;
}

// Whatever is neither error nor warning prints as info.
const char* level_name(engine::LogLevel l) {
  return l == engine::LogLevel::Error ? "error" : l == engine::LogLevel::Warning ? "warning" : "info";
}

// Prints one JSON object per line for the preferences, log and adverts. It does not ask for a
// running world, so it works before boot too.
Outcome dump(Context& cx, Args a) {
  expect_count(a, 1, "dump prefs | log | events | ads");
  const std::string& what = a[0].text;
  if (what == "prefs") {
    for (auto& [key, v] : cx.session.prefs().all()) {
      nlohmann::json j{{"key", key}};
      if (auto* i = std::get_if<std::int32_t>(&v))
        j["type"] = "int", j["value"] = *i;
      else if (auto* f = std::get_if<float>(&v))
        j["type"] = "float", j["value"] = shortest(*f);
      else
        j["type"] = "text", j["value"] = std::get<std::string>(v);
      // An indent of -1 keeps each object on one line. The replace handler swaps bytes that are
      // not valid UTF-8 for a substitute character; by default dump() would throw on them and cut
      // the output short.
      cx.out << j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    }
  } else if (what == "log") {
    for (auto& l : engine::console().lines())
      cx.out << nlohmann::json{{"level", level_name(l.level)}, {"text", l.text}}.dump(
                    -1, ' ', false, nlohmann::json::error_handler_t::replace)
             << '\n';
  } else if (what == "events") {
    // The same lines as events.jsonl, for this run of the program only.
    if (platform::Analytics* sdk = cx.session.analytics())
      for (auto& e : sdk->events()) cx.out << platform::event_line(e.name, e.at) << '\n';
  } else if (what == "ads") {
    // Without the SDK nothing is printed and the command still succeeds, as for events.
    // ordered_json keeps the keys in the order written, where plain json would sort them by name.
    if (platform::MobileAds* sdk = cx.session.ads())
      for (auto& r : sdk->records())
        cx.out << nlohmann::ordered_json{{"what", r.what == platform::AdRecord::What::Show ? "show" : "request"},
                                 {"kind", ad_kind_name(r.kind)},
                                 {"unit", r.unit_id},
                                 {"t", r.at}}
                      .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
               << '\n';
  } else {
    // Reached only by an unknown word; an empty list prints nothing and is not an error.
    throw Failure("dump takes prefs, log, events or ads, not " + in_quotes(what));
  }
  return Outcome::Done;
}

}  // namespace

// The second word is matched whole, so "expect log" does not catch lines meant for "expect
// log-contains" or "expect log-count".
void add_expectations(CommandTable& t) {
  t.add("expect prefs", expect_prefs);
  t.add("expect log", expect_log);
  t.add("expect log-contains", expect_log_contains);
  t.add("expect no-log", expect_no_log);
  t.add("expect log-count", expect_log_count);
  t.add("expect url", expect_url);
  t.add("expect scene", expect_scene);
  t.add("expect timescale", expect_timescale);
  t.add("expect active", expect_active);
  t.add("expect pressable", expect_pressable);
  t.add("expect text", expect_text);
  t.add("expect field", expect_field);
  t.add("dump", dump);
}

}  // namespace app::qa
