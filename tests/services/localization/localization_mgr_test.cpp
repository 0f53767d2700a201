// The localisation managers of the three modes on the shipped language tables: the
// value of every key per language, the languages without a column, the editor rule
// of DidUdiv and VozedOvud, and what a change of language does before LoadCSV.
#include <gtest/gtest.h>

#include <stdexcept>

#include "base/my_gamemanager.h"
#include "platform/app/app.h"
#include "platform/core/paths.h"
#include "platform/scene/world.h"
#include "services/config/config_records.h"
#include "services/localization/localization_mgr.h"
#include "services/screens/screen_fixture.h"

namespace {

// Runs the same checks on the manager and language table that a mode type names. Each test starts
// with a manager taken after a world reset, so no language or loaded map carries over from the
// test before.
template <class M>
class Localization : public ::testing::Test {
 protected:
  using Manager = typename M::LocalizationManager;
  using Row = typename M::LanguageTable;

  void SetUp() override {
    rb::World::Get().Reset();
    rb::paths::SetContentRoot(screens_test::RepositoryContent());
    Editor(false);
    manager = Manager::Instance();
  }
  // The content root, app options and launcher language are global and would leak into later
  // tests. The root and language go back to their earlier values, the options to their defaults.
  void TearDown() override {
    rb::World::Get().Reset();
    rb::paths::SetContentRoot(previousRoot_);
    rb::App::SetOptions(rb::AppOptions{});
    MyGamemanager::language = previousLanguage_;
  }
  // The editor case is expressed through the headless option: Editor(true) sets headless to false.
  static void Editor(bool on) {
    rb::AppOptions options;
    options.headless = !on;
    rb::App::SetOptions(options);
  }
  static std::vector<std::shared_ptr<const Row>> Rows() { return Row::template GetConfigDatas<Row>(); }
  // The order matters: LoadCSV fills the map for the language set at that moment, and setLanguage
  // alone leaves the old map in place.
  void Load(LanguageType language) {
    manager->setLanguage(language);
    manager->LoadCSV();
  }
  // Every key of the table looks up `column` of its row.
  void ExpectEveryKey(std::string Row::*column) const {
    const auto rows = Rows();
    // With an empty table the loop below would compare nothing and the test would pass.
    ASSERT_FALSE(rows.empty());
    // The row is dereferenced first because shared_ptr has no ->* operator for member pointers.
    for (const auto& row : rows) EXPECT_EQ(manager->GetValueByKey(row->key), (*row).*column) << row->key;
  }

  Manager* manager = nullptr;

 private:
  std::string previousRoot_ = rb::paths::ContentRoot();
  MyLanguage previousLanguage_ = MyGamemanager::language;
};

using AllModes = ::testing::Types<DidUdivMode, VozedOvudMode, TesselMode>;
TYPED_TEST_SUITE(Localization, AllModes);

TYPED_TEST(Localization, EveryKeyGivesTheColumnOfTheLanguage) {
  using Row = typename TestFixture::Row;
  // Simplified Chinese is the language before anything is set. Members are reached through this->
  // because the fixture is a template base, where plain names are not looked up.
  EXPECT_EQ(this->manager->Language(), LanguageType::ChineseSimplified);
  const std::pair<LanguageType, std::string Row::*> columns[] = {
      {LanguageType::ChineseSimplified, &Row::ChineseSimplified},
      {LanguageType::ChineseTraditional, &Row::ChineseTraditional},
      {LanguageType::English, &Row::English},
  };
  for (const auto& [language, column] : columns) {
    this->Load(language);
    this->ExpectEveryKey(column);
  }
  EXPECT_EQ(this->manager->GetValueByKey("No/Such/Key"), std::nullopt);
}

TYPED_TEST(Localization, TheDeviceLanguageDecidesTheColumn) {
  using Row = typename TestFixture::Row;
  // Plain "Chinese" counts as simplified, and devices in another language get the English column.
  // German is in the list on purpose: as a device name it ends up with English, while the same
  // language set directly has no column, as the next test shows.
  const std::pair<const char*, std::string Row::*> cases[] = {
      {"ChineseTraditional", &Row::ChineseTraditional}, {"Chinese", &Row::ChineseSimplified},
      {"ChineseSimplified", &Row::ChineseSimplified},   {"German", &Row::English},
      {"Japanese", &Row::English},                      {"Unknown", &Row::English},
  };
  for (const auto& [device, column] : cases) {
    this->Load(LanguageFromDevice(device));
    this->ExpectEveryKey(column);
  }
}

TYPED_TEST(Localization, ALanguageWithoutColumnFindsNothingAndOneOutsideTheListFails) {
  // German is a known language without a column, so loading succeeds and lookups return nullopt.
  // The value 50 is outside the list, and both loading and a direct row lookup throw for it.
  this->Load(LanguageType::German);
  for (const auto& row : this->Rows()) EXPECT_EQ(this->manager->GetValueByKey(row->key), std::nullopt) << row->key;
  this->manager->setLanguage(static_cast<LanguageType>(50));
  EXPECT_THROW(this->manager->LoadCSV(), std::out_of_range);
  EXPECT_THROW(this->manager->GetValueByLanguageType(*this->Rows().front()), std::out_of_range);
}

TYPED_TEST(Localization, ChangingTheLanguageTellsListenersButKeepsTheMap) {
  this->Load(LanguageType::English);
  const auto row = this->Rows().front();
  int told = 0;
  this->manager->ChangeLanguage.push_back([&] { ++told; });
  this->manager->setLanguage(LanguageType::ChineseTraditional);
  EXPECT_EQ(told, 1);
  // The listener has already been told, yet lookups still give English until LoadCSV runs. A
  // listener that reads texts inside the callback would therefore get the old language.
  EXPECT_EQ(this->manager->GetValueByKey(row->key), row->English);
  this->manager->LoadCSV();
  EXPECT_EQ(this->manager->GetValueByKey(row->key), row->ChineseTraditional);
}

TYPED_TEST(Localization, InTheEditorTheLaunchersLanguageWinsExceptInTessel) {
  const auto row = this->Rows().front();
  const bool tessel = TypeParam::kMode == GameMode::Tessel;
  this->Editor(true);
  // The manager is set to traditional Chinese, which matches neither launcher language used below,
  // so the returned column shows which of the two settings was followed.
  this->manager->setLanguage(LanguageType::ChineseTraditional);
  MyGamemanager::language = MyLanguage::English;
  EXPECT_EQ(this->manager->GetValueByLanguageType(*row), tessel ? row->ChineseTraditional : row->English);
  MyGamemanager::language = MyLanguage::Chinese;
  EXPECT_EQ(this->manager->GetValueByLanguageType(*row), tessel ? row->ChineseTraditional : row->ChineseSimplified);
}

TYPED_TEST(Localization, LoadLanguageConfigLoadsAtTheEndOfTheFrame) {
  const auto row = this->Rows().front();
  this->manager->setLanguage(LanguageType::English);
  this->manager->StartCoroutine(this->manager->LoadLanguageConfig());
  // Starting the coroutine loads nothing yet. The lookup is empty because this manager has not
  // loaded any table before; running one frame completes the load.
  EXPECT_EQ(this->manager->GetValueByKey(row->key), std::nullopt);
  rb::World::Get().RunFrame(1.0f / 60);
  EXPECT_EQ(this->manager->GetValueByKey(row->key), row->English);
}

}  // namespace
