// The on-device error console: a list of lines shown in a movable window, switched on
// and off by its "ShowError" button (or F3 on a desktop). Lives on a scene object when
// a scene carries it (every scene with --debug-console).
#pragma once

#include <string>

#include "base/singleton.h"
#include "platform/debug_gui/debug_gui.h"
#include "settings/debug/console_lines.h"

class DebugMgr : public SingletonMono<DebugMgr> {
  RB_COMPONENT(DebugMgr)

 public:
  static inline bool DebugInfo = false;
  static inline int DebugCount = 0;
  static inline ConsoleLines errorInfoList;

  // Appends a line to the console list; any thread.
  static void Log(const std::string& str) { errorInfoList.push_back(str); }
  // Shows or hides the window; each time it is shown the list restarts with the count.
  static void Switch();

  using Rect = rb::debug_gui::Rect;
  Rect errorInfoWindowRect{80, 20, 800, 2000};
  rb::Vec2 errorInfoPos{0, 0};

  // One GUI pass: the buttons, and the window while DebugInfo is on.
  void OnGUI();

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  int guiPass_ = 0;
};
