// Web requests (GET, POST with form fields) on the libcurl multi interface. A request
// proceeds only when Poll() runs, once per frame (InstallFrameStage hooks it into the
// frame loop), so completions are seen on the main thread between hooks.
//
//   auto request = rb::web::Request::Get("https://example.org/gss?m=gconfig");
//   request->Send();
//   co_await rb::Until([&] { return request->isDone(); });
//   if (request->error().empty()) Use(request->text());
//
// A transfer fails when connecting takes more than 30 s or when no byte moves for 60 s
// (the stall time-out, changeable per request); there is no limit on the whole
// transfer, so a large asset bundle on a slow line still arrives. Redirects are
// followed and HTTPS peers are verified. file:// URLs read local files. libcurl is
// loaded with the first request; without it every request fails with an error naming it.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace rb::web {

// Form fields in order; sent URL-encoded (application/x-www-form-urlencoded).
using FormFields = std::vector<std::pair<std::string, std::string>>;

class Request {
 public:
  static std::unique_ptr<Request> Get(const std::string& url);
  static std::unique_ptr<Request> Post(const std::string& url, const FormFields& fields);
  // An unfinished transfer is abandoned and its connection closed.
  ~Request();
  Request(const Request&) = delete;
  Request& operator=(const Request&) = delete;

  // Before Send.
  void setStallTimeout(std::chrono::seconds seconds);
  // Starts the transfer; Poll() advances it.
  void Send();

  bool isDone() const { return done_; }
  // Empty on success. A status of 400 or more gives the status line ("HTTP/1.1 404 Not
  // Found"), a transport failure curl's message ("Failed to connect to ..."), a missing
  // libcurl the loader's ("libcurl.so.4 cannot be loaded (...)").
  const std::string& error() const { return error_; }
  // The last response's HTTP status; 0 when none arrived (and for file:// URLs).
  long responseCode() const { return status_; }
  // The response body, also for error statuses.
  const std::string& text() const { return body_; }
  const std::string& url() const { return url_; }

 private:
  explicit Request(const std::string& url);
  friend void Poll();
  void Complete(int curlCode);
  static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);
  static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self);

  void* easy_ = nullptr;  // CURL*, kept out of this header; nullptr without libcurl
  bool inFlight_ = false;
  bool done_ = false;
  std::string url_;
  std::string error_;
  long status_ = 0;
  std::string body_;
  std::string statusLine_;
  char curlError_[256] = {};  // CURL_ERROR_SIZE
};

// Advances every request in flight and marks the finished ones done. Never blocks.
void Poll();
// Registers Poll() with the frame loop, before the per-frame hooks; once per World.
void InstallFrameStage();

}  // namespace rb::web
