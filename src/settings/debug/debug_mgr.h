// The on-device error console: a list of lines shown in a movable window, switched on
// and off by a button. Lives on a scene object when a scene carries it.
#pragma once

#include <string>
#include <vector>

#include "base/singleton.h"

class DebugMgr : public SingletonMono<DebugMgr> {
  RB_COMPONENT(DebugMgr)

 public:
  static inline bool DebugInfo = false;
  static inline int DebugCount = 0;
  static inline std::vector<std::string> errorInfoList;

  // Appends a line to the console list.
  static void Log(const std::string& str) { errorInfoList.push_back(str); }
  // Shows or hides the window; each time it is shown the list restarts with the count.
  static void Switch();

  struct Rect {
    float x, y, width, height;
  };
  Rect errorInfoWindowRect{80, 20, 800, 2000};
  float errorInfoPos[2] = {0, 0};
};
