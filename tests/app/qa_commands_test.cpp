// Each command family as a table: a script and the lines it must print, each given by
// its start ("ok 3", "FAIL 4: ...: what"). Actions that work print nothing.
#include <gtest/gtest.h>

#include "app_fixture.h"

namespace {

// The number in a wanted line is the script line it belongs to, counted from 1 and including the
// lines that print nothing.
struct Case {
  const char* script;
  std::vector<std::string> want;
};

// Runs the cases in order. A wrong line text is noted and the run goes on, but a wrong number of
// lines leaves this function, so the later cases of that table are not run.
void check(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    auto run = app_test::run_script(c.script);
    // Joined only for the failure messages, so that a mismatch shows the whole output of the
    // script.
    std::string all;
    for (auto& l : run.lines) all += l + "\n";
    // Must come before the loop: with fewer lines than wanted, run.lines[i] would read past the
    // end.
    ASSERT_EQ(run.lines.size(), c.want.size()) << all;
    // substr cuts the printed line to the wanted length. A line that is shorter than that comes
    // back whole and simply fails to match.
    for (std::size_t i = 0; i < c.want.size(); ++i)
      EXPECT_EQ(run.lines[i].substr(0, c.want[i].size()), c.want[i]) << all;
  }
}

TEST(QaCommands, SetUpAndTime) {
  check({
      {"prefs set a int -3\nprefs set b float 0.5\nprefs set c text \"x y\"\nboot\n"
       "expect prefs a == -3\nexpect prefs b == 0.5\nexpect prefs c == \"x y\"",
       {"ok 5", "ok 6", "ok 7"}},
      {"prefs set a long 3", {"FAIL 1: prefs set a long 3: the type must be int, float or text"}},
      {"prefs set a int 1.5", {"FAIL 1: prefs set a int 1.5: the value must be a whole number"}},
      {"prefs set a int", {"FAIL 1: prefs set a int: usage: prefs set KEY"}},
      {"network sometimes", {"FAIL 1: network sometimes: network must be none, carrier or wifi"}},
      {"memory -1", {"FAIL 1: memory -1: the memory size cannot be negative"}},
      {"boot\nboot", {"FAIL 2: boot: the game is already running"}},
      {"restart", {"FAIL 1: restart: the game is not running yet"}},
      {"frames 2", {"FAIL 1: frames 2: the game is not running: add boot first"}},
      {"boot\nframes -1\nframes x\nwait -2",
       {"FAIL 2: frames -1: the frame count must be", "FAIL 3: frames x:", "FAIL 4: wait -2: the time must be"}},
      {"boot\nexpect scene First\nload Second\nexpect scene Second\nload Third",
       {"ok 2", "ok 4", "FAIL 5: load Third: no scene \"Third\" in the build list (First, Second)"}},
  });
}

