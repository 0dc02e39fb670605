// jam bot: the puzzle bot plays the loaded parking-jam level to its end.
#include "app/bot/jam_bot.h"
#include "app/qa/context.h"

namespace app::qa {

void add_jam_commands(CommandTable& t) {
  t.add("jam bot", [](Context& cx, Args a) {
    expect_count(a, 0, "jam bot");
    bot::JamBotResult r = bot::play_jam_level(cx.world(), [&](int n) { cx.session.frames(n); }, &cx.out);
    if (!r.won) throw Failure("the bot did not win: " + r.why);
    return Outcome::Passed;
  });
}

}  // namespace app::qa
