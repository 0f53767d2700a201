#include "services/save/game_local_mgr.h"

#include "platform/core/log.h"
#include "platform/prefs/prefs.h"
#include "services/save/record_ranges.h"
#include "services/save/unsaved_records.h"
#include "base/debugger.h"
#include "settings/setting_store/setting_mgr.h"

template <class T>
void GameLocalMgrOf<T>::GetFromLocal() {
  // The stored record is older than the one in memory.
  if (unsaved_) return SaveToLocal();
  SettingMgr& settings = *SettingMgr::Instance();
  Record record;
  record.SetDefult();
  try {
    if (settings.HasSetting(saveKey())) {
      const std::string text = settings.GetString(saveKey());
      try {
        record = Record::BeJson(text);
      } catch (const SaveRecordError& e) {
        // The launch cannot go on without a record; the player's value stays in the store.
        Debugger::LogError(rb::log::Cat("save record \"", saveKey(), "\" cannot be read (", e.what(),
                                        "); starting from a new record"));
        backupPending_ = true;
      }
    }
    unread_ = false;
  } catch (const rb::prefs::StoreError& e) {
    unread_ = true;
    Debugger::LogError(rb::log::Cat("save record \"", saveKey(), "\": the store cannot be read (", e.what(),
                                    "); playing from a new record"));
  }
  saveData_ = std::move(record);
  // Stored back as it was read: the values brought into range below reach the store
  // with the next save that has something to keep.
  SaveToLocal();
  BringIntoRange(saveData_, saveKey());
}

template <class T>
void GameLocalMgrOf<T>::FitToContent(const ContentBounds& bounds) {
  ::FitToContent(saveData_, saveKey(), bounds);
}

template <class T>
void GameLocalMgrOf<T>::SaveToLocal() {
  try {
    Write();
    unsaved_ = false;
    unsaved_records::Saved(saveKey());
  } catch (const rb::prefs::StoreError& e) {
    unsaved_ = true;
    unsaved_records::Failed(saveKey(), e.what());
  }
}

template <class T>
void GameLocalMgrOf<T>::Write() {
  SettingMgr& settings = *SettingMgr::Instance();
  if (unread_) {
    // A record the store holds but could not give is never written over.
    if (settings.HasSetting(saveKey())) throw rb::prefs::StoreError("the stored record was never read");
    unread_ = false;
  }
  if (backupPending_) {
    const std::string backup = rb::prefs::CopyAside(saveKey());
    backupPending_ = false;
    Debugger::LogError(rb::log::Cat("save record \"", saveKey(), "\": the unreadable value is kept under \"",
                                    backup, "\""));
  }
  settings.SetString(saveKey(), Record::GetJson(saveData_));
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
