#include "services/save/game_local_mgr.h"

#include "platform/core/log.h"
#include "base/debugger.h"
#include "settings/setting_store/setting_mgr.h"

template <class T>
void GameLocalMgrOf<T>::GetFromLocal() {
  SettingMgr& settings = *SettingMgr::Instance();
  Record record;
  record.SetDefult();
  if (settings.HasSetting(saveKey())) {
    const std::string text = settings.GetString(saveKey());
    try {
      record = Record::BeJson(text);
    } catch (const SaveRecordError& e) {
      // The launch cannot go on without a record; the player's text stays in the store.
      settings.SetString(backupKey(), text);
      Debugger::LogError(rb::log::Cat("save record \"", saveKey(), "\" cannot be read (", e.what(),
                                      "); starting from a new record, the stored text is kept under \"",
                                      backupKey(), "\""));
    }
  }
  saveData_ = std::move(record);
  SaveToLocal();
}

template <class T>
void GameLocalMgrOf<T>::SaveToLocal() {
  SettingMgr::Instance()->SetString(saveKey(), Record::GetJson(saveData_));
}

template <class T>
void GameLocalMgrOf<T>::DeserializeFormJson(std::string_view jsonText) {
  saveData_ = Record::BeJson(jsonText);
}

template <class T>
std::string GameLocalMgrOf<T>::SerializeObjectSaveData() const {
  return Record::GetJson(saveData_);
}

template class GameLocalMgrOf<DidUdivSave>;
template class GameLocalMgrOf<VozedOvudSave>;
template class GameLocalMgrOf<TesselSave>;
