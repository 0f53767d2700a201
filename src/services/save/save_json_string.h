// The string form of the save record's JSON writer, which stays within printable
// ASCII so that the stored text is the same on every platform.
#pragma once

#include <string>
#include <string_view>

// Appends `utf8` as a quoted JSON string: quote and backslash escaped with a
// backslash; backspace, tab, line feed, form feed and carriage return as \b \t \n \f
// \r; every other character outside 0x20-0x7E as \u and four upper-case hex digits
// (characters beyond U+FFFF as their UTF-16 surrogate pair). Bytes that are not
// UTF-8 are written as U+FFFD.
void AppendJsonString(std::string& out, std::string_view utf8);
