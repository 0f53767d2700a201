/*
 * Runs the page managers against bundles written to a temporary content folder and checks what
 * they read, share, log and throw. One typed suite repeats the same tests for three managers,
 * while the later suites cover behaviour that belongs to particular ones: log lines, start-up over
 * several frames and download from a server folder. The managers keep their pages in one shared
 * PageCache, which the base fixture resets around each test. A test usually writes the main bundle
 * and page files, requests an asset, then deletes or adds a file to find out whether the next
 * request goes to disk or to the cache.
 */
#include "services/resources/ab_page_mgr.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/settings.h"
#include "services/resources/page_fetch.h"
#include "services/resources/page_test_support.h"

namespace {

namespace fs = std::filesystem;

// Each entry of the Modes table supplies the manager type, whether it logs page loads, and its
// built-in level folder or null.
template <class Modes>
class PageMgrTest : public PageTest {
 protected:
  using Mgr = typename Modes::Mgr;
  Mgr& mgr() { return *Mgr::Instance(); }
  std::shared_ptr<const rb::Material> Sky(const std::string& page) {
    // Asks for the material that WritePage puts in the page, so page "a" must hold "Sky_a". The
    // word template is required because the type of mgr() depends on Modes.
    return mgr().template LoadABPageRes<rb::Material>(page, "Sky_" + page);
  }
};

using Modes = ::testing::Types<DidUdivPages, VozedOvudPages, TesselPages>;
TYPED_TEST_SUITE(PageMgrTest, Modes);

// A page read a second time would fail: its file is gone after the first load.
TYPED_TEST(PageMgrTest, APageIsReadOnceAndItsAssetsShared) {
  this->WritePages({{"skybox", {}}});
  auto first = this->Sky("skybox");
  ASSERT_NE(first, nullptr);
  // The expected red is the byte 0x10 scaled to the range 0 to 1, 16 / 255 or about 0.063, which
  // shows that the material was parsed and not just created.
  EXPECT_FLOAT_EQ(first->skyTop.r, 0x10 / 255.0f);
  fs::remove(this->content_.PageFile("skybox"));
  // Equal pointers mean the same object, since first still holds it and its address cannot be
  // reused.
  EXPECT_EQ(this->Sky("skybox"), first);
}

// That "b" loads proves little by itself, because a missing dependency does not fail the page that
// needs it. The non-null bundle of "common" is what shows that the first read was kept.
TYPED_TEST(PageMgrTest, SharedDependenciesAreReadOnceBeforeTheirPages) {
  this->WritePages({{"common", {}}, {"a", {"common"}}, {"b", {"common"}}});
  ASSERT_NE(this->Sky("a"), nullptr);
  fs::remove(this->content_.PageFile("common"));
  ASSERT_NE(this->Sky("b"), nullptr);
  EXPECT_NE(PageCache::Shared().abPageDic.at("common").bundle, nullptr);
  EXPECT_EQ(this->PageLog().empty(), !TypeParam::kLogs);
}

// Managers with a level folder answer this request from Resources, and the empty cache afterwards
// proves that no bundle was touched. Tessel has no such folder and takes the page path, so it
// throws for want of a main bundle.
TYPED_TEST(PageMgrTest, LevelLayoutsAskedOfPageLevelComeFromTheBuiltInLevelFolder) {
  // No streaming-assets folder at all: a page load would throw.
  const std::string folder = TypeParam::kLevelFolder ? TypeParam::kLevelFolder : "Tessel/Prefabs/Level/";
  this->content_.Write("Resources/" + folder + "Level7.prefab.json", R"({"name": "Level7"})");
  if (!TypeParam::kLevelFolder) {
    EXPECT_THROW(this->mgr().template LoadABPageRes<rb::GameObject>("level", "Level7"), rb::ContentError);
    return;
  }
  rb::GameObject* level = this->mgr().template LoadABPageRes<rb::GameObject>("level", "Level7");
  ASSERT_NE(level, nullptr);
  // The "(Clone)" suffix tells an instance placed in the scene from the loaded template.
  EXPECT_EQ(level->name(), "Level7(Clone)");
  EXPECT_TRUE(level->activeInHierarchy());
  EXPECT_EQ(PageCache::Shared().mainPage, nullptr);
  EXPECT_TRUE(PageCache::Shared().abPageDic.empty());
  EXPECT_THROW(this->mgr().template LoadABPageRes<rb::GameObject>("level", "Level8"), rb::ContentError);
}

// The first request records the failure and the second repeats it, although the page file exists
// by then.
TYPED_TEST(PageMgrTest, APageWithoutFileStaysUnloadedAndEveryRequestSaysWhy) {
  this->content_.WriteMainBundle({{"skybox", {}}});
  const std::string file = this->content_.PageFile("skybox");
  // The message joins the page, the reason kept from the failed read and the asset of this
  // request, so the reason must survive in the cache for the second attempt.
  const std::string message = "page 'skybox' is not loaded (" + file +
                              ": cannot open asset bundle: No such file): cannot load the material 'Sky_skybox'";
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      this->Sky("skybox");
      // Without this line a request that returned normally would let the test pass.
      ADD_FAILURE() << "no error";
    } catch (const rb::ContentError& e) {
      EXPECT_EQ(e.what(), message);
    }
    this->WritePage("skybox");  // too late: the page is known to be missing
  }
  // Two requests failed but one line is logged: the error is logged when the file is read, not
  // when an asset is refused.
  EXPECT_EQ(this->log_.errors(), std::vector<std::string>{file + ": cannot open asset bundle: No such file"});
}

