// The SDK's few stored values, in the persistent store. Writes are flushed at once; a
// store that cannot be written is logged and the caller goes on.
#pragma once

#include <string>

class NXLocalStorage {
 public:
  static void setIntItem(const std::string& key, int value);
  static void setStringItem(const std::string& key, const std::string& value);
  static void setFloatItem(const std::string& key, float value);
  static int getIntItem(const std::string& key, int defaultValue);
  static std::string getStringItem(const std::string& key, const std::string& defaultValue);
  static float getFloatItem(const std::string& key, float defaultValue);
};
