// The host-platform start-up chain and server reports against a real HTTP server on
// loopback, with the host platform played back from its file.
#include "sdk/tool/nx_tool_wechat.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <condition_variable>
#include <map>
#include <mutex>

#include "platform/prefs/prefs.h"
#include "platform/web/loopback_server.h"
#include "sdk/ad/nx_ad_manager.h"
#include "sdk/sdk_test_support.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using nlohmann::json;

// The values hold a space, an ampersand and an equals sign, which would split or garble the query
// if device_data were sent unescaped.
const json kSystemInfo = {{"brand", "desk top"}, {"model", "a&b=c"}, {"pixelRatio", 2}};
// The two suffixes differ in uid alone: 0 while no uid is stored, 77 once the login answer or the
// preferences supply one. device_uid stays 0 in both.
const std::string kSuffix0 = "&zez=true&app_id=wx1&channel=wechat&device_uid=0&uid=0&game_version=1.2.3";
const std::string kSuffix77 = "&zez=true&app_id=wx1&channel=wechat&device_uid=0&uid=77&game_version=1.2.3";

// The server picks its reply by the query's "m" parameter and records each raw request target. Its
// handler runs on the server's own threads while the test plays frames, so replies, targets,
// device data and the release flag are all reached under mutex_. Tests adjust replies, host file
// and preferences first and then start the SDK, which reads them as it comes up.
class NxToolWechatTest : public sdk_test::SdkTest {
 protected:
  struct Reply {
    int status = 200;
    std::string body;
    bool hold = false;  // answers only when the test releases it
  };

  NxToolWechatTest() {
    answers_ = {{"login", {200, "{\"uid\":77}"}}, {"gconfig", {200, "{\"first_show_ad_time\":1}"}},
                {"rlevel", {200, "ok"}}, {"revent", {200, "ok"}}};
    server_.server.Get("/gss", [this](const httplib::Request& req, httplib::Response& res) {
      Reply answer;
      {
        // The lock covers recording and copying the reply, and ends before any waiting or sending,
        // so a slow answer does not block Targets() or other requests.
        std::lock_guard lock(mutex_);
        targets_.push_back(req.target);
        if (req.has_param("device_data")) deviceData_ = req.get_param_value("device_data");
        // An "m" without an entry gets a default Reply from operator[], that is status 200 with an
        // empty body.
        answer = answers_[req.get_param_value("m")];
      }
      if (answer.hold) {
        std::unique_lock lock(mutex_);
        // Waiting gives up the mutex, so other requests and the test's accessors carry on. The
        // predicate covers a release that came before the wait began, and the ten-second limit
        // ends the wait if no release comes.
        released_.wait_for(lock, std::chrono::seconds(10), [this] { return release_; });
      }
      res.status = answer.status;
      res.set_content(answer.body, "application/json");
    });
    server_.Start();
    UseTarget(rb::RuntimeTarget::WeChat);
    // The local first_show_ad_time is 7 and the server's default answer says 1, so the value read
    // back tells which source won.
    WriteConfig({{"app_id", "wx1"}, {"version", "1.2.3"}, {"first_show_ad_time", 7}, {"video_pos_id", "adunit-1"}});
    WriteHost(json::object());
  }
  // Wakes a handler still holding an answer, so that it need not sit out its ten seconds.
  ~NxToolWechatTest() override { Release(); }

  // Runs before the test body, so a test can still point the setting at another address, as the
  // unreachable-server test does.
  void SetUp() override { rb::settings::Set("sdk.server", server_.Url("")); }

  // The host platform's file: instant init and login unless `patch` says otherwise.
  void WriteHost(const json& patch) {
    json host = {{"init", {{"seconds", 0}}},
                 {"login", {{"seconds", 0}, {"code", "c0de/+x"}}},
                 {"systemInfo", kSystemInfo},
                 {"rewardedVideo", {{"loadSeconds", 0}, {"watchSeconds", 1}, {"watchedToEnd", true}}}};
    // A merge patch works key by key: {"login": {"error": "auth deny"}} adds the error and keeps
    // the default seconds and code. A patch that is not an object would replace the whole
    // document, hence the check. Each call starts from the defaults, so patches do not pile up
    // over a test's cases.
    if (patch.is_object()) host.merge_patch(patch);
    WriteResource("NxConfig/host_platform.json", host.dump());
  }
  // Affects requests that arrive later; one already being handled works on its own copy.
  void Answer(const std::string& m, Reply answer) {
    std::lock_guard lock(mutex_);
    answers_[m] = answer;
  }
  // The flag is never set back, so after one release further held replies of the same test go out
  // at once.
  void Release() {
    {
      std::lock_guard lock(mutex_);
      release_ = true;
    }
    released_.notify_all();
  }
  // Returns a copy, which the caller can examine while the server keeps adding targets.
  std::vector<std::string> Targets() {
    std::lock_guard lock(mutex_);
    return targets_;
  }
  std::string DeviceData() {
    std::lock_guard lock(mutex_);
    return deviceData_;
  }
  // Starts the SDK and plays frames until server init (or 10 s).
  void StartAndWait() {
    StartSdk();
    // A failed ASSERT leaves this helper only; the calling test goes on to its own checks.
    ASSERT_TRUE(RunUntil([] { return NxUtils::commonIsInit; }));
    Run(0.5f);  // time for anything that would come twice
  }

