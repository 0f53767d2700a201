/*
 * Maps typed settings onto the integer, float and string entries of rb::prefs, keeping no state of
 * its own. Objects travel as JSON text: SetObject writes it, and both GetObject overloads pass it
 * to ReadObject, which reports unreadable content as a SettingException. Listing the names is not
 * supported and only logs a warning.
 */
#include "settings/setting_store/key_value_setting_helper.h"

#include <stdexcept>

#include "platform/prefs/prefs.h"
#include "base/debugger.h"
#include "settings/setting_store/setting_exception.h"

namespace {

constexpr const char* kNoNames = "GetAllSettingNames is not supported.";

// Parsing and conversion share one try block, so malformed text and well-formed JSON of the wrong
// shape both end in an exception that names the setting and the expected type.
std::any ReadObject(const SettingObjectType& type, const std::string& settingName, const std::string& text) {
  // Has to come before the parse, which would throw on empty text.
  if (text.empty()) return {};
  try {
    return type.fromJson(nlohmann::json::parse(text));
  } catch (const nlohmann::json::exception& e) {
    throw SettingException("Setting '" + settingName + "' does not hold a " + type.name + ": " + e.what());
  } catch (const std::out_of_range& e) {
    // nlohmann's own out_of_range does not derive from std::out_of_range, so the handler above
    // does not cover a standard one thrown by the conversion.
    throw SettingException("Setting '" + settingName + "' does not hold a " + type.name + ": " + e.what());
  }
}

}  // namespace

bool KeyValueSettingHelper::Save() {
  try {
    rb::prefs::Flush();
  } catch (const rb::prefs::StoreError& e) {
    // Every write is durable already: a flush that cannot be done loses nothing.
    Debugger::LogWarning(std::string("KeyValueSettingHelper.Save: ") + e.what());
    return false;
  }
  return true;
}

std::optional<std::vector<std::string>> KeyValueSettingHelper::GetAllSettingNames() {
  Debugger::LogWarning(kNoNames);
  return std::nullopt;
}

void KeyValueSettingHelper::GetAllSettingNames(std::vector<std::string>* results) {
  if (!results) throw SettingException("Results is invalid.");
  // Emptied so that the caller cannot take earlier contents for setting names.
  results->clear();
  Debugger::LogWarning(kNoNames);
}

bool KeyValueSettingHelper::HasSetting(const std::string& settingName) {
  return rb::prefs::HasKey(settingName);
}

bool KeyValueSettingHelper::RemoveSetting(const std::string& settingName) {
  // Asked before deleting, because the result has to tell whether the setting existed.
  if (!rb::prefs::HasKey(settingName)) return false;
  rb::prefs::DeleteKey(settingName);
  return true;
}

// Setting names are used as keys without a prefix, so this also removes keys that other code put
// in the store.
void KeyValueSettingHelper::RemoveAllSettings() { rb::prefs::DeleteAll(); }

bool KeyValueSettingHelper::GetBool(const std::string& settingName) {
  // Any nonzero integer reads as true, so a 5 stored with SetInt gives true.
  return rb::prefs::GetInt(settingName) != 0;
}
bool KeyValueSettingHelper::GetBool(const std::string& settingName, bool defaultValue) {
  // The default takes the same 1 or 0 form that SetBool stores, so both cases pass through one
  // comparison.
  return rb::prefs::GetInt(settingName, defaultValue ? 1 : 0) != 0;
}
void KeyValueSettingHelper::SetBool(const std::string& settingName, bool value) {
  rb::prefs::SetInt(settingName, value ? 1 : 0);
}

int KeyValueSettingHelper::GetInt(const std::string& settingName) { return rb::prefs::GetInt(settingName); }
int KeyValueSettingHelper::GetInt(const std::string& settingName, int defaultValue) {
  return rb::prefs::GetInt(settingName, defaultValue);
}
void KeyValueSettingHelper::SetInt(const std::string& settingName, int value) {
  rb::prefs::SetInt(settingName, value);
}

float KeyValueSettingHelper::GetFloat(const std::string& settingName) {
  return rb::prefs::GetFloat(settingName);
}
float KeyValueSettingHelper::GetFloat(const std::string& settingName, float defaultValue) {
  return rb::prefs::GetFloat(settingName, defaultValue);
}
void KeyValueSettingHelper::SetFloat(const std::string& settingName, float value) {
  rb::prefs::SetFloat(settingName, value);
}

std::string KeyValueSettingHelper::GetString(const std::string& settingName) {
  return rb::prefs::GetString(settingName);
}
std::string KeyValueSettingHelper::GetString(const std::string& settingName,
                                             const std::string& defaultValue) {
  return rb::prefs::GetString(settingName, defaultValue);
}
void KeyValueSettingHelper::SetString(const std::string& settingName, const std::string& value) {
  rb::prefs::SetString(settingName, value);
}

std::any KeyValueSettingHelper::GetObject(const SettingObjectType* objectType,
                                          const std::string& settingName) {
  // `objectType` is dereferenced unchecked and must not be null. For a missing name the empty text
  // leads to an empty std::any.
  return ReadObject(*objectType, settingName, rb::prefs::GetString(settingName));
}

std::any KeyValueSettingHelper::GetObject(const SettingObjectType* objectType, const std::string& settingName,
                                          std::any defaultObj) {
  // Testing for the key, not for empty text, keeps the two cases apart: a missing name gives
  // `defaultObj` unchanged, while a stored empty text gives an empty std::any.
  if (!rb::prefs::HasKey(settingName)) return defaultObj;
  return ReadObject(*objectType, settingName, rb::prefs::GetString(settingName));
}

void KeyValueSettingHelper::SetObject(const std::string& settingName, const nlohmann::json& obj) {
  // The dump is never empty (a null becomes the text "null", an empty string a pair of quotes), so
  // ReadObject does not mistake a stored object for none. A string that is not valid UTF-8 makes
  // dump() throw before anything is written.
  rb::prefs::SetString(settingName, obj.dump());
}
