#pragma once
// The "now" of the daily reward. Game code never reads the system clock itself: it asks
// the world for a RealClock service. Without one installed it falls back to a plain
// RealClock, which reads the device's local time; tests install a SettableClock with
// world.set_service<game::RealClock>(...) and move it by hand.
//
// A stored moment ("claimTime") has one fixed text form:
//   "YYYY-MM-DD HH:MM:SS +HHMM"   e.g. "2026-12-22 21:06:11 +0100"
// local date and time, then the offset from UTC. The time of day is the second
// blank-separated word; the offset lets the countdown measure real elapsed time even
// when daylight saving starts or ends during the wait.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class World;
}

namespace game {

struct LocalMoment {
  int year = 1970, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0;
  int utc_offset_minutes = 0;

  // Seconds since 1970-01-01 00:00:00 UTC.
  std::int64_t utc_seconds() const;
  // The same offset, `seconds` later (or earlier).
  LocalMoment plus_seconds(std::int64_t seconds) const;
};

// "YYYY-MM-DD HH:MM:SS +HHMM".
std::string format_moment(const LocalMoment& m);
// The moment of a stored text, or nothing when it is not exactly that form with
// values in range.
std::optional<LocalMoment> parse_moment(std::string_view text);

class RealClock {
 public:
  virtual ~RealClock() = default;
  // The device's local time.
  virtual LocalMoment now() const;
};

// A clock that only moves when told to.
class SettableClock final : public RealClock {
 public:
  explicit SettableClock(LocalMoment start = {}) : now_(start) {}
  LocalMoment now() const override { return now_; }
  void set(const LocalMoment& m) { now_ = m; }
  void advance(std::int64_t seconds) { now_ = now_.plus_seconds(seconds); }

 private:
  LocalMoment now_;
};

// The world's clock service, or the device clock when none is installed.
const RealClock& reward_clock(engine::World& w);

}  // namespace game
