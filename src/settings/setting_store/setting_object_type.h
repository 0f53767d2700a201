// The runtime type an object setting is read into, for the object getters that take
// a type; the typed getters use SettingObjectTypeOf<T>().
#pragma once

#include <any>
#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "platform/core/type_name.h"
#include "settings/setting_store/json_numbers_fit.h"

struct SettingObjectType {
  std::string name;
  // Throws nlohmann::json::exception when the JSON does not fit the type, and
  // std::out_of_range for a number outside the range of what it is read into.
  std::function<std::any(const nlohmann::json&)> fromJson;
};

template <class T>
const SettingObjectType* SettingObjectTypeOf() {
  static const SettingObjectType type{rb::ShortTypeName<T>(), [](const nlohmann::json& json) {
                                        if (!settings_json::NumbersFit<T>(json)) {
                                          throw std::out_of_range("a number outside the range of its type");
                                        }
                                        return std::any(json.get<T>());
                                      }};
  return &type;
}

// An object read back, or a default-made T for none (an empty stored text).
template <class T>
T SettingObjectValue(const std::any& object) {
  return object.has_value() ? std::any_cast<T>(object) : T{};
}
