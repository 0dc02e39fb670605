// The table of piece kinds: one entry for every kind, each with its builder, and the
// level format's README naming every kind with its fields.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "content/build_list.h"
#include "content/levels/piece_kinds.h"

namespace {

using content::levels::PieceKind;
using content::levels::PieceKindInfo;

TEST(PieceKinds, EveryKindHasOneEntryWithItsBuilderAndAName) {
  std::set<int> kinds;
  std::set<std::string> names;
  for (const PieceKindInfo& k : content::levels::piece_kinds()) {
    SCOPED_TRACE(k.name);
    EXPECT_TRUE(kinds.insert(static_cast<int>(k.kind)).second) << "a second entry";
    EXPECT_TRUE(names.insert(k.name).second) << "a name used twice";
    EXPECT_NE(k.build, nullptr);
    EXPECT_EQ(&content::levels::piece_kind_info(k.kind), &k);
  }
  for (int i = 0; i <= static_cast<int>(PieceKind::Intro); ++i) EXPECT_TRUE(kinds.count(i)) << "kind " << i;
  EXPECT_EQ(content::levels::piece_kind_from("intro"), std::nullopt) << "the intro is no piece of the list";
}

// The README's table has a row "| `kind` | fields | what it is |" for each kind.
TEST(PieceKinds, TheFormatReadmeListsEveryKindWithItsFields) {
  std::ifstream in(std::string(content::data_dir()) + "/levels/README.md");
  ASSERT_TRUE(in) << content::data_dir();
  std::stringstream text;
  text << in.rdbuf();
  for (const PieceKindInfo& k : content::levels::piece_kinds()) {
    if (k.kind == PieceKind::Intro) continue;
    SCOPED_TRACE(k.name);
    std::string row;
    std::istringstream lines(text.str());
    for (std::string line; std::getline(lines, line);)
      if (line.rfind("| `" + std::string(k.name) + "` |", 0) == 0) row = line;
    ASSERT_FALSE(row.empty()) << "no row for the kind";
    for (const char* f : k.fields) EXPECT_NE(row.find("`" + std::string(f) + "`"), std::string::npos) << f;
  }
}

}  // namespace
