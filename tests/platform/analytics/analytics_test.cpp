// The simulated analytics SDK: the dependency check's timing, result and thread, and
// the event log in memory and on disk.
#include "platform/analytics/analytics.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <atomic>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "support/test_world.h"

namespace {

using platform::Analytics;
using platform::DependencyStatus;

constexpr double kFrame = 1.0 / 60.0;

// What one check reported, filled in on the SDK thread. calls is atomic and is raised last, so
// once a test sees it at 1 the plain fields are complete. A time of -1 means no answer yet.
struct Answer {
  std::atomic<int> calls{0};
  DependencyStatus status = DependencyStatus::Available;
  std::thread::id thread;
  double at = -1;
};

// The handler holds references to a and w, so both must stay in place until the answer has come or
// the SDK is gone.
void ask(Analytics& sdk, engine::World& w, Answer& a) {
  sdk.check_and_fix_dependencies([&a, &w](DependencyStatus s) {
    a.status = s;
    a.thread = std::this_thread::get_id();
    a.at = w.time().unscaled_time();
    ++a.calls;
  });
}

TEST(Analytics, CheckAnswersAfterItsLatencyOnTheSdkThreadDuringTheFrame) {
  struct Case {
    double latency;
    DependencyStatus result;
    int frames_before;  // frames that pass without an answer
  };
  // The answer comes one frame after frames_before: 0.3 s is 18 frames, so 17 pass in silence, and
  // 0.5 s is 30, so 29 do. Zero latency still waits for the first frame instead of answering
  // inside the call.
  for (Case c : {Case{0.3, DependencyStatus::Available, 17}, Case{0.5, DependencyStatus::UnavailableOther, 29},
                 Case{0, DependencyStatus::UnavailableMissing, 0}}) {
    SCOPED_TRACE(c.latency);
    testing_support::TestWorld tw;
    Analytics sdk(tw.world());
    sdk.check_latency = c.latency;
    sdk.check_result = c.result;
    Answer a;
    ask(sdk, tw.world(), a);
    tw.frames(c.frames_before);
    EXPECT_EQ(a.calls, 0);
    tw.frames(1);  // the answer comes within this frame: frame() waits for it
    ASSERT_EQ(a.calls, 1);
    EXPECT_EQ(a.status, c.result);
    EXPECT_NE(a.thread, std::this_thread::get_id());
    // The handler already sees the time of the frame that answers: 18/60 s for a latency of 0.3 s.
    EXPECT_NEAR(a.at, (c.frames_before + 1) * kFrame, 1e-9);
    tw.frames(60);
    EXPECT_EQ(a.calls, 1);
  }
}

TEST(Analytics, ResultIsTheOneSetWhenAskedAndComesWhilePaused) {
  testing_support::TestWorld tw;
  Analytics sdk(tw.world());
  Answer first, second;
  ask(sdk, tw.world(), first);
  sdk.check_result = DependencyStatus::UnavailablePermission;  // for the next check only
  ask(sdk, tw.world(), second);
  tw->set_app_paused(true);  // SDK threads keep going in the background
  // check_latency is left at its default, so that must be no longer than these 0.3 s for both
  // answers to be in.
  tw.run_for(0.3);
  EXPECT_EQ(first.calls, 1);
  EXPECT_EQ(first.status, DependencyStatus::Available);
  EXPECT_EQ(second.calls, 1);
  EXPECT_EQ(second.status, DependencyStatus::UnavailablePermission);
}

TEST(Analytics, SdkDroppedBeforeItsWorldAnswersNothing) {
  testing_support::TestWorld tw;
  Answer a;
  {
    Analytics sdk(tw.world());
    ask(sdk, tw.world(), a);
  }
  // The world runs on well past the time of the pending check. a sits outside the block, so a late
  // answer would still have a live object to be counted in.
  tw.run_for(1);
  EXPECT_EQ(a.calls, 0);
}

TEST(Analytics, StatusNames) {
  EXPECT_STREQ(platform::to_string(DependencyStatus::Available), "Available");
  EXPECT_STREQ(platform::to_string(DependencyStatus::UnavailableUpdaterequired), "UnavailableUpdaterequired");
  EXPECT_STREQ(platform::to_string(DependencyStatus::UnavailableOther), "UnavailableOther");
  // 42 is not a listed status; to_string() must give a usable name for such a value too.
  EXPECT_STREQ(platform::to_string(static_cast<DependencyStatus>(42)), "UnavailableOther");
}

class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "stuntworks-analytics-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and pattern
    // is the real path only after the call.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path = pattern;
  }
  ~TempDir() {
    // The overload with an error code reports a failed removal without throwing, since an
    // exception leaving a destructor would end the program.
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::filesystem::path path;
};

