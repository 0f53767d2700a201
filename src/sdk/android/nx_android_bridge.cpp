/*
 * Opens the Java class lazily and sends each static call through that one handle.
 */
#include "sdk/android/nx_android_bridge.h"

#include <optional>

#include "sdk/core/nx_constant.h"
#include "sdk/core/nx_log.h"

const rb::android::JavaClass& NxAndroidBridge::Class() {
  static std::optional<rb::android::JavaClass> opened;
  // If the constructor throws, the optional stays empty, which is what lets the next call try
  // again; only a successful open is kept.
  if (!opened) opened.emplace(NxConstant::JniClassName);
  return *opened;
}

bool NxAndroidBridge::OpenOrLog() {
  try {
    Class();
    return true;
  } catch (const rb::android::BridgeError& e) {
    NxLog::showLog(std::string("erro JNI类没有找到！ #msg=") + e.what());
    return false;
  }
}

void NxAndroidBridge::Call(const std::string& method, const rb::android::JavaArgs& args) {
  Class().CallStatic(method, args);
}

std::string NxAndroidBridge::CallString(const std::string& method, const rb::android::JavaArgs& args) {
  return Class().CallStaticString(method, args);
}
