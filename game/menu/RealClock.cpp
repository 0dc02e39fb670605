/*
 * Does the calendar arithmetic behind the daily reward's moments. A LocalMoment becomes UTC
 * seconds through a day count, and plus_seconds() turns a shifted count back into a date with the
 * same offset. format_moment() and parse_moment() convert to and from the stored text, and
 * reward_clock() decides which clock supplies the present moment.
 */
#include "game/menu/RealClock.h"

#include <charconv>
#include <cstdio>
#include <ctime>

#include "engine/core/world.h"

namespace game {
namespace {

// Days since 1970-01-01 of a proleptic Gregorian date, and back.
std::int64_t days_from_civil(std::int64_t y, int m, int d) {
  // Years are counted from March, which puts the leap day at the very end; January and February
  // therefore belong to the year before.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  // Day of the March-based year, from 0. For 1 May, (153 * 2 + 2) / 5 is 61, the 31 days of March
  // plus the 30 of April.
  const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 400 Gregorian years have 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01,
  // so the latter yields 0.
  return era * 146097 + doe - 719468;
}

void civil_from_days(std::int64_t z, int& y, int& m, int& d) {
  z += 719468;
  // Division truncates towards zero, so negative values are shifted first to round down. Otherwise
  // doe could be negative.
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  // Takes the leap days out before dividing by 365, so the last day of a leap year is not counted
  // into the next.
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  // mp counts months from March: 0 is March, 9 is December, 10 is January. The year goes up by one
  // again for January and February.
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

// `m` must be 1 to 12, as it indexes the table.
int days_in_month(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  return m == 2 && leap ? 29 : kDays[m - 1];
}

// Exactly `width` decimal digits at `pos`.
bool digits(std::string_view s, std::size_t pos, std::size_t width, int& out) {
  if (pos + width > s.size()) return false;
  for (std::size_t i = pos; i < pos + width; ++i)
    if (s[i] < '0' || s[i] > '9') return false;
  // The result needs no check: the loop has let only digits through, and the widths used here, 2
  // and 4, fit an int.
  std::from_chars(s.data() + pos, s.data() + pos + width, out);
  return true;
}

}  // namespace

std::int64_t LocalMoment::utc_seconds() const {
  const std::int64_t local = days_from_civil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
  // Local time runs ahead of UTC by the offset: 21:06:11 at +0100 is 20:06:11 UTC.
  return local - static_cast<std::int64_t>(utc_offset_minutes) * 60;
}

LocalMoment LocalMoment::plus_seconds(std::int64_t seconds) const {
  std::int64_t local = utc_seconds() + seconds + static_cast<std::int64_t>(utc_offset_minutes) * 60;
  // Rounds down so that `rest` stays within 0 to 86399. For local = -1, days is -1 and rest 86399,
  // which is 23:59:59 on the day before.
  std::int64_t days = local >= 0 ? local / 86400 : (local - 86399) / 86400;
  const std::int64_t rest = local - days * 86400;
  LocalMoment m = *this;
  civil_from_days(days, m.year, m.month, m.day);
  m.hour = static_cast<int>(rest / 3600);
  m.minute = static_cast<int>(rest % 3600 / 60);
  m.second = static_cast<int>(rest % 60);
  return m;
}

std::string format_moment(const LocalMoment& m) {
  // The sign is printed separately, so -90 minutes comes out as "-0130".
  const int off = m.utc_offset_minutes < 0 ? -m.utc_offset_minutes : m.utc_offset_minutes;
  char buf[48];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d %c%02d%02d", m.year, m.month, m.day, m.hour,
                m.minute, m.second, m.utc_offset_minutes < 0 ? '-' : '+', off / 60 % 100, off % 60);
  return buf;
}

std::optional<LocalMoment> parse_moment(std::string_view s) {
  // 0123456789012345678901234
  // YYYY-MM-DD HH:MM:SS +HHMM
  if (s.size() != 25 || s[4] != '-' || s[7] != '-' || s[10] != ' ' || s[13] != ':' || s[16] != ':' ||
      s[19] != ' ' || (s[20] != '+' && s[20] != '-'))
    return std::nullopt;
  LocalMoment m;
  int oh = 0, om = 0;
  if (!digits(s, 0, 4, m.year) || !digits(s, 5, 2, m.month) || !digits(s, 8, 2, m.day) ||
      !digits(s, 11, 2, m.hour) || !digits(s, 14, 2, m.minute) || !digits(s, 17, 2, m.second) ||
      !digits(s, 21, 2, oh) || !digits(s, 23, 2, om))
    return std::nullopt;
  // The month is checked before days_in_month() uses it as an index. Times need no lower bound,
  // since digits() accepts no minus sign.
  if (m.month < 1 || m.month > 12 || m.day < 1 || m.day > days_in_month(m.year, m.month) || m.hour > 23 ||
      m.minute > 59 || m.second > 59 || oh > 14 || om > 59)
    return std::nullopt;
  m.utc_offset_minutes = (s[20] == '-' ? -1 : 1) * (oh * 60 + om);
  return m;
}

LocalMoment RealClock::now() const {
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  LocalMoment m;
  // tm_year counts from 1900 and tm_mon from 0; tm_gmtoff below is in seconds east of UTC.
  m.year = local.tm_year + 1900;
  m.month = local.tm_mon + 1;
  m.day = local.tm_mday;
  m.hour = local.tm_hour;
  m.minute = local.tm_min;
  m.second = local.tm_sec > 59 ? 59 : local.tm_sec;  // a leap second reads as :59
  m.utc_offset_minutes = static_cast<int>(local.tm_gmtoff / 60);
  return m;
}

const RealClock& reward_clock(engine::World& w) {
  // Static, so the returned reference stays valid after the call.
  static const RealClock device_clock;
  if (const RealClock* c = w.service<RealClock>()) return *c;
  return device_clock;
}

}  // namespace game
