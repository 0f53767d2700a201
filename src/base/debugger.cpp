/*
 * Sends a line to the console sink on Android once one is set, and otherwise to the log by level.
 */
#include "base/debugger.h"

#include "platform/app/app.h"
#include "platform/core/log.h"

void Debugger::Write(int level, const std::string& text) {
  if (rb::App::target() == rb::RuntimeTarget::Android && consoleSink) {
    consoleSink(text);
    return;
  }
  switch (level) {
    case 0: rb::log::Info(text); break;
    case 1: rb::log::Warning(text); break;
    default: rb::log::Error(text); break;
  }
}
