/*
 * Checks how script text becomes numbered lines of words. parse_line splits one line, marks the
 * quoted words and keeps the command text for reports; parse_script does this for a whole text and
 * drops lines with nothing to run. A broken line is not lost: it comes back with an error set.
 */
#include <gtest/gtest.h>

#include "app/qa/parser.h"

using app::qa::parse_line;
using app::qa::parse_script;

namespace {

// Puts quotes back around quoted words, so an empty "" still shows up as a word. Inner quotes are
// not escaped again.
std::string joined(const app::qa::Line& l) {
  std::string out;
  for (auto& w : l.words) out += (out.empty() ? "" : "|") + (w.quoted ? "\"" + w.text + "\"" : w.text);
  return out;
}

TEST(QaParser, SplitsWordsQuotesAndComments) {
  struct Case {
    const char* line;
    const char* words;    // words joined by |, quoted ones in quotes
    const char* command;  // what the report shows
  } cases[] = {
      {"boot", "boot", "boot"},
      {"  frames\t10  ", "frames|10", "frames\t10"},
      {"expect log \"Pro : 0.9\"", "expect|log|\"Pro : 0.9\"", "expect log \"Pro : 0.9\""},
      {"expect text A \"\"", "expect|text|A|\"\"", "expect text A \"\""},
      {"wait 1 # half a bar", "wait|1", "wait 1"},
      {"expect log \"# not a comment\" # but this is", "expect|log|\"# not a comment\"",
       "expect log \"# not a comment\""},
      {"prefs set k text \"say \\\"hi\\\" \\\\ back\"", "prefs|set|k|text|\"say \"hi\" \\ back\"", nullptr},
      {"frames 10#no space", "frames|10", "frames 10"},
      {"# only a comment", "", ""},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    auto line = parse_line(c.line, 3);
    EXPECT_EQ(line.error, "");
    EXPECT_EQ(line.number, 3);
    EXPECT_EQ(joined(line), c.words);
    // A null command means the case checks the words only.
    if (c.command) {
      EXPECT_EQ(line.command, c.command);
    }
  }
}

// The three cases are a quote left open, one opening inside a word, and text straight after a
// closing quote. The command keeps the whole line for the report.
TEST(QaParser, RefusesBrokenQuotes) {
  for (const char* bad : {"expect log \"never closed", "expect text A\"b\"", "expect log \"a\"b"}) {
    SCOPED_TRACE(bad);
    auto line = parse_line(bad, 1);
    EXPECT_NE(line.error, "");
    EXPECT_TRUE(line.words.empty());
    EXPECT_EQ(line.command, bad);
  }
}

// Dropped lines still count: boot is number 2 and frames, after two blank lines, is number 5.
TEST(QaParser, KeepsFileLineNumbersAndDropsBlankLines) {
  auto lines = parse_script("# set-up\nboot\n\n   \nframes 3\r\nexpect log \"x\n");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].number, 2);
  EXPECT_EQ(lines[1].number, 5);
  EXPECT_EQ(joined(lines[1]), "frames|3");  // Windows line ends are fine
  EXPECT_EQ(lines[2].number, 6);
  EXPECT_NE(lines[2].error, "");
}

}  // namespace
