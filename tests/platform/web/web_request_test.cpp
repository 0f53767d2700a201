/*
 * Runs web requests against a real local server and against files. A test creates a request, sends
 * it and calls Await, which polls on the test's thread until the request is done; error, response
 * code and text are read after that. The server answers on a thread of its own, with routes that
 * mostly echo what they received, so the tests can see what went over the wire.
 */
#include <unistd.h>

#include <string>

#include "platform/web/web_request.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/web/loopback_server.h"

namespace {

using rb::web::Request;
using ::testing::HasSubstr;

// Polls as the frame loop would, until the request is done (at most 10 s).
void Await(const Request& request) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!request.isDone() && std::chrono::steady_clock::now() < deadline) {
    // Polling moves the transfers forward; without it the loop would just run to its deadline.
    rb::web::Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // A fatal failure here returns from Await alone; the calling test goes on to its own checks.
  ASSERT_TRUE(request.isDone()) << request.url();
}

class WebRequestTest : public ::testing::Test {
 protected:
  WebRequestTest() {
    // Routes are registered before Start, which begins serving them. A missing parameter reads as
    // empty, hence the bare "uid=" in some expected texts.
    server_.server.Get("/echo", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content("m=" + req.get_param_value("m") + " uid=" + req.get_param_value("uid"), "text/plain");
    });
    server_.server.Post("/form", [](const httplib::Request& req, httplib::Response& res) {
      // Sends back the content type, the raw body and one decoded field, so both the encoding and
      // its meaning can be checked.
      res.set_content(req.get_header_value("Content-Type") + "|" + req.body + "|" +
                          req.get_param_value("name"), "text/plain");
    });
    server_.server.Get("/status/(\\d+)", [](const httplib::Request& req, httplib::Response& res) {
      res.status = std::stoi(req.matches[1]);
      res.set_content(res.status == 204 ? "" : "page body", "text/plain");
    });
    server_.server.Get("/old", [](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("/echo?m=moved");
    });
    server_.Start();
  }

  // Built anew for each test; its destructor releases a waiting "/slow" handler, so no test sits
  // out the full 10 s.
  LoopbackServer server_;
};

TEST_F(WebRequestTest, GetSendsTheQuery) {
  auto request = Request::Get(server_.Url("/echo?m=gconfig&uid=12"));
  request->Send();
  Await(*request);
  EXPECT_EQ(request->error(), "");
  EXPECT_EQ(request->responseCode(), 200);
  EXPECT_EQ(request->text(), "m=gconfig uid=12");
}

TEST_F(WebRequestTest, PostSendsUrlEncodedFormFields) {
  auto request = Request::Post(server_.Url("/form"), {{"name", "a b&c=d"}, {"level", "12"}});
  request->Send();
  Await(*request);
  EXPECT_EQ(request->error(), "");
  // A space is sent as %20 rather than +, and the fields keep their order.
  EXPECT_EQ(request->text(), "application/x-www-form-urlencoded|name=a%20b%26c%3Dd&level=12|a b&c=d");
}

TEST_F(WebRequestTest, StatusesOf400AndAboveAreErrorsWithTheStatusLine) {
  const struct {
    const char* path;
    long status;
    const char* error;
    const char* body;
  } cases[] = {
      {"/status/200", 200, "", "page body"},
      {"/status/204", 204, "", ""},
      {"/status/399", 399, "", "page body"},
      {"/status/404", 404, "HTTP/1.1 404 Not Found", "page body"},
      {"/status/500", 500, "HTTP/1.1 500 Internal Server Error", "page body"},
      {"/old", 200, "", "m=moved uid="},
  };
  // 399 and 404 lie on either side of the error limit. The body is kept even with an error, and
  // "/old" reports the page it redirects to.
  for (const auto& c : cases) {
    auto request = Request::Get(server_.Url(c.path));
    request->Send();
    Await(*request);
    EXPECT_EQ(request->responseCode(), c.status) << c.path;
    EXPECT_EQ(request->error(), c.error) << c.path;
    EXPECT_EQ(request->text(), c.body) << c.path;
  }
}

TEST_F(WebRequestTest, RefusedConnectionGivesCurlsMessage) {
  auto request = Request::Get("http://127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort()) + "/");
  request->Send();
  Await(*request);
  EXPECT_THAT(request->error(), HasSubstr("Failed to connect to 127.0.0.1"));
  // No response arrived, so there is no status.
  EXPECT_EQ(request->responseCode(), 0);
}

TEST_F(WebRequestTest, StalledTransferTimesOut) {
  auto request = Request::Get(server_.Url("/slow"));
  // Well below the 10 s for which both "/slow" and Await hold out, so the stall limit is what ends
  // the request.
  request->setStallTimeout(std::chrono::seconds(1));
  request->Send();
  Await(*request);
  EXPECT_THAT(request->error(), HasSubstr("too slow"));
  EXPECT_EQ(request->text(), "");
}

TEST_F(WebRequestTest, AbandonedRequestDoesNotDisturbOthers) {
  auto slow = Request::Get(server_.Url("/slow"));
  slow->Send();
  // Gives the transfer a chance to begin, so that the reset drops a request in progress.
  rb::web::Poll();
  slow.reset();
  auto request = Request::Get(server_.Url("/echo?m=after"));
  request->Send();
  Await(*request);
  EXPECT_EQ(request->text(), "m=after uid=");
}

TEST(WebRequestFile, FileUrlsReadLocalFiles) {
  // The process id keeps test runs in parallel from sharing a file.
  auto path = std::filesystem::temp_directory_path() / ("rb_web_request_test." + std::to_string(::getpid()) + ".txt");
  // The explicit length keeps the zero byte and what follows: 6 + 1 + 5 = 12.
  const std::string content("bundle\0bytes", 12);
  // The temporary stream closes at the end of this statement, so the file is complete before it is
  // read.
  std::ofstream(path, std::ios::binary) << content;
  auto present = Request::Get("file://" + path.string());
  auto missing = Request::Get("file://" + path.string() + ".missing");
  present->Send();
  missing->Send();
  Await(*present);
  Await(*missing);
  std::filesystem::remove(path);
  EXPECT_EQ(present->error(), "");
  EXPECT_EQ(present->text(), content);
  EXPECT_THAT(missing->error(), HasSubstr("file"));
}

}  // namespace