// The argument is checked against what the operation takes: none given, one of the wrong type and
// one too many each fail with their own message. Bump adds 1 and Add 4 adds 4, so a count that
// starts at 0 ends at 5. After the operation that throws, the count of 1 shows that the next call
// still ran.
TEST(QaCommands, CallsOperations) {
  // A bare component name works while it points to one live component. Twin has two, so the call
  // fails and names both paths, and a path in front picks one: only the pokes of B go up. The
  // Keeper case finds its component by tag and fails later, because level is not an operation.
  // Calls on an instance need a booted game, while the static Reset runs without one.
  check({
      {"boot\ncall Gadget.Bump\ncall Gadget.Add 4\nexpect field Gadget.count == 5", {"ok 4"}},
      {"boot\ncall Gadget.Rename \"two words\"\nexpect field Gadget.label == \"two words\"", {"ok 3"}},
      {"boot\ncall Gadget.Add", {"FAIL 2: call Gadget.Add: the operation needs a whole number"}},
      {"boot\ncall Gadget.Add x", {"FAIL 2: call Gadget.Add x: the operation needs a whole number, not \"x\""}},
      {"boot\ncall Gadget.Bump 3", {"FAIL 2: call Gadget.Bump 3: the operation takes no argument"}},
      {"boot\ncall Gadget.Fly", {"FAIL 2: call Gadget.Fly: Gadget has no operation \"Fly\" (operations: Bump, Add"}},
      {"boot\ncall Nothing.Fly", {"FAIL 2: call Nothing.Fly: no component type \"Nothing\""}},
      {"boot\ncall Gadget", {"FAIL 2: call Gadget: expected [PATH:]COMPONENT.NAME"}},
      // Game code that throws is a failed check; the script goes on.
      {"boot\ncall Gadget.Boom\ncall Gadget.Bump\nexpect field Gadget.count == 1",
       {"FAIL 2: call Gadget.Boom: Gadget.Boom threw: kaboom", "ok 4"}},
      // Static operations need no component and no boot.
      {"call Gadget.Reset", {}},
      {"boot\ncall Twin.Poke", {"FAIL 2: call Twin.Poke: Twin is ambiguous: 2 live components (Twins/A, Twins/B)"}},
      {"boot\ncall Twins/B:Twin.Poke\nexpect field Twins/B:Twin.pokes == 1\nexpect field Twins/A:Twin.pokes == 0",
       {"ok 3", "ok 4"}},
      {"boot\ncall tag:Player:Keeper.level", {"FAIL 2: call tag:Player:Keeper.level: Keeper has no operation"}},
      {"call Gadget.Bump", {"FAIL 1: call Gadget.Bump: the game is not booted yet"}},
  });
}

// Two outcomes are kept apart. A tap that a player could make without effect, on a locked or
// inactive button, prints a note starting with # and is no failure. A press on an object that has
// no button is a mistake in the script and fails. The button's scene switch needs the frame after
// the press before the scene is checked.
TEST(QaCommands, PlayerInput) {
  check({
      // A click runs the button's binding; the scene switch comes at the frame's end.
      {"boot\npress Canvas/Panel/Play\nframes 1\nexpect scene Second", {"ok 4"}},
      // A tap on a locked or hidden button does nothing, as on the phone; a note says why.
      {"boot\npress Canvas/Panel/Locked\nexpect scene First",
       {"# press \"Canvas/Panel/Locked\" did nothing: the button is not interactable", "ok 3"}},
      {"boot\npress Canvas/Hidden", {"# press \"Canvas/Hidden\" did nothing: its object is not active"}},
      {"boot\npress Canvas/Panel/Label", {"FAIL 2: press Canvas/Panel/Label: no button on \"Canvas/Panel/Label\""}},
      {"boot\nslider Canvas/Volume 0.25\nexpect prefs sound == 0.25\nexpect field Canvas/Volume:Slider.value == 0.25",
       {"ok 3", "ok 4"}},
      {"boot\nslider Canvas/Volume loud", {"FAIL 2: slider Canvas/Volume loud: the slider value must be a number"}},
      {"boot\nmove Mover 1 2 3\nmove Mover onto Goal\nmove Goal 0 0 x\nmove Goal onto Nowhere",
       {"FAIL 4: move Goal 0 0 x: Z must be a number", "FAIL 5: move Goal onto Nowhere: no object at \"Nowhere\""}},
      {"boot\napp pause\napp resume\nexpect field Gadget.pauses == 1\napp sleep",
       {"ok 4", "FAIL 5: app sleep: unknown command; app takes: pause, resume"}},
      {"boot\nshow Canvas/Hidden true\nexpect active Canvas/Hidden true\nshow Canvas/Hidden false\n"
       "expect active Canvas/Hidden false\nshow Canvas/Hidden maybe",
       {"ok 3", "ok 5", "FAIL 6: show Canvas/Hidden maybe: show takes true or false"}},
      // Headless there is no picture: a screenshot is skipped; a name that could leave
      // the folder never gets that far.
      {"boot\nscreenshot menu_1\nscreenshot ../x\nscreenshot", {"FAIL 3: screenshot ../x: a screenshot name is",
                                                               "FAIL 4: screenshot: usage: screenshot NAME"}},
      {"screenshot early", {"FAIL 1: screenshot early: the game is not running"}},
  });
}

