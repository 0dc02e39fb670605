#pragma once
// The console log: one line per message. Lines are kept in a ring that tests and
// QA scripts read, and are also written to stderr and to a log file when asked.
// Safe to call from any thread (the SDK stand-ins log from their own threads).
#include <cstddef>
#include <deque>
#include <fstream>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level = LogLevel::Info;
  std::string text;
};

class Console {
 public:
  explicit Console(std::size_t capacity = 20000);

  void log(std::string_view text) { write(LogLevel::Info, text); }
  void warning(std::string_view text) { write(LogLevel::Warning, text); }
  void error(std::string_view text) { write(LogLevel::Error, text); }
  void write(LogLevel level, std::string_view text);

  // Lines still in the ring, oldest first.
  std::vector<LogLine> lines() const;
  std::vector<std::string> texts() const;
  bool contains_line(std::string_view exact) const;
  bool contains_text(std::string_view part) const;
  std::size_t count_line(std::string_view exact) const;
  // Lines logged since the program started, including those dropped from the ring.
  std::size_t total_written() const;
  void clear();

  void set_echo_to_stderr(bool on);
  // The game's own switch for its log output (on from the start). While off, lines
  // are dropped: they reach neither the ring, nor stderr, nor the file.
  void set_output_enabled(bool on);
  bool output_enabled() const;
  // Appends every later line to this file; an empty path closes it.
  bool open_file(const std::string& path);

 private:
  mutable std::mutex mutex_;
  std::size_t capacity_;
  std::deque<LogLine> ring_;
  std::size_t total_ = 0;
  bool echo_ = false;
  bool enabled_ = true;
  std::ofstream file_;
};

// The process's console. Game code logs here; the app decides where lines go.
Console& console();

}  // namespace engine
