#pragma once
// QA scripts: one command per line, words split at spaces, "quoted texts" keep their
// spaces (\" and \\ inside them), and # outside quotes starts a comment.
#include <string>
#include <string_view>
#include <vector>

namespace app::qa {

struct Token {
  std::string text;
  bool quoted = false;  // "5" is a text, 5 a number
};

struct Line {
  int number = 0;            // 1-based line in the file
  std::string command;       // the line as written, without comment and outer spaces
  std::vector<Token> words;  // empty for blank and comment lines
  std::string error;         // why the line could not be read; empty when fine
};

Line parse_line(std::string_view text, int number);
// Every line that holds a command (or a reading error), in file order.
std::vector<Line> parse_script(std::string_view text);

}  // namespace app::qa
