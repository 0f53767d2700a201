// Misuse of the settings store, raised to the caller with the store's fixed texts
// ("Setting helper is invalid.", "Setting name is invalid.", ...).
#pragma once

#include <stdexcept>

class SettingException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
