// Counts the errors component hooks raise, so that a hook failing every frame fills
// the log with one line and a few tallies ("... (repeated 100 times)") instead of
// sixty lines a second.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

namespace rb {

class HookErrors {
 public:
  // The line to log for this occurrence of `line`: the line itself the first time,
  // the line with its tally at the 10th, 100th, 1000th... time, nothing otherwise.
  std::optional<std::string> Count(const std::string& line);
  void Clear() { seen_.clear(); }

 private:
  // Past this many different lines the tallies start again, so that errors with
  // ever-new texts do not grow memory without end.
  static constexpr std::size_t kMaxLines = 1024;
  std::unordered_map<std::string, std::uint64_t> seen_;
};

}  // namespace rb
