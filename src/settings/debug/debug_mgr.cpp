#include "settings/debug/debug_mgr.h"

#include "base/debugger.h"
#include "platform/scene/registry.h"

RB_REGISTER_COMPONENT(DebugMgr);

// The game's log lines on the Android target fill the console's list.
[[maybe_unused]] static const bool kConsoleFed = (Debugger::consoleSink = &DebugMgr::Log, true);

void DebugMgr::Switch() {
  DebugInfo = !DebugInfo;
  if (!DebugInfo) return;
  DebugCount += 1;
  errorInfoList.clear();
  errorInfoList.push_back(std::to_string(DebugCount));
}
