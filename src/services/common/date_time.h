// Calendar date and time on the local wall clock, without a zone, as the save records
// keep it ("MM/dd/yyyy HH:mm:ss", e.g. the last lucky-wheel spin).
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

using DateTime = std::chrono::local_seconds;

// Exactly "MM/dd/yyyy HH:mm:ss" with two-digit fields (four for the year), a 24-hour
// clock and a real calendar date; nullopt for anything else.
std::optional<DateTime> ParseDateTime(std::string_view text);
std::string FormatDateTime(DateTime dateTime);
// Now on the local clock (the game clock, so replays see the recorded day).
DateTime LocalNow();
