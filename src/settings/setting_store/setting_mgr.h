// The app's named-setting store. It checks every call, then hands it to its back end
// (a KeyValueSettingHelper from creation on). Failed checks raise SettingException,
// in this order: "Setting helper is invalid." (no back end), "Object type is
// invalid." (object getters given no type), "Setting name is invalid." (empty name);
// the store is then unchanged.
#pragma once

#include <memory>

#include "base/singleton.h"
#include "settings/setting_store/i_setting_helper.h"

class SettingMgr final : public SceneSingleton<SettingMgr>, public ISettingHelper {
  RB_COMPONENT(SettingMgr)

 public:
  SettingMgr() = default;
  // A copy gets its own back end when it is created.
  SettingMgr(const SettingMgr& other) : SceneSingleton<SettingMgr>(other), ISettingHelper(other) {}

  // Replaces the back end; null raises "Setting helper is invalid.".
  void SetSettingHelper(std::unique_ptr<ISettingHelper> settingHelper);
  // Saves the settings.
  void Shutdown();

  using ISettingHelper::GetObject;
  using ISettingHelper::SetObject;

  int Count() const override;
  bool Load() override;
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

  std::any GetObject(const SettingObjectType* objectType, const std::string& settingName) override;
  std::any GetObject(const SettingObjectType* objectType, const std::string& settingName,
                     std::any defaultObj) override;
  void SetObject(const std::string& settingName, const nlohmann::json& obj) override;

 protected:
  // Installs the key-value back end.
  void Awake() override;
  // Saves, so that the settings reach the disk when the scene goes.
  void OnDestroy() override;

 private:
  ISettingHelper& Helper() const;
  // The back end, after the name check.
  ISettingHelper& Named(const std::string& settingName) const;
  // The back end, after the type and name checks.
  ISettingHelper& Typed(const SettingObjectType* objectType, const std::string& settingName) const;

  std::unique_ptr<ISettingHelper> m_SettingHelper;
};
