// The configuration getters the whole game uses: values by key with the caller's
// default, read through the platform tool, which holds the configuration (the local
// file's section until server init, the final one after it).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

class NxTool;

class NxConfig {
 public:
  // The platform tool; none before the SDK's start-up.
  static std::unique_ptr<NxTool> nxTool;

  // The default is logged when there is no tool yet or the key has no value. A value
  // of the wrong form throws NxConfigFormatError.
  static std::string getConfigStrValue(const std::string& key, const std::string& defaultValue);
  static std::int32_t getConfigIntValue(const std::string& key, std::int32_t defaultValue);
  static float getConfigFloatValue(const std::string& key, float defaultValue);
  static bool getConfigBooleanValue(const std::string& key, bool defaultValue);
  // The value as JSON; null when there is none.
  static nlohmann::json getConfigJsonArryValue(const std::string& key);

 private:
  // The tool's value for the key, or nullptr (logged).
  static const nlohmann::json* Lookup(const std::string& key);
};
