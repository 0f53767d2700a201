// The game's log facade. On phones (the Android target) every line goes into the
// debug console's list; elsewhere to the log at its level.
#pragma once

#include <sstream>
#include <string>

class Debugger {
 public:
  template <class T> static void Log(const T& value) { Write(0, Text(value)); }
  template <class T> static void LogWarning(const T& value) { Write(1, Text(value)); }
  template <class T> static void LogError(const T& value) { Write(2, Text(value)); }

  // Where the Android target's lines go: the debug console (settings/debug) sets it
  // at start, so that the facade stays below every folder that logs.
  static inline void (*consoleSink)(const std::string& line) = nullptr;

 private:
  template <class T>
  static std::string Text(const T& value) {
    if constexpr (std::is_convertible_v<T, std::string>) {
      return std::string(value);
    } else if constexpr (std::is_same_v<T, bool>) {
      return value ? "True" : "False";
    } else {
      std::ostringstream out;
      out << value;
      return out.str();
    }
  }
  static void Write(int level, const std::string& text);
};
