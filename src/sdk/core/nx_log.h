// The SDK log: every line prefixed "[NxCommon]:". Full until server init; after it
// only on the editor, with the app switch isDirectOpenAdShowLog or with the config key
// "show_log_to_console".
#pragma once

#include <string_view>

class NxLog {
 public:
  static void showLog(std::string_view message);
};
