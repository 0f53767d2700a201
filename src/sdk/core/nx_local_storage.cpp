#include "sdk/core/nx_local_storage.h"

#include "platform/prefs/prefs.h"
#include "sdk/core/nx_utils.h"

namespace {

// The SDK keeps what it stores in memory as well: a store that cannot be written
// costs the value at the next start, never the caller's flow.
template <class Write>
void Store(const std::string& key, Write write) {
  try {
    write();
    rb::prefs::Flush();
  } catch (const rb::prefs::StoreError& e) {
    NxUtils::showLog("NXLocalStorage: " + key + " cannot be stored: " + e.what());
  }
}

}  // namespace

void NXLocalStorage::setIntItem(const std::string& key, int value) {
  Store(key, [&] { rb::prefs::SetInt(key, value); });
}

void NXLocalStorage::setStringItem(const std::string& key, const std::string& value) {
  Store(key, [&] { rb::prefs::SetString(key, value); });
}

void NXLocalStorage::setFloatItem(const std::string& key, float value) {
  Store(key, [&] { rb::prefs::SetFloat(key, value); });
}

int NXLocalStorage::getIntItem(const std::string& key, int defaultValue) { return rb::prefs::GetInt(key, defaultValue); }

std::string NXLocalStorage::getStringItem(const std::string& key, const std::string& defaultValue) {
  return rb::prefs::GetString(key, defaultValue);
}

float NXLocalStorage::getFloatItem(const std::string& key, float defaultValue) {
  return rb::prefs::GetFloat(key, defaultValue);
}
