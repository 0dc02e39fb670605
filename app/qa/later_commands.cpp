// Commands of features that are not in this build yet. They are part of the language
// already, so a script that uses them reads as a clear failed check, not a typo.
#include "app/qa/context.h"

namespace app::qa {

void add_later_commands(CommandTable& t) {
  for (const char* name : {"touch", "drag", "release", "swipe"}) {
    std::string n = name;
    t.add(n, [n](Context&, Args) -> Outcome { throw Failure(n + " is not available yet in this build"); });
  }
}

}  // namespace app::qa
