// How the level root answers "updateSkyBox". DidUdiv: a sky row applies that sky, the
// texts "value_OpenSky" / "value_CloseSky" open and close the shop's sky preview.
// Tessel: whatever the payload, the saved sky (skyboxIndex) is applied; it has no sky
// preview.
#pragma once

#include <any>

#include "services/event/event_mgr.h"

struct SkyRowOrPreview {
  template <class Root>
  static void Answer(Root& root, const std::any& payload) {
    using E = typename Root::Mode::EventNames;
    if (const int* row = PayloadAs<int>(payload)) {
      root.ApplySkyBox(*row);
    } else if (PayloadIs(payload, E::value_OpenSky)) {
      root.OpenSkyPreview();
    } else if (PayloadIs(payload, E::value_CloseSky)) {
      root.CloseSkyPreview();
    }
  }
};

struct SavedSkyBox {
  template <class Root>
  static void Answer(Root& root, const std::any& /*payload*/) {
    root.ApplySkyBox(Root::Mode::SaveManager::Instance().saveData().skyboxIndex);
  }
};
