#pragma once
// What a QA command sees while it runs, and the table of commands by name.
#include <functional>
#include <map>
#include <ostream>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/qa/parser.h"
#include "app/session.h"

namespace app::qa {

// A failed check: the message says what was found, or why the command could not run.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class Outcome {
  Done,    // an action that worked: prints nothing
  Passed,  // a check that held: prints "ok"
};

struct Context {
  Session& session;
  std::ostream& out;  // where dumps go

  // The running game; a Failure when the script has not booted it yet.
  engine::World& world() const;
};

using Args = std::span<const Token>;
using Handler = std::function<Outcome(Context&, Args)>;

// Commands are named by one word ("boot") or two ("expect scene"); the two-word name
// wins, so a family can have both a general and a special handler.
class CommandTable {
 public:
  void add(std::string name, Handler h) { handlers_[std::move(name)] = std::move(h); }
  // The handler for a line and how many of its words name the command.
  const Handler* find(const std::vector<Token>& words, std::size_t& name_words) const;
  // The second words of the two-word commands that start with `first_word`, for messages.
  std::string family_of(const std::string& first_word) const;

 private:
  std::map<std::string, Handler, std::less<>> handlers_;
};

// Every command of the QA language.
const CommandTable& standard_commands();

// One family each; standard_commands() calls them in turn.
void add_setup_commands(CommandTable& t);   // prefs set, network, memory, boot, restart, load, frames, wait, clock
void add_action_commands(CommandTable& t);  // call, press, slider, set, move, app
void add_expectations(CommandTable& t);     // expect ..., dump ...
void add_jam_commands(CommandTable& t);     // jam bot (jam_commands.cpp)
void add_touch_commands(CommandTable& t);   // touch, drag, release, swipe, expect exists (touch_commands.cpp)

// Small helpers the families share.
void expect_count(Args a, std::size_t n, std::string_view usage);
void expect_count(Args a, std::size_t lo, std::size_t hi, std::string_view usage);

}  // namespace app::qa
