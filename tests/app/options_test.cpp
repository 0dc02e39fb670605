/*
 * Checks how the program picks its data folder and reads its command line. The folder rule takes
 * the two environment values as arguments, so the cases pass them by hand and leave the real
 * environment alone. Command lines go through a small helper that fills an Options and hands back
 * an optional exit code: empty means carry on, a number means stop with it.
 */
#include "app/options.h"

#include <gtest/gtest.h>

namespace {

using app::default_data_dir;

// Null stands for an unset variable, and an empty XDG value counts the same. With neither value
// the result is an empty path.
TEST(Options, DataFolderFollowsTheXdgRules) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* want;
  } cases[] = {
      {"/x/data", "/home/p", "/x/data/stuntworks"},
      {nullptr, "/home/p", "/home/p/.local/share/stuntworks"},
      {"", "/home/p", "/home/p/.local/share/stuntworks"},
      {"relative/data", "/home/p", "/home/p/.local/share/stuntworks"},  // relative XDG paths are ignored
      {nullptr, nullptr, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(default_data_dir(c.xdg, c.home).string(), c.want);
}

std::optional<int> parse(std::vector<const char*> args, app::Options& o) {
  // The parser takes its arguments as main gets them, so the program name must come first.
  args.insert(args.begin(), "stuntworks");
  return app::parse_options(static_cast<int>(args.size()), args.data(), o);
}

TEST(Options, ModesAndOptionsInAnyOrder) {
  app::Options o;
  EXPECT_EQ(parse({}, o), std::nullopt);
  EXPECT_EQ(o.mode, app::Mode::Play);
  EXPECT_EQ(o.seed, 1u);
  EXPECT_EQ(o.fps, 60);
  EXPECT_FALSE(o.data_dir_given);
  EXPECT_FALSE(o.verbose);

  app::Options r;
  EXPECT_EQ(parse({"--seed", "7", "run-script", "a.qa", "b.qa", "--fps", "30", "--data-dir", "/d", "--verbose"}, r),
            std::nullopt);
  EXPECT_EQ(r.mode, app::Mode::RunScript);
  EXPECT_EQ(r.scripts, (std::vector<std::string>{"a.qa", "b.qa"}));
  EXPECT_EQ(r.seed, 7u);
  EXPECT_EQ(r.fps, 30);
  EXPECT_TRUE(r.data_dir_given);
  EXPECT_EQ(r.data_dir, "/d");
  EXPECT_TRUE(r.verbose);

  app::Options d;
  EXPECT_EQ(parse({"demo"}, d), std::nullopt);
  EXPECT_EQ(d.mode, app::Mode::Demo);
}

TEST(Options, BadCommandLinesStopWithAnError) {
  for (std::vector<const char*> bad : std::vector<std::vector<const char*>>{
           {"--fps", "0"}, {"--fps", "x"}, {"--seed", "-1"}, {"run-script"}, {"fly"}, {"--colour"}}) {
    app::Options o;
    auto code = parse(bad, o);
    ASSERT_TRUE(code.has_value()) << bad[0];
    EXPECT_NE(*code, 0) << bad[0];
  }
  app::Options o;
  // A stop is not always an error: help ends with code 0.
  EXPECT_EQ(parse({"--help"}, o), std::optional<int>(0));
}

}  // namespace
