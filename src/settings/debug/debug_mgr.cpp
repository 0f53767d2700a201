#include "settings/debug/debug_mgr.h"

#include "platform/app/app.h"
#include "platform/core/log.h"
#include "platform/scene/registry.h"
#include "base/debugger.h"

RB_REGISTER_COMPONENT(DebugMgr);

void DebugMgr::Switch() {
  DebugInfo = !DebugInfo;
  if (!DebugInfo) return;
  DebugCount += 1;
  errorInfoList.clear();
  errorInfoList.push_back(std::to_string(DebugCount));
}

void Debugger::Write(int level, const std::string& text) {
  if (rb::App::target() == rb::RuntimeTarget::Android) {
    DebugMgr::Log(text);
    return;
  }
  switch (level) {
    case 0: rb::log::Info(text); break;
    case 1: rb::log::Warning(text); break;
    default: rb::log::Error(text); break;
  }
}