// Page "a" stays usable when "common" cannot be read. The failure reaches a caller only when
// "common" itself is asked for.
TYPED_TEST(PageMgrTest, AMissingDependencyIsLoggedAndOnlyRequestsForItFail) {
  this->WritePages({{"common", {}}, {"a", {"common"}}});
  fs::remove(this->content_.PageFile("common"));
  EXPECT_NE(this->Sky("a"), nullptr);
  EXPECT_EQ(this->log_.errors(),
            std::vector<std::string>{this->content_.PageFile("common") + ": cannot open asset bundle: No such file"});
  EXPECT_THROW(this->Sky("common"), rb::ContentError);
}

TYPED_TEST(PageMgrTest, APageTheManifestLacksIsReportedAsSuch) {
  this->WritePages({{"skybox", {}}});
  try {
    this->Sky("ghost");
    ADD_FAILURE() << "no error";
  } catch (const rb::ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("(the manifest lists no page 'ghost')"), std::string::npos) << e.what();
  }
}

// A material that a loaded page lacks comes back as null with a logged error, whereas a template
// in the same position throws. Callers must handle the two differently.
TYPED_TEST(PageMgrTest, AMissingAssetGivesNoneButAMissingTemplateThrows) {
  this->WritePages({{"effect", {}}});
  EXPECT_EQ(this->mgr().template LoadABPageRes<rb::Material>("effect", "Sky_None"), nullptr);
  EXPECT_EQ(this->log_.errors(), std::vector<std::string>{"page 'effect' has no material 'Sky_None'"});
  try {
    this->mgr().template LoadABPageRes<rb::GameObject>("effect", "Effect_None");
    ADD_FAILURE() << "no error";
  } catch (const rb::ContentError& e) {
    // Both sides are C strings here, so EXPECT_EQ would compare addresses instead of text.
    EXPECT_STREQ(e.what(), "page 'effect' has no template 'Effect_None'");
  }
}

// Unlike materials, which are shared, templates are cloned for each request into the active scene,
// children included.
TYPED_TEST(PageMgrTest, EveryTemplateRequestGivesANewInstance) {
  this->WritePages({{"effect", {}}});
  rb::GameObject* a = this->mgr().template LoadABPageRes<rb::GameObject>("effect", "Thing_effect");
  rb::GameObject* b = this->mgr().template LoadABPageRes<rb::GameObject>("effect", "Thing_effect");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  EXPECT_EQ(a->scene(), rb::World::Get().activeScene());
  EXPECT_NE(a->transform().Find("Part"), nullptr);
}

// A failure to open the main bundle is not remembered, in contrast to a missing page: once the
// files are there, the same request succeeds.
TYPED_TEST(PageMgrTest, AMissingMainBundleThrowsAndIsTriedAgainNextTime) {
  try {
    this->Sky("skybox");
    ADD_FAILURE() << "no error";
  } catch (const rb::ContentError& e) {
    EXPECT_EQ(e.what(), this->content_.PageFile("Android") + ": cannot open asset bundle: No such file");
  }
  this->WritePages({{"skybox", {}}});
  EXPECT_NE(this->Sky("skybox"), nullptr);
}

