/*
 * Passes a message on to the platform log when at least one of four conditions holds, and drops it
 * silently otherwise.
 */
#include "sdk/core/nx_log.h"

#include "base/my_gamemanager.h"
#include "platform/core/log.h"
#include "sdk/core/nx_sdk_state.h"
#include "sdk/core/plat_utils.h"

void NxLog::showLog(std::string_view message) {
  if (PlatUtils::isDebug() || MyGamemanager::isDirectOpenAdShowLog || !NxSdkState::commonIsInit ||
      NxSdkState::show_log_to_console) {
    rb::log::Info(rb::log::Cat("[NxCommon]:", message));
  }
}
