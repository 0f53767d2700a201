// The back end of the settings store: typed values under text names.
#pragma once

#include <any>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "settings/setting_store/setting_object_type.h"

class ISettingHelper {
 public:
  virtual ~ISettingHelper() = default;

  // Number of settings, or -1 when the back end cannot tell.
  virtual int Count() const = 0;
  virtual bool Load() = 0;
  virtual bool Save() = 0;
  // Nullopt when the back end cannot list its names.
  virtual std::optional<std::vector<std::string>> GetAllSettingNames() = 0;
  // Fills `results`, which must not be null.
  virtual void GetAllSettingNames(std::vector<std::string>* results) = 0;
  virtual bool HasSetting(const std::string& settingName) = 0;
  // False when there was no such setting.
  virtual bool RemoveSetting(const std::string& settingName) = 0;
  virtual void RemoveAllSettings() = 0;

  virtual bool GetBool(const std::string& settingName) = 0;
  virtual bool GetBool(const std::string& settingName, bool defaultValue) = 0;
  virtual void SetBool(const std::string& settingName, bool value) = 0;
  virtual int GetInt(const std::string& settingName) = 0;
  virtual int GetInt(const std::string& settingName, int defaultValue) = 0;
  virtual void SetInt(const std::string& settingName, int value) = 0;
  virtual float GetFloat(const std::string& settingName) = 0;
  virtual float GetFloat(const std::string& settingName, float defaultValue) = 0;
  virtual void SetFloat(const std::string& settingName, float value) = 0;
  virtual std::string GetString(const std::string& settingName) = 0;
  virtual std::string GetString(const std::string& settingName, const std::string& defaultValue) = 0;
  virtual void SetString(const std::string& settingName, const std::string& value) = 0;

  // Objects travel as JSON. An empty std::any stands for none.
  virtual std::any GetObject(const SettingObjectType* objectType, const std::string& settingName) = 0;
  virtual std::any GetObject(const SettingObjectType* objectType, const std::string& settingName,
                             std::any defaultObj) = 0;
  virtual void SetObject(const std::string& settingName, const nlohmann::json& obj) = 0;

  template <class T>
  T GetObject(const std::string& settingName) {
    return SettingObjectValue<T>(GetObject(SettingObjectTypeOf<T>(), settingName));
  }
  template <class T>
  T GetObject(const std::string& settingName, T defaultObj) {
    return SettingObjectValue<T>(
        GetObject(SettingObjectTypeOf<T>(), settingName, std::any(std::move(defaultObj))));
  }
  template <class T>
  void SetObject(const std::string& settingName, const T& obj) {
    SetObject(settingName, nlohmann::json(obj));
  }
};