// Binary mode leaves line endings as written, so a stray carriage return would stay in the line. A
// file that cannot be opened gives an empty list.
std::vector<std::string> read_lines(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::vector<std::string> out;
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

TEST(Analytics, EventFileHoldsOneValidJsonLinePerEventAppended) {
  TempDir dir;
  auto file = dir.path / "events.jsonl";
  // The temporary stream closes at the end of this statement, so the line is on disk before the
  // SDK opens the file. It must still come first afterwards, which shows that events are appended.
  std::ofstream(file) << "{\"event\":\"from_last_run\",\"t\":1}\n";
  testing_support::TestWorld tw;
  Analytics sdk(tw.world());
  sdk.set_event_file(file);
  struct Case {
    std::string name;
    std::string read_back;  // what a JSON reader makes of the line's name
  };
  // The nul case gives its length, 3 + 1 + 4 + 1 = 9, because a plain literal would end at the
  // nul. Each invalid byte becomes its own replacement character: two for FF C3, three for the
  // three-byte surrogate.
  const std::vector<Case> cases = {
      {"level_complete", "level_complete"},
      {"say \"hi\"\\", "say \"hi\"\\"},
      {"two\nlines\r\t", "two\nlines\r\t"},
      {std::string("nul\0bell\x07", 9), std::string("nul\0bell\x07", 9)},
      {"caf\xC3\xA9 \xF0\x9F\x9A\x97", "caf\xC3\xA9 \xF0\x9F\x9A\x97"},
      {"bad\xFF\xC3", "bad\xEF\xBF\xBD\xEF\xBF\xBD"},  // not UTF-8: replacement characters
      {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // a lone surrogate is not UTF-8 either
      {"", ""},
  };
  std::vector<double> times;
  for (auto& c : cases) {
    // A frame before each event gives every line its own time, so a time written to the wrong line
    // would be noticed.
    tw.frames(1);
    times.push_back(tw->time().unscaled_time());
    sdk.log_event(c.name);
  }
  auto lines = read_lines(file);  // flushed per line: readable while the SDK is open
  // One line more than the cases, for the one written beforehand. A newline left unescaped in a
  // name would split its line and raise this count.
  ASSERT_EQ(lines.size(), cases.size() + 1);
  EXPECT_EQ(lines[0], "{\"event\":\"from_last_run\",\"t\":1}");
  EXPECT_EQ(lines[1], "{\"event\":\"level_complete\",\"t\":0.016666666666666666}");
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    auto j = nlohmann::json::parse(lines[i + 1]);
    EXPECT_EQ(j.at("event").get<std::string>(), cases[i].read_back);
    EXPECT_EQ(j.at("t").get<double>(), times[i]);  // the shortest form reads back exactly
  }
  auto events = sdk.events();
  ASSERT_EQ(events.size(), cases.size());
  EXPECT_EQ(events[3].name, cases[3].name);  // memory keeps the name as given
  EXPECT_EQ(sdk.count("level_complete"), 1u);
  EXPECT_EQ(sdk.count("nothing"), 0u);
}

TEST(Analytics, UnwritableFileIsReportedOnceAndEventsStayInMemory) {
  TempDir dir;
  // The first path lacks its parent folder and the second is itself a directory, so neither can be
  // opened as a file.
  std::vector<std::filesystem::path> files = {dir.path / "no-such-folder" / "events.jsonl", dir.path};
  if (std::filesystem::exists("/dev/full")) files.push_back("/dev/full");  // opens, then every write fails
  for (auto& f : files) {
    SCOPED_TRACE(f);
    testing_support::TestWorld tw;
    Analytics sdk(tw.world());
    sdk.set_event_file(f);
    for (int i = 0; i < 3; ++i) sdk.log_event("tap");
    EXPECT_EQ(sdk.count("tap"), 3u);
    std::size_t reports = 0;
    // Exactly one report is expected in each pass, so this relies on the lines of earlier passes
    // being gone from the console.
    for (auto& t : engine::console().texts()) reports += t.find("cannot write the event file") != std::string::npos;
    EXPECT_EQ(reports, 1u);
  }
}

TEST(Analytics, CollectionSwitch) {
  testing_support::TestWorld tw;
  Analytics sdk(tw.world());
  // Off until switched on, yet the tests above log events without touching it, so the switch does
  // not hold back log_event().
  EXPECT_FALSE(sdk.collection_enabled());
  sdk.set_collection_enabled(true);
  EXPECT_TRUE(sdk.collection_enabled());
}

}  // namespace
