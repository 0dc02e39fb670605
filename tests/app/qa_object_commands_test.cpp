// The commands the garage's scripts brought: call with several arguments, activate,
// expect position / animator / fill, and children of a referenced object in a TARGET.
#include <gtest/gtest.h>

#include "app_fixture.h"

namespace {

struct Case {
  const char* script;
  // The start of each output line, in order. A call or activate that succeeds adds no line.
  std::vector<std::string> want;
};

// Runs each script on its own and compares the line counts first, since the loop indexes both
// lists with the same i. A mismatch returns from check, so the remaining cases are skipped.
void check(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    auto run = app_test::run_script(c.script);
    std::string all;
    for (auto& l : run.lines) all += l + "\n";
    ASSERT_EQ(run.lines.size(), c.want.size()) << all;
    for (std::size_t i = 0; i < c.want.size(); ++i)
      EXPECT_EQ(run.lines[i].substr(0, c.want[i].size()), c.want[i]) << all;
  }
}

// Goal stands at 5 1 2. Asking for z 2.5 is off by 0.5, which fails under the default tolerance
// and passes with 0.6. The wanted text stops at "is at", so the printed coordinates are not
// compared.
TEST(QaObjectCommands, CallWithSeveralArgumentsAndPositions) {
  check({
      {"boot\ncall Gadget.Place 1 2.5 -3\nexpect position Canvas 1 2.5 -3", {"ok 3"}},
      {"boot\ncall Gadget.Place 1 2", {"FAIL 2: call Gadget.Place 1 2: Place takes 3 arguments, got 2"}},
      {"boot\ncall Gadget.Place 1 x 3", {"FAIL 2: call Gadget.Place 1 x 3: the operation needs a number, not \"x\""}},
      {"boot\nexpect position Goal 5 1 2\nexpect position Goal 5 1 2.5\nexpect position Goal 5 1 2.5 0.6",
       {"ok 2", "FAIL 3: expect position Goal 5 1 2.5: \"Goal\" is at", "ok 4"}},
      {"boot\nexpect position Goal 5 1", {"FAIL 2: expect position Goal 5 1: usage: expect position TARGET X Y Z"}},
      {"boot\nexpect position Goal 5 1 2 -1", {"FAIL 2: expect position Goal 5 1 2 -1: the tolerance must be"}},
  });
}

// After the slash a child is given by name or by index. items[0] leads to Play, which has no
// children, so even index 0 is out of range.
TEST(QaObjectCommands, ChildrenOfAReferencedObject) {
  check({
      {"boot\nexpect text Gadget.panel/Label \"Hello world\"\nexpect text Gadget.panel/2 \"Hello world\"",
       {"ok 2", "ok 3"}},
      {"boot\nexpect active Gadget.items[0]/0 true",
       {"FAIL 2: expect active Gadget.items[0]/0 true: \"Canvas/Panel/Play\" has 0 children; child 0 is out of range"}},
      {"boot\nexpect active Gadget.panel/Nope true",
       {"FAIL 2: expect active Gadget.panel/Nope true: \"Canvas/Panel\" has no child \"Nope\""}},
  });
}

// Canvas exists but has neither an animator nor an image, so the last two cases fail on the
// component, not on the target.
TEST(QaObjectCommands, ActivateAndWidgetChecks) {
  check({
      {"boot\nactivate Canvas/Hidden true\nexpect active Canvas/Hidden true\nactivate Canvas/Hidden false\n"
       "expect active Canvas/Hidden false",
       {"ok 3", "ok 5"}},
      {"boot\nactivate Canvas/Hidden maybe", {"FAIL 2: activate Canvas/Hidden maybe:"}},
      {"boot\nexpect animator Canvas front true", {"FAIL 2: expect animator Canvas front true: no animator on \"Canvas\""}},
      {"boot\nexpect fill Canvas 1", {"FAIL 2: expect fill Canvas 1: no image on \"Canvas\""}},
  });
}

}  // namespace
