/*
 * Passes typed reads and writes straight to the platform's preference store. Each setter flushes
 * right after its own write, so a run of setters flushes once per value. The getters hand the
 * caller's default on to the store and write nothing themselves.
 */
#include "sdk/core/nx_local_storage.h"

#include "platform/prefs/prefs.h"

void NXLocalStorage::setIntItem(const std::string& key, int value) {
  rb::prefs::SetInt(key, value);
  rb::prefs::Flush();
}

void NXLocalStorage::setStringItem(const std::string& key, const std::string& value) {
  rb::prefs::SetString(key, value);
  rb::prefs::Flush();
}

void NXLocalStorage::setFloatItem(const std::string& key, float value) {
  rb::prefs::SetFloat(key, value);
  rb::prefs::Flush();
}

int NXLocalStorage::getIntItem(const std::string& key, int defaultValue) { return rb::prefs::GetInt(key, defaultValue); }

std::string NXLocalStorage::getStringItem(const std::string& key, const std::string& defaultValue) {
  return rb::prefs::GetString(key, defaultValue);
}

float NXLocalStorage::getFloatItem(const std::string& key, float defaultValue) {
  return rb::prefs::GetFloat(key, defaultValue);
}
