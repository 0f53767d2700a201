/*
 * Clamps the members of a save record in place, logging each change. BringIntoRange applies fixed
 * limits that need no tables; FitToContent repeats them, then tightens three members to the
 * content's size.
 */
#include "services/save/record_ranges.h"

#include <algorithm>
#include <limits>

#include "platform/core/log.h"
#include "base/debugger.h"

namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

void Clamp(const std::string& saveKey, const char* member, std::int32_t& value, std::int32_t low, std::int32_t high) {
  const std::int32_t used = std::clamp(value, low, high);
  if (used == value) return;
  Debugger::LogWarning(rb::log::Cat("save record \"", saveKey, "\": ", member, " ", value, " is out of range; using ",
                                    used));
  value = used;
}

// Index of the last row: 3 rows give 2. The count is capped before the cast so that it fits 32
// bits. Zero rows give -1, an upper bound below the lower one, which std::clamp does not allow, so
// callers check for rows first.
std::int32_t LastRow(std::size_t rows) {
  return static_cast<std::int32_t>(std::min<std::size_t>(rows, kMax)) - 1;
}

}  // namespace

template <class T>
void BringIntoRange(SaveRecord<T>& r, const std::string& key) {
  Clamp(key, "Coin", r.Coin, 0, kMax);
  // Must stay `if constexpr`: a record of a mode without keys has no Key member to compile
  // against.
  if constexpr (T::kHasKey) Clamp(key, "Key", r.Key, 0, kMax);
  Clamp(key, "BigBoxValue", r.BigBoxValue, 0, kMax);
  Clamp(key, "BallNum", r.BallNum, 0, kMax);
  Clamp(key, "OutLevel", r.OutLevel, 1, kMax);
  Clamp(key, "CurLevel", r.CurLevel, 1, kMax);
  Clamp(key, "ballIndex", r.ballIndex, 0, kMax);
  Clamp(key, "skyboxIndex", r.skyboxIndex, 0, kMax);
  Clamp(key, "NoVideoNum", r.NoVideoNum, 0, kMax);
  Clamp(key, "OutTurntableNum", r.OutTurntableNum, 0, kMax);
}

template <class T>
void FitToContent(SaveRecord<T>& r, const std::string& key, const ContentBounds& bounds) {
  BringIntoRange(r, key);
  // With maxLevelNum 10, a CurLevel of 12 becomes 10; OutLevel gets no upper bound here.
  if (bounds.maxLevelNum > 0) Clamp(key, "CurLevel", r.CurLevel, 1, bounds.maxLevelNum);
  if (bounds.ballRows > 0) Clamp(key, "ballIndex", r.ballIndex, 0, LastRow(bounds.ballRows));
  if (bounds.skyRows > 0) Clamp(key, "skyboxIndex", r.skyboxIndex, 0, LastRow(bounds.skyRows));
}

// The template bodies are visible in this file alone, so each mode's record needs its line below
// to link.
#define RB_RECORD_RANGES(T)                                            \
  template void BringIntoRange(SaveRecord<T>&, const std::string&); \
  template void FitToContent(SaveRecord<T>&, const std::string&, const ContentBounds&);
RB_RECORD_RANGES(DidUdivSave)
RB_RECORD_RANGES(VozedOvudSave)
RB_RECORD_RANGES(TesselSave)
