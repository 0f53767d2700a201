#include "platform/web/web_request.h"

#include <string_view>

#include "platform/web/curl_library.h"

namespace rb::web {
namespace {

constexpr long kConnectTimeoutSeconds = 30;
constexpr long kStallTimeoutSeconds = 60;

// Only once a request exists: its easy handle proves the library is loaded.
const curl::Library& Curl() { return *curl::Lib().library; }

// The multi handle of the process, made with the first request so that Poll() loads
// nothing in a run that sends none. Deliberately never freed: requests owned by other
// statics (routines of the World) may be destroyed after any static of this file.
CURLM* multi = nullptr;

CURLM* Multi() {
  if (!multi) {
    Curl().global_init(CURL_GLOBAL_DEFAULT);
    multi = Curl().multi_init();
  }
  return multi;
}

std::string Trimmed(std::string_view line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' ')) {
    line.remove_suffix(1);
  }
  return std::string(line);
}

}  // namespace

Request::Request(const std::string& url) : url_(url) {
  static_assert(sizeof(curlError_) == CURL_ERROR_SIZE);
  const curl::Loaded& loaded = curl::Lib();
  if (!loaded.library) {
    error_ = loaded.error;  // Send() fails the request with it
    return;
  }
  Multi();  // global init before the first easy handle
  easy_ = Curl().easy_init();
  if (!easy_) {
    error_ = "libcurl cannot make a transfer handle";
    return;
  }
  CURL* easy = easy_;
  auto setopt = Curl().easy_setopt;
  setopt(easy, CURLOPT_URL, url_.c_str());
  setopt(easy, CURLOPT_PRIVATE, this);
  setopt(easy, CURLOPT_ERRORBUFFER, curlError_);
  setopt(easy, CURLOPT_WRITEFUNCTION, &Request::OnBody);
  setopt(easy, CURLOPT_WRITEDATA, this);
  setopt(easy, CURLOPT_HEADERFUNCTION, &Request::OnHeader);
  setopt(easy, CURLOPT_HEADERDATA, this);
  setopt(easy, CURLOPT_NOSIGNAL, 1L);
  setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  setopt(easy, CURLOPT_MAXREDIRS, 32L);
  setopt(easy, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
  setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
  setopt(easy, CURLOPT_LOW_SPEED_TIME, kStallTimeoutSeconds);
}

std::unique_ptr<Request> Request::Get(const std::string& url) {
  return std::unique_ptr<Request>(new Request(url));
}

std::unique_ptr<Request> Request::Post(const std::string& url, const FormFields& fields) {
  std::unique_ptr<Request> request(new Request(url));
  if (!request->easy_) return request;
  const curl::Library& lib = Curl();
  std::string body;
  for (const auto& [name, value] : fields) {
    char* n = lib.easy_escape(request->easy_, name.data(), static_cast<int>(name.size()));
    char* v = lib.easy_escape(request->easy_, value.data(), static_cast<int>(value.size()));
    if (!body.empty()) body += '&';
    body.append(n).append("=").append(v);
    lib.free(n);
    lib.free(v);
  }
  lib.easy_setopt(request->easy_, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
  lib.easy_setopt(request->easy_, CURLOPT_COPYPOSTFIELDS, body.c_str());
  return request;
}

Request::~Request() {
  if (!easy_) return;
  if (inFlight_) Curl().multi_remove_handle(Multi(), easy_);
  Curl().easy_cleanup(easy_);
}

void Request::setStallTimeout(std::chrono::seconds seconds) {
  if (easy_) Curl().easy_setopt(easy_, CURLOPT_LOW_SPEED_TIME, static_cast<long>(seconds.count()));
}

void Request::Send() {
  if (!easy_) {  // no libcurl: error_ says so
    done_ = true;
    return;
  }
  CURLMcode added = Curl().multi_add_handle(Multi(), easy_);
  if (added != CURLM_OK) {
    done_ = true;
    error_ = Curl().multi_strerror(added);
    return;
  }
  inFlight_ = true;
}

void Request::Complete(int curlCode) {
  Curl().multi_remove_handle(Multi(), easy_);
  inFlight_ = false;
  done_ = true;
  Curl().easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status_);
  if (curlCode != CURLE_OK) {
    error_ = curlError_[0] ? curlError_ : Curl().easy_strerror(static_cast<CURLcode>(curlCode));
  } else if (status_ >= 400) {
    error_ = statusLine_.empty() ? "HTTP " + std::to_string(status_) : statusLine_;
  }
}

std::size_t Request::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
  static_cast<Request*>(self)->body_.append(data, size * count);
  return size * count;
}

// Keeps the status line of the last response (after redirects and "100 Continue").
std::size_t Request::OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
  std::string_view line(data, size * count);
  if (line.starts_with("HTTP/")) static_cast<Request*>(self)->statusLine_ = Trimmed(line);
  return size * count;
}

void Poll() {
  if (!multi) return;  // no request yet
  const curl::Library& lib = Curl();
  int running = 0;
  lib.multi_perform(multi, &running);
  int left = 0;
  while (CURLMsg* message = lib.multi_info_read(multi, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    Request* request = nullptr;
    lib.easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
    // Complete removes the handle, which ends `message`: read the result first.
    CURLcode result = message->data.result;
    request->Complete(result);
  }
}

}  // namespace rb::web
