#include "services/save/game_local_mgr.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/prefs/store_test_support.h"
#include "platform/scene/world.h"

namespace {

template <class Mgr>
class GameLocalMgrTest : public ::testing::Test {
 protected:
  GameLocalMgrTest() { Mgr::ResetForTests(); }
  ~GameLocalMgrTest() override { rb::World::Get().Reset(); }  // before the data folder goes
  Mgr& mgr() { return Mgr::Instance(); }
  std::string stored() { return rb::prefs::GetString(Mgr::saveKey(), "(none)"); }

  rb::test::TempDataDir dir_;
};

// What the first start of each mode stores.
template <class Mgr>
struct FirstStart;
template <>
struct FirstStart<GameLocalMgr> {
  static constexpr const char* kKey = "_SaveKey";
  static constexpr const char* kJson =
      R"({"DateVersions":1,"Coin":0,"Key":0,"BigBoxValue":0,"BallNum":0,"OutLevel":1,"CurLevel":1,)"
      R"("ballIndex":0,"ballLockArr":null,"skyBoxLockArr":null,"skyboxIndex":0,"isMusic":true,)"
      R"("isSound":true,"isShake":true,"TurntableDay":"03/29/2022 15:57:12",)"
      R"("NoVideoNum":0,"OutTurntableNum":0})";
};
template <>
struct FirstStart<GameLocalMgr_Water> {
  static constexpr const char* kKey = "Brookrun";
  static constexpr const char* kJson =
      R"({"DateVersions":1,"Coin":0,"BigBoxValue":0,"BallNum":5,"OutLevel":1,"CurLevel":1,)"
      R"("ballIndex":0,"ballLockArr":null,"skyBoxLockArr":null,"skyboxIndex":0,"isMusic":true,)"
      R"("isSound":true,"isShake":true,"TurntableDay":"03/29/2022 15:57:12",)"
      R"("NoVideoNum":0,"OutTurntableNum":0})";
};
template <>
struct FirstStart<GameLocalMgr_Tessel> {
  static constexpr const char* kKey = "Tessel";
  static constexpr const char* kJson = FirstStart<GameLocalMgr>::kJson;
};

template <class Mgr>
concept HasKeyProperty = requires(Mgr& m) {
  m.Key();
};
static_assert(HasKeyProperty<GameLocalMgr> && HasKeyProperty<GameLocalMgr_Tessel>);
static_assert(!HasKeyProperty<GameLocalMgr_Water>, "VozedOvud keeps no keys");

using Managers = ::testing::Types<GameLocalMgr, GameLocalMgr_Water, GameLocalMgr_Tessel>;
TYPED_TEST_SUITE(GameLocalMgrTest, Managers);

TYPED_TEST(GameLocalMgrTest, FirstStartStoresTheNewPlayersRecord) {
  this->mgr().GetFromLocal();
  EXPECT_EQ(rb::prefs::DumpJson(),
            nlohmann::json({{FirstStart<TypeParam>::kKey, FirstStart<TypeParam>::kJson}}).dump());
}

TYPED_TEST(GameLocalMgrTest, AStoredRecordIsLoadedAndWrittenBackInNormalForm) {
  rb::prefs::SetString(this->mgr().saveKey(), R"({ "Coin" : 40, "OutLevel": 7, "extra": 1 })");
  this->mgr().GetFromLocal();
  EXPECT_EQ(this->mgr().Coin(), 40);
  EXPECT_EQ(this->mgr().OutLevel(), 7);
  EXPECT_FALSE(this->mgr().isMusic());  // no member: music off
  EXPECT_EQ(this->stored(), this->mgr().SerializeObjectSaveData());
  EXPECT_TRUE(this->stored().starts_with(R"({"DateVersions":0,"Coin":40,)")) << this->stored();
}

TYPED_TEST(GameLocalMgrTest, PropertiesChangeTheRecordInMemoryUntilSaved) {
  this->mgr().GetFromLocal();
  const std::string first = this->stored();
  this->mgr().setCoin(12);
  this->mgr().setBallLockArr("True,False");
  this->mgr().saveData().isShake = false;
  EXPECT_EQ(this->stored(), first);
  this->mgr().SaveToLocal();
  this->mgr().DeserializeFormJson("{}");
  EXPECT_EQ(this->mgr().Coin(), 0);
  this->mgr().GetFromLocal();
  EXPECT_EQ(this->mgr().Coin(), 12);
  EXPECT_EQ(this->mgr().ballLockArr(), "True,False");
  EXPECT_FALSE(this->mgr().isShake());
}

class UnreadableSaveTest : public GameLocalMgrTest<GameLocalMgr>,
                           public ::testing::WithParamInterface<const char*> {
 protected:
  // The keys holding copies of unreadable records, in order, with their stored form.
  static std::vector<std::string> Backups() {
    std::vector<std::string> backups;
    const nlohmann::json all = nlohmann::json::parse(rb::prefs::DumpJson());
    for (const auto& [key, value] : all.items()) {
      if (key.starts_with("_SaveKey.corrupt-")) backups.push_back(value.dump());
    }
    return backups;
  }
};

TEST_P(UnreadableSaveTest, StartsFromANewRecordAndKeepsTheTextUnderABackupKey) {
  rb::prefs::SetString("_SaveKey", GetParam());
  rb::test::LogCapture log;
  mgr().GetFromLocal();

  EXPECT_EQ(stored(), FirstStart<GameLocalMgr>::kJson);
  EXPECT_EQ(Backups(), std::vector<std::string>{nlohmann::json(GetParam()).dump()});
  ASSERT_EQ(log.errors().size(), 2u);
  EXPECT_TRUE(log.errors()[0].starts_with("save record \"_SaveKey\" cannot be read (")) << log.errors()[0];
  EXPECT_TRUE(log.errors()[1].starts_with("save record \"_SaveKey\": the unreadable value is kept under \"_SaveKey.corrupt-"))
      << log.errors()[1];
}

INSTANTIATE_TEST_SUITE_P(Save, UnreadableSaveTest,
                         ::testing::Values("[]", R"({"Coin":"many"})", R"({"isMusic":1})",
                                           R"({"Coin":12,"OutLev)"));

TEST_F(UnreadableSaveTest, EveryUnreadableRecordIsKeptWhateverItsType) {
  rb::prefs::SetString("_SaveKey", "first");
  mgr().GetFromLocal();
  rb::prefs::SetString("_SaveKey", "second");
  mgr().GetFromLocal();
  rb::prefs::SetInt("_SaveKey", 42);
  mgr().GetFromLocal();
  rb::prefs::SetFloat("_SaveKey", 0.5f);
  mgr().GetFromLocal();
  EXPECT_EQ(Backups(), (std::vector<std::string>{R"("first")", R"("second")", "42", "0.5"}));
  EXPECT_EQ(stored(), FirstStart<GameLocalMgr>::kJson);
}

}  // namespace
