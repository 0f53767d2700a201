// The server-init signal: the tool raises it once its configuration is final; until
// then every advert request is refused. Listeners run once, in registration order.
#pragma once

#include <functional>
#include <vector>

class NxServerInit {
 public:
  static std::vector<std::function<void()>> serverInitEvents;

  // Runs the callback at server init, or at once when it has happened.
  static void registerServerInitEvent(std::function<void()> callback);
  // Called by the tool once its configuration is final.
  static void emitServerInit();
  static bool checkCommonIsInit();
};
