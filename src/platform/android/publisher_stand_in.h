// The desktop stand-in of the publisher's Java class "aa.b.c.a", registered with the
// bridge at start-up so that `--target android` runs the Android path on a desktop.
//
// Its file (the setting "android.file", default <content>/Resources/NxConfig/
// android_bridge.json) holds what the phone side would supply:
//   {"localConfig": {...},            // returned by getLocalConfig, as JSON text
//    "rewardVideo": {"seconds": 1.0, "code": 1, "msg": ""},
//    "resultObject": "NxUtils"}       // the object that receives rewardVideoAdCallBack
// The file is read at every call that needs it. "showVideo" answers after "seconds" of
// unscaled time (a video plays on while the game is paused) with the message
// rewardVideoAdCallBack {"code": ..., "msg": ...}; "gameExit" ends the app. Every call
// is logged and recorded.
#pragma once

#include <string>
#include <vector>

#include "platform/android/java_bridge.h"

namespace rb::android {

class PublisherStandIn {
 public:
  static constexpr const char* kClassName = "aa.b.c.a";

  struct Call {
    std::string method;
    JavaArgs args;
  };
  // Every call since the start (or the last ClearCalls), in order.
  static const std::vector<Call>& calls();
  static void ClearCalls();
  // The file in use: the setting, or the default under the content root.
  static std::string File();
};

}  // namespace rb::android
