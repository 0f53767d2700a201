// VozedOvud's screens as the game runs them: ScreenFlowTest's content, store, canvas
// and input, with VozedOvud's save record, screen, sound and localisation managers.
#pragma once

#include "screen_flow.h"
#include "services/common/common_water.h"

namespace screen_flow {

class WaterScreenFlowTest : public ScreenFlowTest {
 protected:
  void SetUp() override {
    ScreenFlowTest::SetUp();
    Common_Water::ResetForTests();
    GameLocalMgr_Water::ResetForTests();
    waterSaves().GetFromLocal();
    SoundMgr_Water::Instance();
    UIMgr_Water::Instance()->init();
    LocalizationMgr_Water::Instance()->setLanguage(LanguageType::English);
    LocalizationMgr_Water::Instance()->LoadCSV();
  }

  static GameLocalMgr_Water& waterSaves() { return GameLocalMgr_Water::Instance(); }
  static Common_Water& waterCommon() { return Common_Water::Instance(); }
  static UIMgr_Water& waterScreens() { return *UIMgr_Water::Instance(); }

  template <class Ctrl>
  static Ctrl* ShowWater(const std::string& screen) {
    return dynamic_cast<Ctrl*>(waterScreens().ShowUIView(screen));
  }
  // The "Brookrun" record as stored, read back by a fresh save manager.
  static GameLocalMgr_Water::Record StoredWater() {
    GameLocalMgr_Water reader;
    reader.GetFromLocal();
    return reader.saveData();
  }
};

}  // namespace screen_flow
