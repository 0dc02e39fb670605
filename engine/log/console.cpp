/*
 * Takes log lines, keeps the latest in a bounded list for queries, and can copy them to stderr and
 * a file. One mutex guards the lines, the switches and the file. Queries see only the lines still
 * kept, while the running total also counts those pushed out.
 */
#include "engine/log/console.h"

#include <algorithm>
#include <iostream>

namespace engine {

// At least one line: with a capacity of 0, write would pop from an empty list.
Console::Console(std::size_t capacity) : capacity_(std::max<std::size_t>(capacity, 1)) {}

void Console::write(LogLevel level, std::string_view text) {
  std::lock_guard lock(mutex_);
  // While output is off a line is dropped entirely, neither kept nor counted.
  if (!enabled_) return;
  if (ring_.size() == capacity_) ring_.pop_front();
  ring_.push_back({level, std::string(text)});
  ++total_;
  const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
  if (echo_) std::cerr << prefix << text << '\n';
  // Flushed line by line, so the last messages are in the file if the program crashes.
  if (file_.is_open()) file_ << prefix << text << '\n' << std::flush;
}

std::vector<LogLine> Console::lines() const {
  std::lock_guard lock(mutex_);
  return {ring_.begin(), ring_.end()};
}

std::vector<std::string> Console::texts() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> out;
  out.reserve(ring_.size());
  for (const auto& l : ring_) out.push_back(l.text);
  return out;
}

// count_line takes the lock, so this must not hold it.
bool Console::contains_line(std::string_view exact) const { return count_line(exact) > 0; }

bool Console::contains_text(std::string_view part) const {
  std::lock_guard lock(mutex_);
  return std::any_of(ring_.begin(), ring_.end(),
                     [&](const LogLine& l) { return l.text.find(part) != std::string::npos; });
}

std::size_t Console::count_line(std::string_view exact) const {
  std::lock_guard lock(mutex_);
  return static_cast<std::size_t>(
      std::count_if(ring_.begin(), ring_.end(), [&](const LogLine& l) { return l.text == exact; }));
}

std::size_t Console::total_written() const {
  std::lock_guard lock(mutex_);
  return total_;
}

void Console::clear() {
  std::lock_guard lock(mutex_);
  // total_ is left alone and keeps counting across clears.
  ring_.clear();
}

void Console::set_echo_to_stderr(bool on) {
  std::lock_guard lock(mutex_);
  echo_ = on;
}

void Console::set_output_enabled(bool on) {
  std::lock_guard lock(mutex_);
  enabled_ = on;
}

bool Console::output_enabled() const {
  std::lock_guard lock(mutex_);
  return enabled_;
}

bool Console::open_file(const std::string& path) {
  std::lock_guard lock(mutex_);
  // The old file is closed first, so a failed open leaves no file log. An empty path just closes
  // it.
  if (file_.is_open()) file_.close();
  if (path.empty()) return true;
  file_.open(path, std::ios::app);
  return file_.is_open();
}

Console& console() {
  static Console instance;
  return instance;
}

}  // namespace engine