  LoopbackServer server_;

 private:
  std::mutex mutex_;
  std::condition_variable released_;
  bool release_ = false;
  std::map<std::string, Reply> answers_;
  std::vector<std::string> targets_;
  std::string deviceData_;
};

TEST_F(NxToolWechatTest, FirstStartLogsInReportsTheLoginStoresTheUidAndLoadsTheConfiguration) {
  StartSdk();
  // Registered before the frames that lead to server init, so its log line can be placed against
  // the start-up lines below.
  NxUtils::registerServerInitEvent([] { NxUtils::showLog("My_UI_Main: 组件初始化成功：开始展示广告！"); });
  ASSERT_TRUE(RunUntil([] { return NxUtils::commonIsInit; }));
  Run(0.5f);

  // The order matters as much as the text: the login report still carries uid=0, and the
  // configuration request after it already carries the uid from the login answer. The login code
  // goes out unescaped, unlike the device data.
  EXPECT_THAT(Targets(), ElementsAre("/gss?m=login&device_data=" + GssUrlEncode(kSystemInfo.dump()) +
                                         "&code=c0de/+x" + kSuffix0,
                                     "/gss?m=gconfig" + kSuffix77));
  // The server's decoded parameter equals the original JSON, so the escaping loses nothing.
  EXPECT_EQ(DeviceData(), kSystemInfo.dump());
  EXPECT_EQ(rb::prefs::GetInt("st_key_uid", 0), 77);
  EXPECT_EQ(NxUtils::getConfigIntValue("first_show_ad_time", 0), 1);  // the server's, not the local 7
  EXPECT_EQ(Count("组件初始化成功！"), 1);

  // Gives the index of the first exact match, or logs.size() when there is none. A missing line on
  // the left of a comparison therefore fails it.
  auto at = [&](const std::string& line) { return std::ranges::find(logs, line) - logs.begin(); };
  EXPECT_LT(at("当前平台为：微信小游戏"), at("微信SDK初始化成功！"));
  EXPECT_LT(at("微信SDK初始化成功！"), at("开始微信登录"));
  EXPECT_LT(at("开始微信登录"), at("打印设备信息:" + kSystemInfo.dump()));
  EXPECT_LT(at("微信登录成功：c0de/+x"), at("上报登录成功 result:{\"uid\":77}"));
  EXPECT_LT(at("上报登录成功 result:{\"uid\":77}"), at("获取配置成功！result:{\"first_show_ad_time\":1}"));
  EXPECT_LT(at("组件配置初始化完成，执行广告配置初始化！"), at("My_UI_Main: 组件初始化成功：开始展示广告！"));
}

// A stored uid skips both the platform login and its report, leaving one request in all.
TEST_F(NxToolWechatTest, ASecondStartOnlyLoadsTheConfigurationWithTheStoredUid) {
  rb::prefs::SetInt("st_key_uid", 77);
  StartAndWait();
  EXPECT_THAT(Targets(), ElementsAre("/gss?m=gconfig" + kSuffix77));
  EXPECT_THAT(rb::hostsdk::Calls(), Not(Contains("Login")));
}

