/*
 * Writes and reads a record through the same field walk, Fields(), so both directions agree on
 * member names. The field's type picks the AppendValue or ReadMember overload that converts it.
 * Writing appends the text by hand in field order; reading parses the text with nlohmann::json
 * first and then looks up each field by name.
 */
#include "services/save/save_record.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "services/save/save_json_string.h"

namespace {

void AppendValue(std::string& out, std::int32_t value) { out += std::to_string(value); }
void AppendValue(std::string& out, bool value) { out += value ? "true" : "false"; }
void AppendValue(std::string& out, const std::optional<std::string>& value) {
  if (value) {
    AppendJsonString(out, *value);
  } else {
    out += "null";
  }
}

[[noreturn]] void WrongType(const char* name, const char* expected, const nlohmann::json& value) {
  // Numbers are shown by value, since one may be an integer that is merely out of range; for other
  // types the type name is enough.
  throw SaveRecordError(std::string("member \"") + name + "\" must be " + expected + ", not " +
                        (value.is_number() ? value.dump() : value.type_name()));
}

void ReadMember(const char* name, const nlohmann::json& value, std::int32_t& field) {
  using Limits = std::numeric_limits<std::int32_t>;
  // Unsigned values are compared as unsigned, because one above the int64 range could turn
  // negative in the signed test and pass. 2147483647 fits; 2147483648, 1.0 and "5" are refused.
  const bool fits = value.is_number_unsigned()
                        ? value.get<std::uint64_t>() <= std::uint64_t{Limits::max()}
                        : value.is_number_integer() && value.get<std::int64_t>() >= Limits::min() &&
                              value.get<std::int64_t>() <= Limits::max();
  if (!fits) WrongType(name, "a 32-bit integer", value);
  field = value.get<std::int32_t>();
}

void ReadMember(const char* name, const nlohmann::json& value, bool& field) {
  if (!value.is_boolean()) WrongType(name, "true or false", value);
  field = value.get<bool>();
}

void ReadMember(const char* name, const nlohmann::json& value, std::optional<std::string>& field) {
  if (value.is_null()) {
    field.reset();
  } else if (value.is_string()) {
    field = value.get<std::string>();
  } else {
    WrongType(name, "a string or null", value);
  }
}

}  // namespace

// Clears the whole record first, so values from earlier play do not survive in fields that are not
// set below.
template <class T>
void SaveRecord<T>::SetDefult() {
  *this = SaveRecord{};
  DateVersions = 1;
  BallNum = T::kDefaultBallNum;
  OutLevel = 1;
  CurLevel = 1;
  isMusic = true;
  isSound = true;
  isShake = true;
  TurntableDay = "03/29/2022 15:57:12";
}

template <class T>
std::string SaveRecord<T>::GetJson(const SaveRecord& data) {
  std::string out = "{";
  Fields(data, [&out](const char* name, const auto& field) {
    // Before the first field `out` holds just the brace, so a size above 1 means a member precedes
    // this one.
    if (out.size() > 1) out += ',';
    AppendJsonString(out, name);
    out += ':';
    AppendValue(out, field);
  });
  out += '}';
  return out;
}

template <class T>
SaveRecord<T> SaveRecord<T>::BeJson(std::string_view text) {
  nlohmann::json json;
  try {
    json = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {  // parse errors, numbers beyond a double
    throw SaveRecordError(std::string("not JSON: ") + e.what());
  }
  if (!json.is_object()) throw SaveRecordError(std::string("not a JSON object but ") + json.type_name());
  SaveRecord record;
  Fields(record, [&json](const char* name, auto& field) {
    // A missing member keeps its zero value, not the one from SetDefult(): "{}" reads as CurLevel
    // 0, while a new player has 1. A member that is present with the wrong type throws.
    if (auto member = json.find(name); member != json.end()) ReadMember(name, *member, field);
  });
  return record;
}

template struct SaveRecord<DidUdivSave>;
template struct SaveRecord<VozedOvudSave>;
template struct SaveRecord<TesselSave>;
