/*
 * Puts argument checks in front of a replaceable settings back end. Each public operation gets the
 * back end from Helper, Named or Typed, which throw before anything is forwarded, and then makes
 * the same call on it. Awake installs the back end, so operations made earlier raise an exception
 * unless SetSettingHelper has supplied one.
 */
#include "settings/setting_store/setting_mgr.h"

#include "platform/scene/registry.h"
#include "settings/setting_store/key_value_setting_helper.h"
#include "settings/setting_store/setting_exception.h"

RB_REGISTER_COMPONENT(SettingMgr);

void SettingMgr::Awake() {
  SceneSingleton<SettingMgr>::Awake();
  m_SettingHelper = std::make_unique<KeyValueSettingHelper>();
}

void SettingMgr::OnDestroy() {
  SceneSingleton<SettingMgr>::OnDestroy();
  // The pointer is tested here because Save() goes through Helper(), which throws when there is no
  // back end.
  if (m_SettingHelper) m_SettingHelper->Save();
}

void SettingMgr::SetSettingHelper(std::unique_ptr<ISettingHelper> settingHelper) {
  // Null is refused before the assignment, so the current back end stays in place. A successful
  // call destroys the old one, without saving it here.
  if (!settingHelper) throw SettingException("Setting helper is invalid.");
  m_SettingHelper = std::move(settingHelper);
}

void SettingMgr::Shutdown() { Save(); }

namespace {

void CheckName(const std::string& settingName) {
  if (settingName.empty()) throw SettingException("Setting name is invalid.");
}

}  // namespace

ISettingHelper& SettingMgr::Helper() const {
  if (!m_SettingHelper) throw SettingException("Setting helper is invalid.");
  return *m_SettingHelper;
}

ISettingHelper& SettingMgr::Named(const std::string& settingName) const {
  // The back end is fetched first to keep the order of the errors: GetInt("") without a back end
  // reports the helper, not the name.
  ISettingHelper& helper = Helper();
  CheckName(settingName);
  return helper;
}

ISettingHelper& SettingMgr::Typed(const SettingObjectType* objectType, const std::string& settingName) const {
  ISettingHelper& helper = Helper();
  // A null type must stop here, because KeyValueSettingHelper dereferences the pointer without a
  // test.
  if (!objectType) throw SettingException("Object type is invalid.");
  CheckName(settingName);
  return helper;
}

int SettingMgr::Count() const { return Helper().Count(); }
bool SettingMgr::Load() { return Helper().Load(); }
bool SettingMgr::Save() { return Helper().Save(); }
std::optional<std::vector<std::string>> SettingMgr::GetAllSettingNames() {
  return Helper().GetAllSettingNames();
}
void SettingMgr::GetAllSettingNames(std::vector<std::string>* results) {
  // A null results is not checked here; the key-value back end raises "Results is invalid." for
  // it.
  Helper().GetAllSettingNames(results);
}
bool SettingMgr::HasSetting(const std::string& n) { return Named(n).HasSetting(n); }
bool SettingMgr::RemoveSetting(const std::string& n) { return Named(n).RemoveSetting(n); }
void SettingMgr::RemoveAllSettings() { Helper().RemoveAllSettings(); }

bool SettingMgr::GetBool(const std::string& n) { return Named(n).GetBool(n); }
bool SettingMgr::GetBool(const std::string& n, bool d) { return Named(n).GetBool(n, d); }
void SettingMgr::SetBool(const std::string& n, bool v) { Named(n).SetBool(n, v); }
int SettingMgr::GetInt(const std::string& n) { return Named(n).GetInt(n); }
int SettingMgr::GetInt(const std::string& n, int d) { return Named(n).GetInt(n, d); }
void SettingMgr::SetInt(const std::string& n, int v) { Named(n).SetInt(n, v); }
float SettingMgr::GetFloat(const std::string& n) { return Named(n).GetFloat(n); }
float SettingMgr::GetFloat(const std::string& n, float d) { return Named(n).GetFloat(n, d); }
void SettingMgr::SetFloat(const std::string& n, float v) { Named(n).SetFloat(n, v); }
std::string SettingMgr::GetString(const std::string& n) { return Named(n).GetString(n); }
std::string SettingMgr::GetString(const std::string& n, const std::string& d) {
  return Named(n).GetString(n, d);
}
void SettingMgr::SetString(const std::string& n, const std::string& v) { Named(n).SetString(n, v); }

std::any SettingMgr::GetObject(const SettingObjectType* t, const std::string& n) {
  // The GetObject<T> templates of ISettingHelper arrive here through the virtual call, so they get
  // the same checks.
  return Typed(t, n).GetObject(t, n);
}
std::any SettingMgr::GetObject(const SettingObjectType* t, const std::string& n, std::any d) {
  return Typed(t, n).GetObject(t, n, std::move(d));
}
// The value is already JSON and there is no type to check, so the name check is enough.
void SettingMgr::SetObject(const std::string& n, const nlohmann::json& obj) { Named(n).SetObject(n, obj); }
