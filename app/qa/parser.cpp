/*
 * Turns script text into Line records: parse_script cuts the text at newlines and numbers the
 * pieces, and parse_line splits one piece into tokens in a single left-to-right scan. Reading
 * errors are stored in the Line instead of thrown, so one bad line does not keep the later ones
 * from being parsed.
 */
#include "app/qa/parser.h"

namespace app::qa {
namespace {

// '\r' counts as a space, so a script with CRLF line ends parses like one with LF.
bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view trim(std::string_view s) {
  while (!s.empty() && is_space(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_space(s.back())) s.remove_suffix(1);
  return s;
}

}  // namespace

Line parse_line(std::string_view text, int number) {
  Line line;
  line.number = number;
  std::size_t i = 0;
  std::size_t end = text.size();  // where the command ends (a comment or the line's end)
  while (i < text.size()) {
    char c = text[i];
    if (is_space(c)) {
      ++i;
      continue;
    }
    if (c == '#') {
      end = i;
      break;
    }
    Token tok;
    if (c == '"') {
      tok.quoted = true;
      ++i;
      bool closed = false;
      while (i < text.size()) {
        char q = text[i++];
        if (q == '"') {
          closed = true;
          break;
        }
        if (q == '\\' && i < text.size() && (text[i] == '"' || text[i] == '\\')) q = text[i++];
        tok.text += q;
      }
      if (!closed) {
        line.error = "a quoted text is not closed";
        break;
      }
      // "a"b is almost surely a typo; refuse it rather than guess the words.
      if (i < text.size() && !is_space(text[i]) && text[i] != '#') {
        line.error = "a quoted text must be followed by a space";
        break;
      }
    } else {
      while (i < text.size() && !is_space(text[i]) && text[i] != '#') {
        if (text[i] == '"') {
          line.error = "a quote in the middle of a word";
          break;
        }
        tok.text += text[i++];
      }
      if (!line.error.empty()) break;
    }
    line.words.push_back(std::move(tok));
  }
  line.command = std::string(trim(text.substr(0, end)));
  // Words may have been stored before the error turned up; clearing them leaves a Line with words
  // or an error, not both.
  if (!line.error.empty()) line.words.clear();
  return line;
}

std::vector<Line> parse_script(std::string_view text) {
  std::vector<Line> out;
  int number = 0;
  while (!text.empty() || number == 0) {
    ++number;
    std::size_t nl = text.find('\n');
    std::string_view raw = text.substr(0, nl);
    text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
    Line line = parse_line(raw, number);
    if (!line.words.empty() || !line.error.empty()) out.push_back(std::move(line));
    if (nl == std::string_view::npos) break;
  }
  return out;
}

}  // namespace app::qa