TEST_F(NxToolWechatTest, AFailingOrGarbledServerFallsBackToTheLocalSectionWithOneServerInit) {
  const struct {
    const char* what;
    Reply gconfig;
    const char* failureLog;
  } cases[] = {
      {"error status", {500, "{\"first_show_ad_time\":1}"}, "获取配置失败,使用本地配置！result:HTTP/1.1 500 Internal Server Error"},
      {"not JSON", {200, "<html>busy</html>"}, "获取配置失败,使用本地配置！result:the answer is not a JSON object: <html>busy</html>"},
      {"not an object", {200, "[1,2]"}, "获取配置失败,使用本地配置！result:the answer is not a JSON object: [1,2]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    // With the uid stored, gconfig is the sole request, so the fallback seen here has no other
    // cause. The error-status case has a body that would parse to 1; reading 7 shows that the body
    // is ignored when the status is an error.
    rb::prefs::SetInt("st_key_uid", 77);
    Answer("gconfig", c.gconfig);
    // Count must see this start's lines alone, or the later cases would find more than one server
    // init.
    logs.clear();
    StartAndWait();
    EXPECT_EQ(NxUtils::getConfigIntValue("first_show_ad_time", 0), 7);
    EXPECT_TRUE(Logged(c.failureLog));
    EXPECT_EQ(Count("组件初始化成功！"), 1);
  }
}

TEST_F(NxToolWechatTest, AnUnreachableServerFallsBackToo) {
  // No uid is stored, so the login report is tried first and fails too. Start-up still goes on to
  // the configuration request, which is why both failure lines are expected.
  rb::settings::Set("sdk.server", "http://127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort()));
  StartAndWait();
  EXPECT_EQ(NxUtils::getConfigIntValue("first_show_ad_time", 0), 7);
  EXPECT_EQ(Count("组件初始化成功！"), 1);
  EXPECT_THAT(logs, Contains(HasSubstr("上报登录失败 result:")));
  EXPECT_THAT(logs, Contains(HasSubstr("获取配置失败,使用本地配置！result:")));
}

TEST_F(NxToolWechatTest, AFailedLoginOrALoginAnswerWithoutUidLoadsTheConfigurationAsUidZero) {
  const struct {
    const char* what;
    json hostPatch;
    Reply login;
    // Whether a login report reaches the server. It does not when the platform login itself fails,
    // as there is no code to report.
    bool reported;
  } cases[] = {
      {"platform login fails", {{"login", {{"error", "auth deny"}}}}, {200, "{\"uid\":77}"}, false},
      {"report fails", json::object(), {404, ""}, true},
      {"no uid", json::object(), {200, "{\"id\":5}"}, true},
      {"uid not an integer", json::object(), {200, "{\"uid\":\"77\"}"}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    // A uid left in the preferences would skip the login that each case is about.
    rb::prefs::DeleteAll();
    WriteHost(c.hostPatch);
    Answer("login", c.login);
    // The fixture's target list grows over all cases, so each case counts from its own starting
    // point: two new targets for login plus gconfig, one for gconfig alone.
    size_t before = Targets().size();
    StartAndWait();
    auto targets = Targets();
    ASSERT_EQ(targets.size() - before, c.reported ? 2u : 1u);
    EXPECT_EQ(targets.back(), "/gss?m=gconfig" + kSuffix0);
    // Nothing is stored after a failed login, not even a zero. As a stored uid is what skips the
    // login, the next start can try again.
    EXPECT_FALSE(rb::prefs::HasKey("st_key_uid"));
    EXPECT_EQ(NxUtils::getConfigIntValue("first_show_ad_time", 0), 1);
  }
  // These lines come from different cases, so the log must be kept over the whole loop.
  EXPECT_TRUE(Logged("微信登录失败：auth deny"));
  EXPECT_TRUE(Logged("上报登录失败 result:HTTP/1.1 404 Not Found"));
  EXPECT_TRUE(Logged("上报登录失败 result:the answer has no integer \"uid\": {\"id\":5}"));
}

TEST_F(NxToolWechatTest, AConfigurationThatNeverComesGivesWayToTheLocalSectionAfterTheDeadline) {
  rb::prefs::SetInt("st_key_uid", 77);
  Answer("gconfig", {200, "{\"first_show_ad_time\":1}", true});
  StartSdk();
  // Waits until the request has reached the server, so that the time played next is spent waiting
  // for this answer.
  ASSERT_TRUE(RunUntil([&] { return !Targets().empty(); }));
  // Stops one second short of the deadline, where nothing may have happened yet. The two seconds
  // that follow carry the clock past it.
  Run(NxToolWechat::kStartUpDeadlineSeconds - 1, 1);
  EXPECT_FALSE(NxUtils::commonIsInit);
  Run(2, 1);
  EXPECT_TRUE(NxUtils::commonIsInit);
  EXPECT_TRUE(Logged("获取配置超时,使用本地配置！"));

  Release();  // the late answer is ignored
  // The request's own success line proves that the late answer did arrive. Only then do the checks
  // show that it neither repeats server init nor replaces the local 7.
  ASSERT_TRUE(RunUntil([&] { return Logged("GetRequest success result:{\"first_show_ad_time\":1}"); }));
  EXPECT_EQ(Count("组件初始化成功！"), 1);
  EXPECT_EQ(NxUtils::getConfigIntValue("first_show_ad_time", 0), 7);
}

TEST_F(NxToolWechatTest, APlatformThatRefusesToStartLeavesTheSdkWithoutServerInit) {
  WriteHost({{"init", {{"error", "host SDK unavailable"}}}});
  StartSdk();
  // Playing past the deadline shows that its fallback does not cover a platform that never
  // started: there is no request and no server init.
  Run(NxToolWechat::kStartUpDeadlineSeconds + 1, 1);
  EXPECT_FALSE(NxUtils::commonIsInit);
  EXPECT_TRUE(Logged("host SDK unavailable"));
  EXPECT_THAT(Targets(), IsEmpty());
}

TEST_F(NxToolWechatTest, ReportsCarryTheirQueryAndTheCommonSuffix) {
  rb::prefs::SetInt("st_key_uid", 77);
  StartAndWait();
  NxUtils::nxTool->ReportLevel("complete", 12);
  NxUtils::nxTool->sendEvent("level up&more");
  // The two reports are under way together and may finish in either order, so the wait adds up
  // their success lines and the targets are checked without regard to order.
  ASSERT_TRUE(RunUntil([&] { return Count("上报关卡成功 result:ok") + Count("上报自定义事件成功 result:ok") == 2; }));
  auto targets = Targets();
  EXPECT_THAT(targets, Contains("/gss?m=rlevel&level_id=12&status=complete" + kSuffix77));
  // The event text is escaped, with the space as %20 and the ampersand as %26; otherwise "more"
  // would become a parameter of its own.
  EXPECT_THAT(targets, Contains("/gss?m=revent&event=level%20up%26more" + kSuffix77));
  EXPECT_TRUE(Logged("关卡上报：#levelStatus=complete #level=12，成功！"));
}

TEST_F(NxToolWechatTest, VibrationGoesToTheHostPlatform) {
  rb::prefs::SetInt("st_key_uid", 77);
  StartAndWait();
  // Drops the calls made during start-up, so the exact list below holds the two vibrations alone.
  rb::hostsdk::ClearCalls();
  NxUtils::vibrate(VibrateType::Short);
  NxUtils::vibrate(VibrateType::Long);
  EXPECT_THAT(rb::hostsdk::Calls(), ElementsAre("VibrateShort", "VibrateLong"));
  EXPECT_TRUE(Logged("调用了短震动"));
  EXPECT_TRUE(Logged("调用了长震动"));
}

TEST_F(NxToolWechatTest, RewardedVideosRewardOnlyAVideoWatchedToTheEnd) {
  const struct {
    // Merged over the default rewardedVideo section, whose watchedToEnd is true. The two error
    // cases keep that true and must fail all the same.
    json video;
    const char* result;
  } cases[] = {
      {{{"watchedToEnd", true}}, "success"},
      {{{"watchedToEnd", false}}, "fail:播放完整激励视频才能获取到奖励！"},
      {{{"loadError", "no fill"}}, "fail:激励视频加载失败！"},
      {{{"showError", "busy"}}, "fail:激励视频加载失败！"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.video.dump());
    Restart();
    rb::prefs::SetInt("st_key_uid", 77);
    // The default gconfig answer has no video_pos_id, so this one supplies the id that the video
    // is set up with.
    Answer("gconfig", {200, "{\"video_pos_id\":\"adunit-1\"}"});
    WriteHost({{"rewardedVideo", c.video}});
    StartAndWait();
    std::vector<std::string> results;
    NxAdManager::showReardVideoAd(RewardVideoCallBack{[&] { results.push_back("success"); },
                                                      [&](const std::string& m) { results.push_back("fail:" + m); }});
    // Loading takes 0 s and watching 1 s by the host file, so two seconds see the video closed.
    // The single expected element also rules out a second callback.
    Run(2);
    EXPECT_THAT(results, ElementsAre(c.result));
  }
  EXPECT_TRUE(Logged("Wechat initRewardVideoAd id=adunit-1"));
  EXPECT_TRUE(Logged("reward videoAd error:no fill"));
  EXPECT_TRUE(Logged("reward videoAd close:False"));
}

TEST_F(NxToolWechatTest, BeforeServerInitRequestsAreRefusedAndVideosFail) {
  rb::prefs::SetInt("st_key_uid", 77);
  // Holding the configuration answer keeps the SDK short of server init for the whole test.
  Answer("gconfig", {200, "{}", true});
  StartSdk();
  std::vector<std::string> failures;
  NxAdManager::showReardVideoAd(RewardVideoCallBack{[] {}, [&](const std::string& m) { failures.push_back(m); }});
  NxAdManager::showBannerAd(1);
  // No frames are played after the request, so the failure callback must come from within the call
  // itself.
  EXPECT_THAT(failures, ElementsAre("激励视频加载失败！"));
  EXPECT_THAT(logs, Contains("组件未初始化成功！"));
}

}  // namespace
