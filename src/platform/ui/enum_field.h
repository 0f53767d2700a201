// Enumerations in layout files are written by name ("Radial360", "MiddleCenter").
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/scene/fields.h"
#include "platform/scene/scene_file.h"

namespace rb::ui {

// Visits `value` as the text names[value]; a name outside the list is a data error.
template <class E, size_t N>
void EnumField(FieldVisitor& v, const char* field, E& value, const std::array<std::string_view, N>& names) {
  std::string text(names[static_cast<size_t>(value)]);
  v.Field(field, text);
  for (size_t i = 0; i < N; ++i) {
    if (names[i] == text) {
      value = static_cast<E>(i);
      return;
    }
  }
  std::string known;
  for (size_t i = 0; i < N; ++i) known += (i ? ", " : "") + std::string(names[i]);
  throw DataError("field '" + std::string(field) + "': unknown value '" + text + "' (one of " + known + ")");
}

}  // namespace rb::ui
