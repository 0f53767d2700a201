// Text forms of numbers and booleans in the SDK's log lines and configuration values:
// the shortest text that reads back as the same number ("30", "0.5", "-1"), and
// "True" / "False".
#pragma once

#include <string>

std::string NxNumberText(double value);
std::string NxNumberText(float value);
inline std::string NxBoolText(bool value) { return value ? "True" : "False"; }
