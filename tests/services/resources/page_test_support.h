// Page manager tests: the three managers as a table, a fresh page cache and world per
// test, frames that poll the web requests, and the page manager's log lines.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/my_gamemanager.h"
#include "platform/content/content_test_support.h"
#include "platform/prefs/store_test_support.h"
#include "platform/scene/world.h"
#include "platform/web/web_request.h"
#include "services/resources/ab_page_mgr.h"

struct DidUdivPages {
  using Mgr = ABPageMgr;
  static constexpr bool kLogs = true;
  static constexpr const char* kLevelFolder = "Prefabs/Level/";
};
struct VozedOvudPages {
  using Mgr = ABPageMgr_Water;
  static constexpr bool kLogs = true;
  static constexpr const char* kLevelFolder = "VozedOvud/Prefabs/Level/";
};
struct TesselPages {
  using Mgr = ABPageMgr_Tessel;
  static constexpr bool kLogs = false;
  static constexpr const char* kLevelFolder = nullptr;
};

class PageTest : public ::testing::Test {
 protected:
  PageTest() {
    rb::World::Get().Reset();
    PageCache::ResetForTests();
  }
  ~PageTest() override {
    rb::World::Get().Reset();
    PageCache::ResetForTests();
    MyGamemanager::isTest_Platform_PC = false;
  }

  // Runs frames, polling web requests as the frame loop does, until `done` (at most
  // 10 s of frames).
  static bool RunUntil(const std::function<bool()>& done) {
    for (int frame = 0; frame < 600 && !done(); ++frame) {
      rb::web::Poll();
      rb::World::Get().RunFrame(1.0f / 60);
    }
    return done();
  }

  // Writes the main bundle listing `pages` and a page file for each one with a sky
  // material named "Sky_" + page and a template named "Thing_" + page.
  void WritePages(const std::vector<rb::AssetBundleManifest::Page>& pages, const std::string& main = "Android") {
    content_.WriteMainBundle(pages, main);
    for (const auto& page : pages) WritePage(page.name);
  }
  void WritePage(const std::string& page) {
    content_.WritePage(page, {{"Sky_" + page + ".mat.json", rb::test::Bytes(rb::test::kSkyMaterial)},
                              {"Thing_" + page + ".prefab.json", rb::test::Bytes(rb::test::kTemplate)}});
  }

  // The page manager's own lines, in order.
  std::vector<std::string> PageLog() const {
    std::vector<std::string> out;
    for (const auto& [level, text] : log_.lines) {
      for (const char* prefix : {"主包未加载。", "主包已加载。", "加载依赖包: ", "加载当前包: "}) {
        if (text.starts_with(prefix)) out.push_back(text);
      }
    }
    return out;
  }

  rb::test::TempContent content_;
  rb::test::LogCapture log_;
};
