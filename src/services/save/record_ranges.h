// The values the game can use for each member of a save record. A stored record (or
// one changed by hand) may hold others: each such member is brought into its range,
// with a warning naming the member, the stored value and the value used. Members not
// named here take any value: DateVersions (nothing reads it), the switches, the lock
// strings (their readers take any text) and TurntableDay (a text that is no date
// reads as a day long past).
#pragma once

#include <cstddef>
#include <string>

#include "services/save/save_record.h"

// Counters (Coin, Key, BigBoxValue, BallNum, NoVideoNum, OutTurntableNum) are never
// negative; the level numbers OutLevel and CurLevel and the rows ballIndex and
// skyboxIndex have their lower bounds (1, 1, 0, 0).
template <class T>
void BringIntoRange(SaveRecord<T>& record, const std::string& saveKey);

// The upper bounds that come from the content: CurLevel at most maxLevelNum, the
// selected rows within their tables (an empty table bounds nothing).
struct ContentBounds {
  std::size_t ballRows = 0;
  std::size_t skyRows = 0;
  int maxLevelNum = 0;
};
template <class T>
void FitToContent(SaveRecord<T>& record, const std::string& saveKey, const ContentBounds& bounds);
