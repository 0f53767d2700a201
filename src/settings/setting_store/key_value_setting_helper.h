// The settings back end on the persistent key-value store: every setting is the key
// of the same name. Booleans are stored as integers 1 and 0, so a boolean and an
// integer of the same name are one setting; objects are stored as JSON text.
#pragma once

#include "settings/setting_store/setting_helper_base.h"

class KeyValueSettingHelper final : public SettingHelperBase {
 public:
  using ISettingHelper::GetObject;
  using ISettingHelper::SetObject;

  int Count() const override { return -1; }
  bool Load() override { return true; }
  bool Save() override;
  std::optional<std::vector<std::string>> GetAllSettingNames() override;
  void GetAllSettingNames(std::vector<std::string>* results) override;
  bool HasSetting(const std::string& settingName) override;
  bool RemoveSetting(const std::string& settingName) override;
  void RemoveAllSettings() override;

  bool GetBool(const std::string& settingName) override;
  bool GetBool(const std::string& settingName, bool defaultValue) override;
  void SetBool(const std::string& settingName, bool value) override;
  int GetInt(const std::string& settingName) override;
  int GetInt(const std::string& settingName, int defaultValue) override;
  void SetInt(const std::string& settingName, int value) override;
  float GetFloat(const std::string& settingName) override;
  float GetFloat(const std::string& settingName, float defaultValue) override;
  void SetFloat(const std::string& settingName, float value) override;
  std::string GetString(const std::string& settingName) override;
  std::string GetString(const std::string& settingName, const std::string& defaultValue) override;
  void SetString(const std::string& settingName, const std::string& value) override;

  // The text under the name read as JSON; an empty text (or none stored) is none.
  std::any GetObject(const SettingObjectType* objectType, const std::string& settingName) override;
  // `defaultObj` when nothing is stored under the name.
  std::any GetObject(const SettingObjectType* objectType, const std::string& settingName,
                     std::any defaultObj) override;
  void SetObject(const std::string& settingName, const nlohmann::json& obj) override;
};
