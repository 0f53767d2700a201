// Whether the numbers of a JSON value fit the C++ type it is read into. nlohmann turns a
// floating-point number into an integer, or a double into a float, with a plain cast,
// which is undefined behaviour outside the target's range (1e34 read as an int). Seen
// through: numbers, standard containers and maps; a type of the program's own with its
// own from_json is taken as it is.
#pragma once

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>

namespace settings_json {

template <class T>
concept Sequence = requires { typename T::value_type; } && !std::is_same_v<T, std::string>;
template <class T>
concept Mapping = requires { typename T::key_type; typename T::mapped_type; };

template <class T>
bool NumbersFit(const nlohmann::json& json) {
  if constexpr (std::is_same_v<T, bool>) {
    return true;
  } else if constexpr (std::is_integral_v<T>) {
    if (!json.is_number_float()) return true;
    // The bounds are powers of two, exact as doubles; NaN fails both comparisons.
    const double d = json.get<double>();
    constexpr double below = std::is_signed_v<T> ? static_cast<double>(std::numeric_limits<T>::min()) : 0.0;
    constexpr double above = 2.0 * static_cast<double>(std::numeric_limits<T>::max() / 2 + 1);
    return d > below - 1.0 && d < above;
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!json.is_number_float()) return true;
    const double d = json.get<double>();
    return !std::isfinite(d) || std::abs(d) <= static_cast<double>(std::numeric_limits<T>::max());
  } else if constexpr (Mapping<T>) {
    if (json.is_object()) {
      for (const auto& item : json) {
        if (!NumbersFit<typename T::mapped_type>(item)) return false;
      }
    } else if (json.is_array()) {  // as [key, value] pairs
      for (const auto& pair : json) {
        if (pair.is_array() && pair.size() == 2 &&
            !(NumbersFit<typename T::key_type>(pair[0]) && NumbersFit<typename T::mapped_type>(pair[1]))) {
          return false;
        }
      }
    }
    return true;
  } else if constexpr (Sequence<T>) {
    if (!json.is_array()) return true;
    for (const auto& item : json) {
      if (!NumbersFit<typename T::value_type>(item)) return false;
    }
    return true;
  } else {
    return true;
  }
}

}  // namespace settings_json