// The text of the value is read according to the type of the field, and a value that does not fit
// is refused: 1.5 for a whole number, yes for a bool. A field that holds a reference, like panel,
// cannot be set from text. The checks read the fields back through expect, so both directions of
// the conversion are covered.
TEST(QaCommands, SetsFields) {
  // An enum goes in and out by name or by number: after Fast the field equals 1, and after 0 it
  // equals Slow. An unknown name fails and lists the values. The vector case passes with 6.00001
  // against 6, since parts of a vector are compared with a small tolerance. A static field can be
  // set before boot, but an instance field such as count cannot.
  check({
      {"boot\nset Gadget.speed 2.25\nset Gadget.count 9\nset Gadget.label hello\nset Gadget.flag true\n"
       "expect field Gadget.speed == 2.25\nexpect field Gadget.count == 9\nexpect field Gadget.label == \"hello\"\n"
       "expect field Gadget.flag == true",
       {"ok 6", "ok 7", "ok 8", "ok 9"}},
      {"boot\nset Gadget.mode Fast\nexpect field Gadget.mode == 1\nset Gadget.mode 0\nexpect field Gadget.mode == Slow",
       {"ok 3", "ok 5"}},
      {"boot\nset Gadget.mode Medium",
       {"FAIL 2: set Gadget.mode Medium: mode takes an enum name or number (Slow=0, Fast=1)"}},
      {"boot\nset Gadget.spot 4 5 6\nexpect field Gadget.spot == 4 5 6.00001", {"ok 3"}},
      {"boot\nset Gadget.count 1.5", {"FAIL 2: set Gadget.count 1.5: count takes a whole number"}},
      {"boot\nset Gadget.flag yes", {"FAIL 2: set Gadget.flag yes: flag takes a bool"}},
      {"boot\nset Gadget.panel Canvas", {"FAIL 2: set Gadget.panel Canvas: panel is not a plain field"}},
      {"boot\nset Gadget.nope 1", {"FAIL 2: set Gadget.nope 1: Gadget has no field \"nope\" (fields: speed, count"}},
      {"boot\nset Gadget.count", {"FAIL 2: set Gadget.count: usage: set"}},
      // Every behaviour has an enabled flag, registered or not.
      {"boot\nset Gadget.enabled false\nexpect field Gadget.enabled == false\nexpect field Keeper.enabled == true",
       {"ok 3", "ok 4"}},
      // Static fields work with no component alive, even before boot.
      {"set Gadget.isnextClick true\nexpect field Gadget.isnextClick == true", {"ok 2"}},
      {"set Gadget.count 3", {"FAIL 1: set Gadget.count 3: the game is not booted yet"}},
  });
}

