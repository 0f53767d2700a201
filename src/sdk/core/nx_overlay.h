// The SDK's own canvas: on-screen messages, advert previews and widgets without a
// parent draw here, above every screen of the game, and stay across scene loads.
#pragma once

namespace rb {
class GameObject;
}

class NxOverlay {
 public:
  static constexpr int kSortingOrder = 30000;
  // The canvas object "NxCanvas", created on first use.
  static rb::GameObject* Canvas();
};
