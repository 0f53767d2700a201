/*
 * Holds callbacks until server init and then runs them in one pass; later registrations skip the
 * list.
 */
#include "sdk/core/nx_server_init.h"

#include <exception>
#include <string>

#include "platform/core/log.h"
#include "sdk/core/nx_log.h"
#include "sdk/core/nx_sdk_state.h"

std::vector<std::function<void()>> NxServerInit::serverInitEvents;

void NxServerInit::registerServerInitEvent(std::function<void()> callback) {
  if (NxSdkState::commonIsInit) {
    NxLog::showLog("registerServerInitEvent commonIsInit！");
    // Runs in the caller's own flow: an exception from it reaches the registrant, unlike one
    // thrown during emitServerInit.
    callback();
    return;
  }
  serverInitEvents.push_back(std::move(callback));
  NxLog::showLog("registerServerInitEvent add listen！");
}

// A failing listener is reported and the others still run: one bad configuration
// value must not cost the launcher its adverts.
void NxServerInit::emitServerInit() {
  NxLog::showLog("组件初始化成功！");
  // Set before the listeners run, so their own checkCommonIsInit passes and a callback they
  // register runs at once.
  NxSdkState::commonIsInit = true;
  // The loop walks a local list, so nothing a listener does to serverInitEvents can disturb it.
  auto listeners = std::move(serverInitEvents);
  serverInitEvents.clear();
  for (auto& listener : listeners) {
    try {
      listener();
    } catch (const std::exception& e) {
      rb::log::Error(std::string("NxUtils.emitServerInit: a listener failed: ") + e.what());
    }
  }
}

bool NxServerInit::checkCommonIsInit() {
  if (!NxSdkState::commonIsInit) NxLog::showLog("组件未初始化成功！");
  return NxSdkState::commonIsInit;
}