// Decimal numbers are compared with a small tolerance: 1.5 equals 1.50005 but not 1.501, and a
// stored 0.1 equals 0.10004. Texts can be tested for being equal or different but have no order,
// so < fails on them. A single = is not an operator. When a comparison fails, the message gives
// the value found, and for an enum both its name and number.
TEST(QaCommands, Expectations) {
  // Quotes decide the type for preferences: the text "5" does not equal a bare 5, and the int 5
  // does not equal "5". A key that was not set passes as 0 or as an empty text, depending on what
  // it is compared with. An object that does not exist fails expect active even when false is
  // wanted, so a mistyped path cannot pass. The text of a label must match as a whole, so "Hello"
  // fails for "Hello world".
  check({
      {"boot\nexpect field Gadget.speed == 1.50005\nexpect field Gadget.speed == 1.501\nexpect field Gadget.speed < 2\n"
       "expect field Gadget.speed >= 2\nexpect field Gadget.label != \"start\"\nexpect field Gadget.mode == Fast",
       {"ok 2", "FAIL 3: expect field Gadget.speed == 1.501: found 1.5", "ok 4", "FAIL 5",
        "FAIL 6: expect field "
        "Gadget.label != \"start\": found \"start\"",
        "FAIL 7: expect field Gadget.mode == Fast: found Slow(0)"}},
      {"boot\nexpect field Gadget.label < \"z\"",
       {"FAIL 2: expect field Gadget.label < \"z\": texts compare only with"}},
      {"boot\nexpect field Gadget.panel == x", {"FAIL 2: expect field Gadget.panel == x: panel is not a plain field"}},
      {"boot\nexpect field Gadget.speed = 1", {"FAIL 2: expect field Gadget.speed = 1: expected one of =="}},
      {"prefs set n int 5\nprefs set f float 0.1\nprefs set t text \"5\"\n"
       "expect prefs n >= 5\nexpect prefs n < 5\nexpect prefs n != 4\nexpect prefs f == 0.10004\n"
       "expect prefs t == 5\nexpect prefs t == \"5\"\nexpect prefs n == \"5\"\nexpect prefs none <= 0\nexpect prefs "
       "none == \"\"",
       {"ok 4", "FAIL 5: expect prefs n < 5: found int 5", "ok 6", "ok 7",
        "FAIL 8: expect prefs t == 5: found text \"5\", "
        "not a number",
        "ok 9", "FAIL 10: expect prefs n == \"5\": found int 5, not a text", "ok 11", "ok 12"}},
      {"boot\nexpect scene Second\nexpect timescale 1\nexpect timescale 0.5",
       {"FAIL 2: expect scene Second: the scene is \"First\"", "ok 3",
        "FAIL 4: expect timescale 0.5: the time scale is 1"}},
      {"boot\nexpect active Canvas/Panel true\nexpect active Canvas/Hidden false\nexpect active Canvas/Hidden true\n"
       "expect active Canvas/Nope false\nexpect active Canvas maybe",
       {"ok 2", "ok 3", "FAIL 4: expect active Canvas/Hidden true: \"Canvas/Hidden\" is not active",
        "FAIL 5: expect active Canvas/Nope false: no object at \"Canvas/Nope\"",
        "FAIL 6: expect active Canvas maybe: the expected state must be true or false"}},
      {"boot\nexpect pressable Canvas/Panel/Play true\nexpect pressable Canvas/Panel/Locked false\n"
       "expect pressable Canvas/Panel/Locked true\nexpect pressable Canvas/Hidden true",
       {"ok 2", "ok 3", "FAIL 4: expect pressable Canvas/Panel/Locked true: the button is not interactable",
        "FAIL 5: expect pressable Canvas/Hidden true: it is not active"}},
      {"boot\nexpect text Canvas/Panel/Label \"Hello world\"\nexpect text Canvas/Panel/Label \"Hello\"\n"
       "expect text Canvas \"x\"",
       {"ok 2", "FAIL 3: expect text Canvas/Panel/Label \"Hello\": the text is \"Hello world\"",
        "FAIL 4: expect text Canvas \"x\": no text widget on \"Canvas\""}},
  });
}

TEST(QaCommands, LogChecksAndDumps) {
  check({
      {"boot\ncall Gadget.Say\nexpect log \"Gadget says start\"\nexpect log \"Gadget says\"\n"
       "expect log-contains \"says st\"\nexpect no-log \"says\"\nexpect no-log \"kaboom\"\ndump log",
       {"ok 3", "FAIL 4: expect log \"Gadget says\": no such line (1 lines; the last: \"Gadget says start\")", "ok 5",
        "FAIL 6: expect no-log \"says\": logged \"Gadget says start\"", "ok 7",
        "{\"level\":\"info\",\"text\":\"Gadget says start\"}"}},
      {"boot\ncall Gadget.Say\ncall Gadget.Say\nexpect log-count \"Gadget says start\" 2\n"
       "expect log-count \"Gadget says\" 0\nexpect log-count \"Gadget says start\" 1\n"
       "expect log-count \"x\" -1\nexpect log-count \"x\"",
       {"ok 4", "ok 5", "FAIL 6: expect log-count \"Gadget says start\" 1: logged 2 times",
        "FAIL 7: expect log-count \"x\" -1: the count cannot be negative",
        "FAIL 8: expect log-count \"x\": usage: expect log-count \"TEXT\" N"}},
      // The address opened last through the device, in this run of the program.
      {"boot\nexpect url \"https://a.example/\"\nset Gadget.label \"https://a.example/\"\ncall Gadget.Open\n"
       "set Gadget.label \"https://b.example/\"\ncall Gadget.Open\nexpect url \"https://b.example/\"\n"
       "expect url \"https://a.example/\"",
       {"FAIL 2: expect url \"https://a.example/\": no web address was opened", "ok 7",
        "FAIL 8: expect url \"https://a.example/\": the last address opened is \"https://b.example/\""}},
      // A restarted program starts with an empty console, as a new process does.
      {"boot\ncall Gadget.Say\nrestart\nexpect no-log \"Gadget says\"\nexpect log-contains \"x\"",
       {"ok 4", "FAIL 5: expect log-contains \"x\": no line contains it (the log is empty)"}},
      {"prefs set b int 2\nprefs set a text \"x\"\nprefs set c float 0.1\ndump prefs\ndump events\ndump ads\ndump "
       "nothing",
       {"{\"key\":\"a\",\"type\":\"text\",\"value\":\"x\"}", "{\"key\":\"b\",\"type\":\"int\",\"value\":2}",
        "{\"key\":\"c\",\"type\":\"float\",\"value\":0.1}",
        "FAIL 7: dump nothing: dump takes prefs, log, events or ads"}},
  });
}

