/*
 * Checks how the save managers of the three modes load, store and repair their record, and that
 * SaturatingAdd stops at the 32-bit limits. A test typically puts text into the preference store,
 * calls GetFromLocal, and compares the record in memory with the text in the store, which are two
 * separate states. The typed tests run once per manager and take the expected key and JSON from
 * FirstStart. The suites after them use GameLocalMgr alone, first with values that cannot be read
 * as a record, then with members outside their range. Managers are singletons, so the fixture
 * resets them before each test body.
 */
#include "services/save/game_local_mgr.h"

#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <type_traits>
#include <string>
#include <vector>

#include "platform/prefs/store_test_support.h"
#include "services/save/saturating.h"
#include "platform/scene/world.h"

namespace {

// The base class depends on the type parameter, so test bodies must reach its members through
// `this->`.
template <class Mgr>
class GameLocalMgrTest : public ::testing::Test {
 protected:
  GameLocalMgrTest() { Mgr::ResetForTests(); }
  ~GameLocalMgrTest() override { rb::World::Get().Reset(); }  // before the data folder goes
  Mgr& mgr() { return Mgr::Instance(); }
  // Reads the store directly, past the manager's memory. The "(none)" default tells an absent key
  // from a stored text.
  std::string stored() { return rb::prefs::GetString(Mgr::saveKey(), "(none)"); }

