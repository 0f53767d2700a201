// How far the SDK's start got: the log rule reads it, the server-init signal and the
// start-up listener write it.
#pragma once

struct NxSdkState {
  // Server init has happened; never goes back.
  static inline bool commonIsInit = false;
  // Keep logging after server init (config key "show_log_to_console").
  static inline bool show_log_to_console = false;
};
