// Tessel's and VozedOvud's win bookkeeping (one live level: the main screen loads the
// next one with "gameRestarte"). Before the last layout nothing changes (the win screen
// moves OutLevel on). From it on, the content level moves on by one each win; on the
// last layout's win, and whenever the content level has reached the last layout, it
// starts again at a random level 1-4 first, so that the next content level is 2-5.
#pragma once

#include <string>

#include "platform/core/random.h"
#include "base/debugger.h"

template <class Record>
void AdvanceLoopedLevel(Record& save, int maxLevelNum) {
  if (save.OutLevel < maxLevelNum) return;
  if (save.OutLevel == maxLevelNum) {
    Debugger::Log("总关卡已是最大关---");
    save.CurLevel = rb::Random::Range(1, 5);
  } else if (save.CurLevel >= maxLevelNum) {
    Debugger::Log("当前关已是最大关---");
    save.CurLevel = rb::Random::Range(1, 5);
  }
  save.CurLevel += 1;
  Debugger::Log("当前关卡：" + std::to_string(save.CurLevel));
}
