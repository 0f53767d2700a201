// The game's side of the Android bridge: the publisher's class (NxConstant::
// JniClassName), opened on first use and kept for the run.
#pragma once

#include <string>

#include "platform/android/java_bridge.h"

class NxAndroidBridge {
 public:
  // Throws rb::android::BridgeError while the class is missing; a later call tries again.
  static const rb::android::JavaClass& Class();
  // Opens the class; a failure is logged ("erro JNI类没有找到！ #msg=" + reason).
  static bool OpenOrLog();
  // Static calls on the class; BridgeError as above, or for arguments that do not fit.
  static void Call(const std::string& method, const rb::android::JavaArgs& args = {});
  static std::string CallString(const std::string& method, const rb::android::JavaArgs& args = {});
};
