/*
 * Decides for each reported line whether to log it, by counting occurrences per distinct text.
 */
#include "platform/scene/hook_errors.h"

namespace rb {
namespace {

bool IsPowerOfTen(std::uint64_t n) {
  while (n >= 10 && n % 10 == 0) n /= 10;
  return n == 1;
}

}  // namespace

std::optional<std::string> HookErrors::Count(const std::string& line) {
  // A line already counted never clears a full table, only a new one does.
  if (seen_.size() >= kMaxLines && !seen_.count(line)) seen_.clear();
  const std::uint64_t n = ++seen_[line];
  if (n == 1) return line;
  if (!IsPowerOfTen(n)) return std::nullopt;
  return line + " (repeated " + std::to_string(n) + " times)";
}

}  // namespace rb
