// The save manager of a mode: holds the mode's record in memory and keeps it as one
// JSON text in the settings store under the mode's save key. Properties read and
// write the record in memory only; SaveToLocal() stores it.
#pragma once

#include <string>
#include <string_view>

#include "base/singleton.h"
#include "services/save/record_ranges.h"
#include "services/save/save_record.h"

template <class ModeTraits>
class GameLocalMgrOf : public BaseManager<GameLocalMgrOf<ModeTraits>> {
 public:
  using Record = SaveRecord<ModeTraits>;

  static std::string saveKey() { return std::string(ModeTraits::kSaveKey); }

  // Loads the stored record, or starts a new one, and stores it back at once. A
  // stored value that is no record is copied, whatever its type, to a key of its own
  // ("_SaveKey.corrupt-<date>-<time>", see rb::prefs::CopyAside) and the player
  // starts from a new record (with an error in the log). While the record in memory is
  // unsaved (the store could not be written), it stays and is saved again instead.
  // The record in memory is then brought into range (see record_ranges.h).
  void GetFromLocal();
  // Brings the record in memory into the content's bounds (the launch does it once the
  // tables are read); the store keeps what it holds until the next save.
  void FitToContent(const ContentBounds& bounds);
  // Stores the record. A store that cannot be written keeps the record unsaved in
  // memory (see unsaved_records.h) rather than failing the caller.
  void SaveToLocal();
  bool unsaved() const { return unsaved_; }
  // Replaces the record by the one in `jsonText`; throws SaveRecordError.
  void DeserializeFormJson(std::string_view jsonText);
  std::string SerializeObjectSaveData() const;

  Record& saveData() { return saveData_; }
  const Record& saveData() const { return saveData_; }

  std::int32_t DateVersions() const { return saveData_.DateVersions; }
  void setDateVersions(std::int32_t v) { saveData_.DateVersions = v; }
  std::int32_t Coin() const { return saveData_.Coin; }
  void setCoin(std::int32_t v) { saveData_.Coin = v; }
  std::int32_t Key() const requires ModeTraits::kHasKey { return saveData_.Key; }
  void setKey(std::int32_t v) requires ModeTraits::kHasKey { saveData_.Key = v; }
  std::int32_t BigBoxValue() const { return saveData_.BigBoxValue; }
  void setBigBoxValue(std::int32_t v) { saveData_.BigBoxValue = v; }
  std::int32_t BallNum() const { return saveData_.BallNum; }
  void setBallNum(std::int32_t v) { saveData_.BallNum = v; }
  std::int32_t OutLevel() const { return saveData_.OutLevel; }
  void setOutLevel(std::int32_t v) { saveData_.OutLevel = v; }
  std::int32_t CurLevel() const { return saveData_.CurLevel; }
  void setCurLevel(std::int32_t v) { saveData_.CurLevel = v; }
  std::int32_t ballIndex() const { return saveData_.ballIndex; }
  void setBallIndex(std::int32_t v) { saveData_.ballIndex = v; }
  const std::optional<std::string>& ballLockArr() const { return saveData_.ballLockArr; }
  void setBallLockArr(std::optional<std::string> v) { saveData_.ballLockArr = std::move(v); }
  const std::optional<std::string>& skyBoxLockArr() const { return saveData_.skyBoxLockArr; }
  void setSkyBoxLockArr(std::optional<std::string> v) { saveData_.skyBoxLockArr = std::move(v); }
  std::int32_t skyboxIndex() const { return saveData_.skyboxIndex; }
  void setSkyboxIndex(std::int32_t v) { saveData_.skyboxIndex = v; }
  bool isMusic() const { return saveData_.isMusic; }
  void setIsMusic(bool v) { saveData_.isMusic = v; }
  bool isSound() const { return saveData_.isSound; }
  void setIsSound(bool v) { saveData_.isSound = v; }
  bool isShake() const { return saveData_.isShake; }
  void setIsShake(bool v) { saveData_.isShake = v; }
  const std::optional<std::string>& TurntableDay() const { return saveData_.TurntableDay; }
  void setTurntableDay(std::optional<std::string> v) { saveData_.TurntableDay = std::move(v); }
  std::int32_t NoVideoNum() const { return saveData_.NoVideoNum; }
  void setNoVideoNum(std::int32_t v) { saveData_.NoVideoNum = v; }
  std::int32_t OutTurntableNum() const { return saveData_.OutTurntableNum; }
  void setOutTurntableNum(std::int32_t v) { saveData_.OutTurntableNum = v; }

 private:
  void Write();

  Record saveData_;
  bool unsaved_ = false;
  // The store could not be read, or an unreadable record not be copied aside: what
  // it holds must not be written over.
  bool unread_ = false;
  bool backupPending_ = false;
};

extern template class GameLocalMgrOf<DidUdivSave>;
extern template class GameLocalMgrOf<VozedOvudSave>;
extern template class GameLocalMgrOf<TesselSave>;

using GameLocalMgr = GameLocalMgrOf<DidUdivSave>;
using GameLocalMgr_Water = GameLocalMgrOf<VozedOvudSave>;
using GameLocalMgr_Tessel = GameLocalMgrOf<TesselSave>;
