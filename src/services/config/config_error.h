// The failure of reading a config table: broken CSV, a cell that does not fit its
// column, a repeated id or key, a missing file. what() is the bare message; the loader
// logs it with the file and line ("Excels/balls.csv line 7: ...") before it propagates.
#pragma once

#include <stdexcept>
#include <string>

class ConfigError : public std::runtime_error {
 public:
  explicit ConfigError(const std::string& message, int line = 0)
      : std::runtime_error(message), line_(line) {}

  // Text line (1-based) where the offending record starts; 0 when no line applies.
  int line() const { return line_; }

 private:
  int line_;
};
