/*
 * Converts table cells to typed values and typed values back to lookup text. Both integer parsers
 * go through one template that trims, converts and then insists that the whole text was used. The
 * list parser cuts at commas and hands each piece to the 32-bit parser, so one bad piece rejects
 * the whole list.
 */
#include "services/config/cell_conversion.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace {

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n\v\f";
  const size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

template <class Int>
std::optional<Int> ParseInteger(std::string_view cell) {
  std::string_view text = Trim(cell);
  // from_chars accepts a leading minus but not a plus, so the plus is taken off first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  Int value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops quietly at the first foreign character, so "12a" or "3.5" is caught only by
  // the end check; a value too large for Int sets the error.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    // tolower is undefined for negative char values, hence the casts.
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

std::optional<int32_t> ParseInt32Cell(std::string_view cell) { return ParseInteger<int32_t>(cell); }

std::optional<int64_t> ParseInt64Cell(std::string_view cell) { return ParseInteger<int64_t>(cell); }

std::optional<std::vector<int32_t>> ParseInt32ListCell(std::string_view cell) {
  std::vector<int32_t> values;
  size_t start = 0;
  while (true) {
    const size_t comma = cell.find(',', start);
    // The last piece runs to the end of the cell. "3, 5" gives 3 and 5, while "3,5," and an empty
    // cell fail on an empty piece.
    const auto value = ParseInt32Cell(cell.substr(start, comma == std::string_view::npos ? comma : comma - start));
    if (!value) return std::nullopt;
    values.push_back(*value);
    if (comma == std::string_view::npos) return values;
    start = comma + 1;
  }
}

std::optional<bool> ParseBoolCell(std::string_view cell) {
  const std::string_view text = Trim(cell);
  if (EqualsIgnoringCase(text, "true")) return true;
  if (EqualsIgnoringCase(text, "false")) return false;
  return std::nullopt;
}

// Keys come from the parsed number, so a cell written "+07" is found as "7".
std::string KeyText(int32_t value) { return std::to_string(value); }

std::string KeyText(int64_t value) { return std::to_string(value); }

std::string KeyText(const std::string& value) { return value; }

std::string KeyText(bool value) { return value ? "True" : "False"; }

std::string KeyText(const std::vector<int32_t>& value) {
  std::string text;
  for (size_t i = 0; i < value.size(); ++i) text += (i ? "," : "") + std::to_string(value[i]);
  return text;
}
