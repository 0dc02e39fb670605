/*
 * Runs parsed script lines in order against a Session and prints their results. run_lines looks up
 * a line's handler, passes it the remaining words, and turns its outcome or exception into a
 * printed line through report, which also keeps the counts. run_script_files does this for whole
 * files, with a session per script, and folds the failures into an exit code.
 */
#include "app/qa/runner.h"

#include <stdlib.h>

#include <exception>
#include <fstream>
#include <sstream>
#include <system_error>

#include "app/qa/context.h"
#include "app/temp_dir.h"

namespace app::qa {
namespace {

void report(std::ostream& out, bool ok, const Line& line, const std::string& message, Summary& s) {
  ++s.checks;
  if (ok) {
    out << "ok " << line.number << ": " << line.command << std::endl;
    return;
  }
  ++s.failed;
  out << "FAIL " << line.number << ": " << line.command << ": " << message << std::endl;
}

std::string unknown_command(const Line& line, const CommandTable& table) {
  const std::string& first = line.words[0].text;
  std::string family = line.words[0].quoted ? std::string() : table.family_of(first);
  if (!family.empty()) return "unknown command; " + first + " takes: " + family;
  return "unknown command " + first;
}

bool read_file(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  text = s.str();
  // An empty file sets failbit on s, not on in, so it counts as read, with empty text.
  return !in.bad();
}

}  // namespace

Summary run_lines(const std::vector<Line>& lines, Session& session, std::ostream& out) {
  const CommandTable& table = standard_commands();
  Context cx{session, out};
  Summary s;
  for (const Line& line : lines) {
    if (!line.error.empty()) {
      report(out, false, line, line.error, s);
      continue;
    }
    std::size_t name_words = 0;
    const Handler* h = table.find(line.words, name_words);
    if (!h) {
      report(out, false, line, unknown_command(line, table), s);
      continue;
    }
    Args args(line.words.data() + name_words, line.words.size() - name_words);
    try {
      // A handler that returns Done, such as a setup step, prints nothing and is not counted; one
      // that throws is counted as a failed check.
      if ((*h)(cx, args) == Outcome::Passed) report(out, true, line, {}, s);
    } catch (const Failure& f) {
      report(out, false, line, f.what(), s);
    } catch (const std::exception& e) {
      // Game code and the store may throw; a script reports it and goes on.
      report(out, false, line, std::string("error: ") + e.what(), s);
    } catch (...) {
      report(out, false, line, "error: unknown exception", s);
    }
  }
  return s;
}

RunSettings run_settings(const Options& options) {
  RunSettings r;
  if (options.data_dir_given) r.data_dir = options.data_dir;
  r.seed = options.seed;
  r.fps = options.fps;
  return r;
}

int run_script_files(const std::vector<std::string>& files, const RunSettings& settings, std::ostream& out) {
  bool any_failed = false;
  for (const std::string& file : files) {
    out << "# " << file << '\n';
    std::string text;
    if (!read_file(file, text)) {
      out << "FAIL 0: " << file << ": cannot read the script\n";
      any_failed = true;
      continue;
    }
    std::filesystem::path temp;
    Summary s;
    try {
      SessionOptions so;
      // temp is filled just when no data folder was given, so the cleanup below cannot remove a
      // folder the caller chose.
      so.data_dir = settings.data_dir.empty() ? (temp = make_temp_dir("stuntworks-qa")) : settings.data_dir;
      so.seed = settings.seed;
      so.fps = settings.fps;
      so.build_list = settings.build_list;
      so.register_types = settings.register_types;
      Session session(std::move(so));
      s = run_lines(parse_script(text), session, out);
    } catch (const std::exception& e) {
      out << "FAIL 0: " << file << ": " << e.what() << '\n';
      // An exception skips the assignment to s and leaves its zeros; raising failed to 1 gives "0
      // checks, 1 failed" and an exit code of 1.
      s.failed = std::max(s.failed, 1);
    }
    // The session ended with the try block, so it is gone before its folder is. The error_code
    // overload reports a failed removal without throwing.
    if (!temp.empty()) {
      std::error_code ec;
      std::filesystem::remove_all(temp, ec);
    }
    out << "# " << s.checks << " checks, " << s.failed << " failed\n";
    any_failed = any_failed || s.failed > 0;
  }
  out.flush();
  return any_failed ? 1 : 0;
}

}  // namespace app::qa
