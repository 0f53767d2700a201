/*
 * Checks where a debug line ends up. Debugger passes its text to the platform log, watched here
 * through a listener, or to DebugMgr::errorInfoList, depending on the runtime target in the app
 * options. The list, the flag and the options are shared static state, so what one test leaves
 * behind the next one sees.
 */
#include <gtest/gtest.h>

#include "platform/app/app.h"
#include "platform/core/log.h"
#include "settings/debug/debug_mgr.h"
#include "base/debugger.h"

namespace {

TEST(DebugConsole, SwitchCountsOnlyWhenShown) {
  DebugMgr::DebugInfo = false;
  DebugMgr::DebugCount = 0;
  // The three calls show, hide and show the console, so a count taken on showing reaches 2;
  // counting each call would give 3.
  DebugMgr::Switch();
  DebugMgr::Switch();
  DebugMgr::Switch();
  EXPECT_TRUE(DebugMgr::DebugInfo);
  ASSERT_FALSE(DebugMgr::errorInfoList.empty());
  EXPECT_EQ(DebugMgr::errorInfoList.front(), "2");
}

TEST(DebugConsole, DesktopLinesGoToTheLogAtTheirLevel) {
  std::vector<std::pair<rb::LogLevel, std::string>> seen;
  int id = rb::log::AddListener([&](rb::LogLevel level, std::string_view text) { seen.emplace_back(level, text); });
  DebugMgr::errorInfoList.clear();
  Debugger::LogError("x");
  Debugger::Log(42);
  Debugger::LogWarning(true);
  rb::log::RemoveListener(id);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0], std::make_pair(rb::LogLevel::Error, std::string("x")));
  EXPECT_EQ(seen[1], std::make_pair(rb::LogLevel::Info, std::string("42")));
  EXPECT_EQ(seen[2], std::make_pair(rb::LogLevel::Warning, std::string("True")));
  EXPECT_TRUE(DebugMgr::errorInfoList.empty());
}

TEST(DebugConsole, PhoneLinesGoToTheConsoleOnly) {
  rb::AppOptions phone;
  phone.target = rb::RuntimeTarget::Android;
  rb::App::SetOptions(phone);
  int logged = 0;
  int id = rb::log::AddListener([&](rb::LogLevel, std::string_view) { ++logged; });
  DebugMgr::errorInfoList.clear();
  Debugger::LogError("x");
  rb::log::RemoveListener(id);
  // The options are global: without this reset later tests would still run as a phone.
  rb::App::SetOptions(rb::AppOptions{});
  EXPECT_EQ(logged, 0);
  EXPECT_EQ(DebugMgr::errorInfoList, std::vector<std::string>{"x"});
}

}  // namespace
