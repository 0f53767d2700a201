/*
 * Converts between fixed-width date text and DateTime, and reads the current local time.
 * ParseDateTime() checks the shape, then the digits, then the ranges, and answers nullopt as soon
 * as one of them fails. FormatDateTime() writes the same layout, and LocalNow() works in whole
 * seconds.
 */
#include "services/common/date_time.h"

#include <cstdio>
#include <ctime>

#include "platform/core/clock.h"

namespace {

// The digits at text[at, at + count) as a number; nullopt when any is not a digit.
std::optional<int> Digits(std::string_view text, size_t at, size_t count) {
  // No bounds are checked here, so the caller must compare the text length first, as
  // ParseDateTime() does.
  int value = 0;
  for (size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

std::optional<DateTime> ParseDateTime(std::string_view text) {
  using namespace std::chrono;
  // MM/dd/yyyy HH:mm:ss
  constexpr std::string_view kShape = "00/00/0000 00:00:00";
  if (text.size() != kShape.size()) return std::nullopt;
  // A '0' in kShape marks a digit place and is left to Digits(); the other characters must match
  // exactly.
  for (size_t i = 0; i < kShape.size(); ++i) {
    if (kShape[i] != '0' && text[i] != kShape[i]) return std::nullopt;
  }
  auto month = Digits(text, 0, 2), day = Digits(text, 3, 2), yearNumber = Digits(text, 6, 4);
  auto hour = Digits(text, 11, 2), minute = Digits(text, 14, 2), second = Digits(text, 17, 2);
  if (!month || !day || !yearNumber || !hour || !minute || !second) return std::nullopt;
  year_month_day date{year{*yearNumber}, std::chrono::month{static_cast<unsigned>(*month)},
                      std::chrono::day{static_cast<unsigned>(*day)}};
  // date.ok() takes account of month lengths and leap years: 02/29/2023 is refused and 02/29/2024
  // accepted. A second of 60 is refused too.
  if (!date.ok() || *hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
  return local_days{date} + hours{*hour} + minutes{*minute} + seconds{*second};
}

std::string FormatDateTime(DateTime dateTime) {
  using namespace std::chrono;
  // floor rounds toward the past even before 1970, where a truncating cast would give the
  // following midnight and a negative time of day.
  local_days dayStart = floor<days>(dateTime);
  year_month_day date{dayStart};
  hh_mm_ss time{dateTime - dayStart};
  char text[32];
  std::snprintf(text, sizeof text, "%02u/%02u/%04d %02d:%02d:%02d", static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()), static_cast<int>(date.year()),
                static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                static_cast<int>(time.seconds().count()));
  return text;
}

DateTime LocalNow() {
  using namespace std::chrono;
  std::time_t now = system_clock::to_time_t(rb::Clock::Now());
  std::tm local{};
  localtime_r(&now, &local);
  // tm counts years from 1900 and months from 0, so tm_year 124 with tm_mon 0 is January 2024.
  year_month_day date{year{local.tm_year + 1900}, month{static_cast<unsigned>(local.tm_mon + 1)},
                      day{static_cast<unsigned>(local.tm_mday)}};
  return local_days{date} + hours{local.tm_hour} + minutes{local.tm_min} + seconds{local.tm_sec};
}
