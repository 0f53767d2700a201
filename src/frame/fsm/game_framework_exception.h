// Misuse of the frame (state machine, procedures) raises this with a fixed message text.
#pragma once

#include <stdexcept>
#include <string>

class GameFrameworkException : public std::runtime_error {
 public:
  explicit GameFrameworkException(const std::string& message) : std::runtime_error(message) {}
};
