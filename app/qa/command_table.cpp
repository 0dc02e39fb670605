/*
 * Builds the one table of QA commands and finds the handler for a script line. Each family adds
 * its handlers through its own add function, and standard_commands() runs these once, on first
 * use. find() then matches a line's leading words against the names, and the handler gets the
 * remaining words as arguments to check with expect_count(). Problems travel as a thrown Failure,
 * whether from a missing world or a wrong number of words.
 */
#include "app/qa/context.h"

namespace app::qa {

// The simulated SDKs' families (ads_commands.cpp, analytics_commands.cpp).
void add_ads_commands(CommandTable& t);        // ads fill / latency / watch / order / show-time / close, expect ad
void add_analytics_commands(CommandTable& t);  // analytics, expect event, expect no-event
void add_drive_commands(CommandTable& t);      // drive CONTROL VALUE, drive bot on|off (drive_commands.cpp)
void add_object_commands(CommandTable& t);     // activate, expect position / animator / fill (object_commands.cpp)

engine::World& Context::world() const {
  if (engine::World* w = session.world()) return *w;
  throw Failure("the game is not running: add boot first");
}

// Tries two words before one. On a miss it returns null and leaves name_words as it was, so read
// that only after a hit.
const Handler* CommandTable::find(const std::vector<Token>& words, std::size_t& name_words) const {
  if (words.empty() || words[0].quoted) return nullptr;
  if (words.size() > 1 && !words[1].quoted)
    if (auto it = handlers_.find(words[0].text + " " + words[1].text); it != handlers_.end()) {
      name_words = 2;
      return &it->second;
    }
  if (auto it = handlers_.find(words[0].text); it != handlers_.end()) {
    name_words = 1;
    return &it->second;
  }
  return nullptr;
}

// The map is sorted, so names sharing a prefix sit together. The space in the prefix keeps out
// longer first words: "ads " yields "close, fill, latency, order, show-time, watch".
std::string CommandTable::family_of(const std::string& first_word) const {
  std::string out;
  std::string prefix = first_word + " ";
  for (auto it = handlers_.lower_bound(prefix); it != handlers_.end() && it->first.starts_with(prefix); ++it)
    out += (out.empty() ? "" : ", ") + it->first.substr(prefix.size());
  return out;
}

const CommandTable& standard_commands() {
  static const CommandTable table = [] {
    CommandTable t;
    add_setup_commands(t);
    add_action_commands(t);
    add_expectations(t);
    add_ads_commands(t);
    add_analytics_commands(t);
    add_drive_commands(t);
    add_object_commands(t);
    add_touch_commands(t);
    add_jam_commands(t);
    return t;
  }();
  return table;
}

void expect_count(Args a, std::size_t n, std::string_view usage) { expect_count(a, n, n, usage); }

// Both bounds are included.
void expect_count(Args a, std::size_t lo, std::size_t hi, std::string_view usage) {
  if (a.size() < lo || a.size() > hi) throw Failure("usage: " + std::string(usage));
}

}  // namespace app::qa
