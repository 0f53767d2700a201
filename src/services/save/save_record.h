// The player's record of one mode: everything kept between runs of the app. It is
// stored as one compact JSON object whose members follow the field order below.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "services/save/save_traits.h"

// A stored text that is not a record: not a JSON object, or a member of the wrong type.
class SaveRecordError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Keys exist in DidUdiv and Tessel only.
template <bool kHasKey>
struct SaveKeyMember {
  bool operator==(const SaveKeyMember&) const = default;
};
template <>
struct SaveKeyMember<true> {
  std::int32_t Key = 0;
  bool operator==(const SaveKeyMember&) const = default;
};

// Fields start at zero, false or none, which is what a member missing from a stored
// text reads as; SetDefult() gives a new player's record.
template <class ModeTraits>
struct SaveRecord : SaveKeyMember<ModeTraits::kHasKey> {
  using Traits = ModeTraits;

  std::int32_t DateVersions = 0;
  std::int32_t Coin = 0;
  // Key (SaveKeyMember) comes here in the member order.
  std::int32_t BigBoxValue = 0;
  std::int32_t BallNum = 0;
  std::int32_t OutLevel = 0;
  std::int32_t CurLevel = 0;
  std::int32_t ballIndex = 0;
  std::optional<std::string> ballLockArr;
  std::optional<std::string> skyBoxLockArr;
  std::int32_t skyboxIndex = 0;
  bool isMusic = false;
  bool isSound = false;
  bool isShake = false;
  std::optional<std::string> TurntableDay;  // "MM/dd/yyyy HH:mm:ss"
  std::int32_t NoVideoNum = 0;
  std::int32_t OutTurntableNum = 0;

  void SetDefult();
  // Compact JSON text: {"DateVersions":1,"Coin":0,...}.
  static std::string GetJson(const SaveRecord& data);
  // A record from zero values with the members of `text` laid over it; members of
  // other names are skipped. Throws SaveRecordError.
  static SaveRecord BeJson(std::string_view text);

  bool operator==(const SaveRecord&) const = default;

  // Calls visit(name, field) for every field in member order.
  template <class Record, class Visit>
  static void Fields(Record& r, Visit&& visit) {
    visit("DateVersions", r.DateVersions);
    visit("Coin", r.Coin);
    if constexpr (Traits::kHasKey) visit("Key", r.Key);
    visit("BigBoxValue", r.BigBoxValue);
    visit("BallNum", r.BallNum);
    visit("OutLevel", r.OutLevel);
    visit("CurLevel", r.CurLevel);
    visit("ballIndex", r.ballIndex);
    visit("ballLockArr", r.ballLockArr);
    visit("skyBoxLockArr", r.skyBoxLockArr);
    visit("skyboxIndex", r.skyboxIndex);
    visit("isMusic", r.isMusic);
    visit("isSound", r.isSound);
    visit("isShake", r.isShake);
    visit("TurntableDay", r.TurntableDay);
    visit("NoVideoNum", r.NoVideoNum);
    visit("OutTurntableNum", r.OutTurntableNum);
  }
};

extern template struct SaveRecord<DidUdivSave>;
extern template struct SaveRecord<VozedOvudSave>;
extern template struct SaveRecord<TesselSave>;

using SaveData = SaveRecord<DidUdivSave>;
using SaveData_Water = SaveRecord<VozedOvudSave>;
using SaveData_Tessel = SaveRecord<TesselSave>;
