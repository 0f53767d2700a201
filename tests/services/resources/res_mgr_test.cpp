/*
 * Loads built-in resources through the three resource managers and checks which folder each one
 * reads, which one logs the path, and what comes back for templates and missing files.
 */
#include "services/resources/res_mgr.h"

#include <gtest/gtest.h>

#include "services/resources/page_test_support.h"

namespace {

class ResMgrTest : public PageTest {
 protected:
  template <class Mgr>
  std::shared_ptr<const rb::TextAsset> Table() {
    // The path has no extension; the manager finds the .csv file from it. Each mode puts its own
    // folder in front, so one call reads three different files.
    return Mgr::Instance()->template GetAssetCache<rb::TextAsset>("Excels/balls");
  }
  std::vector<std::string> PathLines() const {
    std::vector<std::string> out;
    for (const auto& [level, text] : log_.lines) {
      if (text.starts_with("path2: ")) out.push_back(text);
    }
    return out;
  }
};

TEST_F(ResMgrTest, EachModeLoadsUnderItsFolderAndVozedOvudLogsThePath) {
  content_.Write("Resources/Excels/balls.csv", "DidUdiv");
  content_.Write("Resources/VozedOvud/Excels/balls.csv", "VozedOvud");
  content_.Write("Resources/Tessel/Excels/balls.csv", "Tessel");
  EXPECT_EQ(Table<ResMgr>()->text, "DidUdiv");
  EXPECT_EQ(Table<ResMgr_Water>()->text, "VozedOvud");
  EXPECT_EQ(Table<ResMgr_Tessel>()->text, "Tessel");
  // Three loads give one line, since the other two managers log no path.
  EXPECT_EQ(PathLines(), std::vector<std::string>{"path2: VozedOvud/Excels/balls"});
}

TEST_F(ResMgrTest, TemplatesComeAsTemplatesAndMissingResourcesAsNone) {
  content_.Write("Resources/Tessel/GameRoot_Tessel.prefab.json", R"({"name": "GameRoot_Tessel"})");
  const rb::GameObject* root = ResMgr_Tessel::Instance()->GetAssetCache<rb::GameObject>("GameRoot_Tessel");
  ASSERT_NE(root, nullptr);
  // The object lies in the template scene: it is the shared original, not an instance.
  EXPECT_EQ(root->scene(), rb::World::Get().templateScene());
  // Missing resources give null for each type tried here and do not throw.
  EXPECT_EQ(ResMgr::Instance()->GetAssetCache<rb::GameObject>("GameRoot"), nullptr);
  EXPECT_EQ(ResMgr::Instance()->GetAssetCache<rb::Sprite>("UGUI/UI_Images/none"), nullptr);
  EXPECT_EQ(ResMgr::Instance()->GetAssetCache<rb::AudioClip>("none"), nullptr);
}

}  // namespace