TYPED_TEST(PageMgrTest, TheTestSwitchOpensTheDesktopMainBundle) {
  this->WritePages({{"skybox", {}}}, "StandaloneWindows64");
  // Only the desktop bundle was written, so the load succeeds only if the switch changes the file
  // name. The flag is global, and the fixture's destructor turns it off again.
  MyGamemanager::isTest_Platform_PC = true;
  EXPECT_NE(this->Sky("skybox"), nullptr);
}

// Unloading drops the cache entry but not the material, which the caller's shared pointer keeps
// alive. With the file deleted, the next request throws, which proves that it went back to disk.
TYPED_TEST(PageMgrTest, AnUnloadedPageIsReadAgainAndWhatCameFromItLivesOn) {
  this->WritePages({{"skybox", {}}, {"level", {}}});
  auto sky = this->Sky("skybox");
  ASSERT_NE(this->Sky("level"), nullptr);
  this->mgr().UnloadABPackage("skybox");
  EXPECT_EQ(PageCache::Shared().abPageDic.count("skybox"), 0u);
  EXPECT_FLOAT_EQ(sky->skyTop.r, 0x10 / 255.0f);
  fs::remove(this->content_.PageFile("skybox"));
  EXPECT_THROW(this->Sky("skybox"), rb::ContentError);
  this->mgr().UnloadAllABPackage();
  EXPECT_TRUE(PageCache::Shared().abPageDic.empty());
}

class PageLogTest : public PageTest {};

// The first load finds no main bundle and logs three lines: main bundle, dependency, page. The
// second logs two, as "common" is already there, and the third logs only that the main bundle is
// loaded. The Tessel call adds nothing, which leaves six.
TEST_F(PageLogTest, DidUdivAndVozedOvudLogMainBundleDependencyAndPageLoads) {
  WritePages({{"common", {}}, {"a", {"common"}}, {"b", {"common"}}});
  ABPageMgr::Instance()->LoadABPage("a");
  ABPageMgr::Instance()->LoadABPage("b");
  // The cache is shared: the other mode finds both pages loaded.
  ABPageMgr_Water::Instance()->LoadABPage("a");
  ABPageMgr_Tessel::Instance()->LoadABPage("b");
  EXPECT_EQ(PageLog(), (std::vector<std::string>{"主包未加载。", "加载依赖包: common", "加载当前包: a", "主包已加载。",
                                                 "加载当前包: b", "主包已加载。"}));
}

TEST_F(PageLogTest, DidUdivAndVozedOvudCallBackAtOnceOnInit) {
  // The plus signs turn both lambdas into plain function pointers, giving the list the single
  // element type it needs.
  for (auto init : {+[](std::function<void()> cb) { ABPageMgr::Instance()->init(cb); },
                    +[](std::function<void()> cb) { ABPageMgr_Water::Instance()->init(cb); }}) {
    int calls = 0;
    init([&] { ++calls; });
    EXPECT_EQ(calls, 1);
  }
  int lines = 0;
  for (const auto& [level, text] : log_.lines) lines += text == "不是web，直接return";
  EXPECT_EQ(lines, 2);
}

class TesselStartTest : public PageTest {
 protected:
  ABPageMgr_Tessel& mgr() { return *ABPageMgr_Tessel::Instance(); }
};

// Start-up has two steps: judgePlatform reports the number of pages, then init calls back once per
// page. Both finish only while frames run and web requests are polled, hence RunUntil.
TEST_F(TesselStartTest, CountsThePagesThenFetchesEachOverSeveralFramesAFailedOneIncluded) {
  WritePages({{"a", {}}, {"b", {}}, {"c", {}}});
  fs::remove(content_.PageFile("b"));
  // Minus one means "not reported yet", because zero is a valid count.
  int pages = -1;
  mgr().judgePlatform([&](int n) { pages = n; });
  EXPECT_EQ(pages, -1);  // the main bundle is still on its way
  ASSERT_TRUE(RunUntil([&] { return pages >= 0; }));
  EXPECT_EQ(pages, 3);

  int loaded = 0;
  std::vector<size_t> cachedAtCallback;
  mgr().init([&] {
    ++loaded;
    cachedAtCallback.push_back(PageCache::Shared().abPageDic.size());
  });
  EXPECT_EQ(loaded, 0);
  ASSERT_TRUE(RunUntil([&] { return loaded == 3; }));
  // Each callback comes before its page joins the cache.
  EXPECT_EQ(cachedAtCallback, (std::vector<size_t>{0, 1, 2}));

  // With its file gone, "a" can only come from the cache filled during init.
  fs::remove(content_.PageFile("a"));
  EXPECT_NE(mgr().LoadABPageRes<rb::Material>("a", "Sky_a"), nullptr);
  try {
    mgr().LoadABPageRes<rb::Material>("b", "Sky_b");
    ADD_FAILURE() << "no error";
  } catch (const rb::ContentError& e) {
    // Only the start of the message is compared. It names the page by file URL, as it was fetched
    // by a web request, and the rest is the reason given by that request.
    EXPECT_TRUE(
        std::string(e.what()).starts_with("page 'b' is not loaded (" + LocalFileUrl(content_.PageFile("b")) + ": "))
        << e.what();
  }
}