// The command word must be written without quotes: "boot" in quotes is unknown even though boot is
// a command. A lone expect fails like an unknown check and lists what it takes. The driving and
// pointer commands fail before boot, each on its own line.
TEST(QaCommands, UnknownCommandsAndPointerBeforeBoot) {
  // The swipe towards "sideways" fails on its usage, with no word about the object Nowhere not
  // existing. Unlike expect active, expect exists accepts an object that is not there when false
  // is wanted, so ok 4 is right.
  check({
      {"fly away\n\"boot\"\nexpect\nexpect colour red",
       {"FAIL 1: fly away: unknown command fly", "FAIL 2: \"boot\": unknown command boot",
        "FAIL 3: expect: unknown command; expect takes:", "FAIL 4: expect colour red: unknown command; expect takes:"}},
      {"drive gas 1\ntouch 1 2\ndrag 3 4\nrelease\nswipe 1 2 3 4",
       {"FAIL 1: drive gas 1: the game is not running", "FAIL 2: touch 1 2: the game is not running",
        "FAIL 3: drag 3 4: the game is not running", "FAIL 4: release: the game is not running",
        "FAIL 5: swipe 1 2 3 4: the game is not running"}},
      {"boot\nswipe 1 2 3\nswipe Nowhere sideways\nexpect exists Nowhere false\nexpect exists Nowhere true",
       {"FAIL 2: swipe 1 2 3: usage: swipe X1 Y1 X2 Y2 | swipe TARGET up|down|left|right",
        "FAIL 3: swipe Nowhere sideways: usage:", "ok 4", "FAIL 5: expect exists Nowhere true: \"Nowhere\" does not exist"}},
  });
}

// The commands the garage's scripts brought: call with several arguments, activate,
// expect position / animator / fill, and children of a referenced object in a TARGET.
TEST(QaObjectCommands, CallWithSeveralArgumentsAndPositions) {
  // Place must get as many arguments as it takes, and each has to be a number; its effect is read
  // from the position of Canvas. The optional fourth number of expect position is the tolerance.
  // Goal matches 5 1 2, so asking for 5 1 2.5 is off by 0.5: that fails with the default and
  // passes with 0.6. A negative tolerance is refused.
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

// The target starts at the object that a field of Gadget refers to and goes down from there, by
// the child's name or by its index. Indexes start at 0, so panel/2 is the third child, the same
// Label that the name finds. The messages give the real scene path, such as Canvas/Panel, so it is
// clear which object the field led to.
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

// The object is switched on and off again, with a check after each step, so an activate that
// ignored its argument would fail one of them. Anything but true or false is refused.
TEST(QaObjectCommands, ActivateAndWidgetChecks) {
  // Canvas has neither an animator nor an image, so those two checks must fail with a reason and
  // not count as a wrong value.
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
