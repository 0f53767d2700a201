// Which runtime the SDK serves, and the Android distribution channel.
#pragma once

#include <string>

class PlatUtils {
 public:
  // Built for (or run as, with --target wechat) the host mini-game platform.
  static bool isWechat();
  // Running on Android (or as it, with --target android).
  static bool isAndroid();
  // The desktop editor.
  static bool isDebug();
  // Set by the Android tool from the configuration's "channel"; screens compare it
  // with "oppo".
  static inline std::string native_channel;
};