// The count callback still comes, with zero, so a caller waiting for it does not hang.
TEST_F(TesselStartTest, WithoutAMainBundleThereAreNoPagesToCount) {
  int pages = -1;
  mgr().judgePlatform([&](int n) { pages = n; });
  ASSERT_TRUE(RunUntil([&] { return pages >= 0; }));
  EXPECT_EQ(pages, 0);
  EXPECT_EQ(log_.errors().size(), 1u);
}

// The download routine against a resource server that is a local folder.
template <class Modes>
class DownloadTest : public PageTest {
 protected:
  // The content folder belongs to the base class, so it exists before this body runs. The setting
  // has to be in place before a manager's webPath is read.
  DownloadTest() { rb::settings::Set(kResourceServerSetting, "file://" + content_.root() + "/server"); }
  ~DownloadTest() override { rb::settings::Set(kResourceServerSetting, ""); }
};

// The folder starts and ends with a slash, so it can be joined directly to the server address
// before it and a page name after it.
struct DidUdivDownload {
  using Mgr = ABPageMgr;
  static constexpr const char* kFolder = "/file/wechat/tumbleon/v111/wechat.tumbleon.v111.res/StreamingAssets/";
  static constexpr const char* kSeparator = "--";
};
struct VozedOvudDownload {
  using Mgr = ABPageMgr_Water;
  static constexpr const char* kFolder = "/file/wechat/brookrun/v201/wechat.brookrun.v201.res/StreamingAssets/";
  static constexpr const char* kSeparator = "----";
};
using Downloads = ::testing::Types<DidUdivDownload, VozedOvudDownload>;
TYPED_TEST_SUITE(DownloadTest, Downloads);

TYPED_TEST(DownloadTest, FetchesTheMainBundleAndEveryPageFromTheServerFolder) {
  const std::string folder = "server" + std::string(TypeParam::kFolder);
  // The manifest lists "skybox" before "music", and the log lines are expected in that order.
  const std::string manifest = rb::AssetBundleManifest({{"skybox", {}}, {"music", {}}}).ToJson();
  this->content_.Write(folder + "Android",
                       rb::WriteBundleArchive({{"AssetBundleManifest.json", rb::test::Bytes(manifest)}}, "Android"));
  this->content_.Write(
      folder + "skybox",
      rb::WriteBundleArchive({{"Sky_skybox.mat.json", rb::test::Bytes(rb::test::kSkyMaterial)}}, "skybox"));
  this->content_.Write(folder + "music", rb::WriteBundleArchive({}, "music"));
  auto* mgr = TypeParam::Mgr::Instance();
  EXPECT_EQ(mgr->webPath, "file://" + this->content_.root() + "/" + folder);
  bool done = false;
  mgr->loadMainPack([&] { done = true; });
  ASSERT_TRUE(this->RunUntil([&] { return done; }));
  std::vector<std::string> lines;
  for (const auto& [level, text] : this->log_.lines) {
    // Keeps the per-page lines, which end with the server folder, and skips whatever else was
    // logged.
    if (text.ends_with(mgr->webPath)) lines.push_back(text);
  }
  EXPECT_EQ(lines, (std::vector<std::string>{"skybox" + std::string(TypeParam::kSeparator) + mgr->webPath,
                                             "music" + std::string(TypeParam::kSeparator) + mgr->webPath}));
  // Nothing was written to the local page folder, so this material can only come from the
  // downloaded bundle.
  EXPECT_NE(mgr->template LoadABPageRes<rb::Material>("skybox", "Sky_skybox"), nullptr);
}

}  // namespace
