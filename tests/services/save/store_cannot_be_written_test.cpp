// A store that cannot be written (a full disk) never fails a save point: the record
// stays in memory, the player is told once on screen, each save point tries again and
// the notice goes when a save succeeds.
#include <gtest/gtest.h>

#include "platform/prefs/failing_disk.h"
#include "platform/prefs/store_test_support.h"
#include "platform/scene/world.h"
#include "platform/ui/text.h"
#include "platform/scene/transform.h"
#include "services/save/game_local_mgr.h"
#include "services/save/save_notice.h"

namespace {

class StoreCannotBeWrittenTest : public ::testing::Test {
 protected:
  StoreCannotBeWrittenTest() { GameLocalMgr::ResetForTests(); }
  ~StoreCannotBeWrittenTest() override {
    rb::World::Get().Reset();
    rb::prefs::Close();  // before the disk goes
  }
  static GameLocalMgr& mgr() { return GameLocalMgr::Instance(); }
  static std::string NoticeText() {
    rb::GameObject* bar = SaveNotice();
    return bar ? bar->transform().Find("Text")->gameObject()->GetComponent<rb::Text>()->text : "";
  }

  rb::test::TempDataDir dir_;
  rb::test::FailingDisk disk_;
};

TEST_F(StoreCannotBeWrittenTest, SavesKeepTheRecordInMemoryTellOnceAndRetryUntilOneSucceeds) {
  mgr().GetFromLocal();
  const std::string before = rb::prefs::GetString("_SaveKey");
  rb::test::LogCapture log;
  disk_.full = true;
  for (int coin = 1; coin <= 3; ++coin) {
    mgr().setCoin(coin);
    EXPECT_NO_THROW(mgr().SaveToLocal());
  }
  EXPECT_TRUE(mgr().unsaved());
  ASSERT_EQ(log.errors().size(), 1u) << "one line for the first failure, none for the retries";
  EXPECT_TRUE(log.errors()[0].starts_with("save record \"_SaveKey\" cannot be saved (")) << log.errors()[0];
  EXPECT_EQ(NoticeText(), "Progress cannot be saved");
  // Leaving and re-entering the mode keeps the newer record in memory.
  mgr().GetFromLocal();
  EXPECT_EQ(mgr().Coin(), 3);

  disk_.full = false;
  mgr().setCoin(4);
  mgr().SaveToLocal();
  EXPECT_FALSE(mgr().unsaved());
  EXPECT_EQ(SaveNotice(), nullptr);
  EXPECT_NE(rb::prefs::GetString("_SaveKey"), before);
  GameLocalMgr reader;
  reader.GetFromLocal();
  EXPECT_EQ(reader.Coin(), 4);
  EXPECT_EQ(log.errors().size(), 1u);
}

TEST_F(StoreCannotBeWrittenTest, AStoreOpenedReadOnlySavesOnceTheFileMayBeWrittenAgain) {
  mgr().GetFromLocal();
  rb::prefs::Close();
  disk_.readOnly = true;
  GameLocalMgr::ResetForTests();
  mgr().GetFromLocal();  // reads what is stored; its write-back fails
  EXPECT_TRUE(mgr().unsaved());
  EXPECT_NE(SaveNotice(), nullptr);

  disk_.readOnly = false;
  mgr().setCoin(9);
  mgr().SaveToLocal();
  EXPECT_FALSE(mgr().unsaved());
  EXPECT_EQ(SaveNotice(), nullptr);
  GameLocalMgr reader;
  reader.GetFromLocal();
  EXPECT_EQ(reader.Coin(), 9);
}

TEST(SaveNoticeText, IsTranslatedForTheGamesLanguages) {
  EXPECT_EQ(SaveNoticeText(LanguageType::English), "Progress cannot be saved");
  EXPECT_EQ(SaveNoticeText(LanguageType::ChineseSimplified), "无法保存游戏进度");
  EXPECT_EQ(SaveNoticeText(LanguageType::ChineseTraditional), "無法保存遊戲進度");
  EXPECT_EQ(SaveNoticeText(LanguageType::German), "Progress cannot be saved");
}

}  // namespace
