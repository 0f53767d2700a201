#include "sdk/web/nx_http_request.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/core/log.h"
#include "platform/scene/world.h"
#include "platform/web/loopback_server.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Has no behaviour of its own; it is there to own coroutines, so that destroying its object stops
// them.
class RoutineHost : public rb::Behaviour {
  RB_COMPONENT(RoutineHost)
};

class NxHttpRequestTest : public ::testing::Test {
 protected:
  NxHttpRequestTest() {
    static const bool polled = (rb::web::InstallFrameStage(), true);
    (void)polled;
    rb::World::Get().Reset();
    host_ = rb::GameObject::Create("NxUtils")->AddComponent<RoutineHost>();
    listener_ = rb::log::AddListener([this](rb::LogLevel, std::string_view line) {
      if (line.starts_with("[NxCommon]:")) logs_.emplace_back(line);
    });
    server_.server.Get("/gss", [](const httplib::Request& req, httplib::Response& res) {
      const std::string m = req.get_param_value("m");
      res.set_content(m == "empty" ? "" : m == "huge" ? std::string(8 << 20, 'x') : "{\"uid\":7}", "application/json");
    });
    server_.server.Post("/gss", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content("posted " + req.get_param_value("event"), "text/plain");
    });
    server_.Start();
  }
  ~NxHttpRequestTest() override {
    rb::log::RemoveListener(listener_);
    rb::World::Get().Reset();
  }

  HttpRequestCallBack Recording() {
    return {[this](const std::string& r) { successes_.push_back(r); },
            [this](const std::string& e) { failures_.push_back(e); }};
  }
  // Frames as the game runs them, until a callback came (or 10 s).
  void RunUntilAnswered() {
    // Frame time is simulated but the request needs real time, hence the short sleep per frame and
    // the limit on the steady clock. Running out of time is not reported here; the caller sees it
    // as empty vectors.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (successes_.empty() && failures_.empty() && std::chrono::steady_clock::now() < deadline) {
      rb::World::Get().RunFrame(1.0f / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  LoopbackServer server_;
  RoutineHost* host_ = nullptr;
  int listener_ = 0;
  std::vector<std::string> logs_, successes_, failures_;
};

TEST_F(NxHttpRequestTest, GetReportsTheBodyAndLogsBothSteps) {
  std::string url = server_.Url("/gss?m=login");
  host_->StartCoroutine(NxHttpRequest::GetRequest(url, Recording()));
  RunUntilAnswered();
  EXPECT_THAT(successes_, ElementsAre("{\"uid\":7}"));
  EXPECT_THAT(failures_, IsEmpty());
  EXPECT_THAT(logs_, ElementsAre("[NxCommon]:GetRequest #url=" + url,
                                 "[NxCommon]:GetRequest success result:{\"uid\":7}"));
}

// An empty body with a good status must reach the success callback as an empty string, not count
// as a failure.
TEST_F(NxHttpRequestTest, EmptyBodyIsASuccess) {
  host_->StartCoroutine(NxHttpRequest::GetRequest(server_.Url("/gss?m=empty"), Recording()));
  RunUntilAnswered();
  EXPECT_THAT(successes_, ElementsAre(""));
}

// A server answering megabytes must not fill the disk through the log.
TEST_F(NxHttpRequestTest, AHugeBodyIsLoggedAsItsFirstTwoKilobytesAndItsLength) {
  host_->StartCoroutine(NxHttpRequest::GetRequest(server_.Url("/gss?m=huge"), Recording()));
  RunUntilAnswered();
  ASSERT_EQ(successes_.size(), 1u);
  EXPECT_EQ(successes_[0].size(), 8u << 20);
  ASSERT_EQ(logs_.size(), 2u);
  EXPECT_EQ(logs_[1], "[NxCommon]:GetRequest success result:" + std::string(2048, 'x') + "... (8388608 bytes)");
}

TEST_F(NxHttpRequestTest, ErrorStatusCallsOnFailWithTheErrorText) {
  std::string url = server_.Url("/missing");
  host_->StartCoroutine(NxHttpRequest::GetRequest(url, Recording()));
  RunUntilAnswered();
  EXPECT_THAT(successes_, IsEmpty());
  EXPECT_THAT(failures_, ElementsAre("HTTP/1.1 404 Not Found"));
  EXPECT_THAT(logs_, ElementsAre("[NxCommon]:GetRequest #url=" + url,
                                 "[NxCommon]:GetRequest #url=" + url + " #erro:HTTP/1.1 404 Not Found"));
}

TEST_F(NxHttpRequestTest, PostSendsFieldsAndLogsOnlyTheResult) {
  host_->StartCoroutine(
      NxHttpRequest::PostRequest(server_.Url("/gss"), {{"event", "level up"}}, Recording()));
  RunUntilAnswered();
  EXPECT_THAT(successes_, ElementsAre("posted level up"));
  // Unlike GET, a POST logs no line when it starts, so neither the address nor the fields show up
  // on success.
  EXPECT_THAT(logs_, ElementsAre("[NxCommon]:PostRequest success result:posted level up"));

  // RunUntilAnswered returns at once while a result is present, so the first answer must be
  // cleared before the second request.
  successes_.clear();
  logs_.clear();
  std::string url = server_.Url("/missing");
  host_->StartCoroutine(NxHttpRequest::PostRequest(url, {}, Recording()));
  RunUntilAnswered();
  EXPECT_THAT(failures_, ElementsAre("HTTP/1.1 404 Not Found"));
  EXPECT_THAT(logs_, ElementsAre("[NxCommon]:PostRequest #url=" + url + " #erro:HTTP/1.1 404 Not Found"));
}

TEST_F(NxHttpRequestTest, WithoutCallbacksTheResultIsOnlyLogged) {
  host_->StartCoroutine(NxHttpRequest::GetRequest(server_.Url("/missing"), {}));
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // There are no callbacks to wait for, so the loop watches the log instead: one line for the
  // start and one for the error.
  while (logs_.size() < 2 && std::chrono::steady_clock::now() < deadline) {
    rb::World::Get().RunFrame(1.0f / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(logs_.size(), 2u);
}

TEST_F(NxHttpRequestTest, StoppedRoutineReleasesItsRequestAndCallsNothing) {
  host_->StartCoroutine(NxHttpRequest::GetRequest(server_.Url("/gss?m=login"), Recording()));
  // No frame has run yet, so the one line expected below was logged inside StartCoroutine, and the
  // request was already begun when its host was destroyed.
  rb::DestroyImmediate(host_->gameObject());
  // Keeps playing frames for 200 ms of real time, in which a late answer would show itself.
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
  while (std::chrono::steady_clock::now() < until) {
    rb::World::Get().RunFrame(1.0f / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_THAT(successes_, IsEmpty());
  EXPECT_THAT(logs_, ElementsAre("[NxCommon]:GetRequest #url=" + server_.Url("/gss?m=login")));
}

}  // namespace