  // As a member it is built before the constructor body and destroyed after the destructor body,
  // so both resets run while the folder exists.
  rb::test::TempDataDir dir_;
};

// What the first start of each mode stores.
template <class Mgr>
struct FirstStart;
template <>
struct FirstStart<GameLocalMgr> {
  static constexpr const char* kKey = "_SaveKey";
  // Compared as text, not as parsed JSON, so member order and the lack of spaces count.
  static constexpr const char* kJson =
      R"({"DateVersions":1,"Coin":0,"Key":0,"BigBoxValue":0,"BallNum":0,"OutLevel":1,"CurLevel":1,)"
      R"("ballIndex":0,"ballLockArr":null,"skyBoxLockArr":null,"skyboxIndex":0,"isMusic":true,)"
      R"("isSound":true,"isShake":true,"TurntableDay":"03/29/2022 15:57:12",)"
      R"("NoVideoNum":0,"OutTurntableNum":0})";
};
template <>
struct FirstStart<GameLocalMgr_Water> {
  static constexpr const char* kKey = "Brookrun";
  // Differs from GameLocalMgr's record in two places: there is no "Key" member, and BallNum starts
  // at 5 instead of 0.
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

// True when `m.Key()` compiles, so a manager that gains or loses the property breaks the build
// here.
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
  // The whole store is compared, so a write under a second key would fail too.
  EXPECT_EQ(rb::prefs::DumpJson(),
            nlohmann::json({{FirstStart<TypeParam>::kKey, FirstStart<TypeParam>::kJson}}).dump());
}

TYPED_TEST(GameLocalMgrTest, AStoredRecordIsLoadedAndWrittenBackInNormalForm) {
  // Spaces, an unknown member and many absent members: the load has to cope with all three.
  rb::prefs::SetString(this->mgr().saveKey(), R"({ "Coin" : 40, "OutLevel": 7, "extra": 1 })");
  this->mgr().GetFromLocal();
  EXPECT_EQ(this->mgr().Coin(), 40);
  EXPECT_EQ(this->mgr().OutLevel(), 7);
  EXPECT_FALSE(this->mgr().isMusic());  // no member: music off
  // Stored back in normal form with what it held; CurLevel 0 is brought into range
  // in memory only.
  EXPECT_EQ(this->mgr().CurLevel(), 1);
  // DateVersions was absent and becomes 0, not the 1 of a new player's record.
  EXPECT_TRUE(this->stored().starts_with(R"({"DateVersions":0,"Coin":40,)")) << this->stored();
  EXPECT_NE(this->stored().find(R"("OutLevel":7,"CurLevel":0,)"), std::string::npos) << this->stored();
}

TYPED_TEST(GameLocalMgrTest, PropertiesChangeTheRecordInMemoryUntilSaved) {
  this->mgr().GetFromLocal();
  const std::string first = this->stored();
  this->mgr().setCoin(12);
  this->mgr().setBallLockArr("True,False");
  this->mgr().saveData().isShake = false;
  EXPECT_EQ(this->stored(), first);
  this->mgr().SaveToLocal();
  // Wipes the record in memory, so the values checked after the next load can only come from the
  // store.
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
    // Items come sorted by key, so the order expected below relies on later backup keys sorting
    // after earlier ones. Dumping keeps the type visible: text is quoted, 42 is not.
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

// In turn: an array instead of an object, text where a number belongs, a number where a bool
// belongs, and JSON cut off in the middle.
INSTANTIATE_TEST_SUITE_P(Save, UnreadableSaveTest,
                         ::testing::Values("[]", R"({"Coin":"many"})", R"({"isMusic":1})",
                                           R"({"Coin":12,"OutLev)"));

// TEST_F works with this parameterised fixture as long as the body does not call GetParam.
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

namespace {

struct RangeCase {
  const char* member;
  // JSON text of the value, spliced into the record and expected again in the warning.
  const char* stored;
  std::int32_t used;
};

class RecordRangeTest : public GameLocalMgrTest<GameLocalMgr>, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(RecordRangeTest, AMemberOutOfRangeIsBroughtIntoItWithAWarningAndStoredAsItWas) {
  const RangeCase& c = GetParam();
  // The two levels are preset to 1 because an absent level would raise a warning of its own. For
  // OutLevel "0" the text holds that member twice, and the later value has to win.
  const std::string text = std::string(R"({"OutLevel":1,"CurLevel":1,")") + c.member + "\":" + c.stored + "}";
  rb::prefs::SetString("_SaveKey", text);
  rb::test::LogCapture log;
  mgr().GetFromLocal();
  // With these limits ballIndex 14 becomes 13, skyboxIndex 99 becomes 6 and CurLevel 51 becomes
  // 50: indexes end one below their count, levels at it.
  mgr().FitToContent({14, 7, 50});

  std::int32_t used = 0;
  SaveData::Fields(mgr().saveData(), [&](const char* name, const auto& field) {
    // Fields also passes bools and strings, for which the assignment must not be compiled.
    if constexpr (std::is_same_v<std::decay_t<decltype(field)>, std::int32_t>) {
      if (std::string(name) == c.member) used = field;
    }
  });
  EXPECT_EQ(used, c.used);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0].second, std::string("save record \"_SaveKey\": ") + c.member + " " + c.stored +
                                     " is out of range; using " + std::to_string(c.used));
  // The store keeps the record as it was until a save has something to keep.
  EXPECT_EQ(SaveData::BeJson(stored()), SaveData::BeJson(text));
  mgr().SaveToLocal();
  EXPECT_EQ(stored(), mgr().SerializeObjectSaveData());
}

INSTANTIATE_TEST_SUITE_P(
    Save, RecordRangeTest,
    ::testing::Values(RangeCase{"Coin", "-5", 0}, RangeCase{"Key", "-1", 0}, RangeCase{"BigBoxValue", "-3", 0},
                      RangeCase{"BallNum", "-2", 0}, RangeCase{"OutLevel", "0", 1}, RangeCase{"OutLevel", "-7", 1},
                      RangeCase{"CurLevel", "0", 1}, RangeCase{"CurLevel", "51", 50}, RangeCase{"ballIndex", "14", 13},
                      RangeCase{"ballIndex", "-1", 0}, RangeCase{"skyboxIndex", "99", 6},
                      RangeCase{"NoVideoNum", "-4", 0}, RangeCase{"OutTurntableNum", "-2147483648", 0}),
    [](const auto& info) {
      // Test names may not contain "-", so Coin "-5" becomes "Coin_minus5": adding the true
      // comparison to the pointer skips the sign. CurLevel "51" stays "CurLevel_51".
      return std::string(info.param.member) + "_" + (info.param.stored[0] == '-' ? "minus" : "") +
             (info.param.stored + (info.param.stored[0] == '-'));
    });

TEST(SaturatingAdd, StopsAtTheLimits) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  EXPECT_EQ(SaturatingAdd(kMax - 10, 50), kMax);
  EXPECT_EQ(SaturatingAdd(kMax, 1), kMax);
  EXPECT_EQ(SaturatingAdd(std::numeric_limits<std::int32_t>::min(), -1), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(SaturatingAdd(40, 2), 42);
}

}  // namespace
