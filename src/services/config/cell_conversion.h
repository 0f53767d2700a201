// Cell text to member value, the way the designers write numbers, lists and flags.
// Each returns nothing when the text does not fit.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Decimal, with an optional sign; surrounding white space is ignored.
std::optional<int32_t> ParseInt32Cell(std::string_view cell);
std::optional<int64_t> ParseInt64Cell(std::string_view cell);
// Decimal integers separated by ",": "3,5,8".
std::optional<std::vector<int32_t>> ParseInt32ListCell(std::string_view cell);
// "True" or "False" in any letter case.
std::optional<bool> ParseBoolCell(std::string_view cell);

// The text under which a record is found by its "id" or "key" value.
std::string KeyText(int32_t value);
std::string KeyText(int64_t value);
std::string KeyText(const std::string& value);
std::string KeyText(bool value);
std::string KeyText(const std::vector<int32_t>& value);
