#include "platform/web/web_request.h"

#include <curl/curl.h>

#include <string_view>

namespace rb::web {
namespace {

constexpr long kConnectTimeoutSeconds = 30;
constexpr long kStallTimeoutSeconds = 60;

// The multi handle of the process. Deliberately never freed: requests owned by other
// statics (routines of the World) may be destroyed after any static of this file.
CURLM* Multi() {
  static CURLM* multi = [] {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    return curl_multi_init();
  }();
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
  Multi();  // global init before the first easy handle
  easy_ = curl_easy_init();
  CURL* easy = easy_;
  curl_easy_setopt(easy, CURLOPT_URL, url_.c_str());
  curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, curlError_);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Request::OnBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Request::OnHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 32L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, kStallTimeoutSeconds);
}

std::unique_ptr<Request> Request::Get(const std::string& url) {
  return std::unique_ptr<Request>(new Request(url));
}

std::unique_ptr<Request> Request::Post(const std::string& url, const FormFields& fields) {
  std::unique_ptr<Request> request(new Request(url));
  std::string body;
  for (const auto& [name, value] : fields) {
    char* n = curl_easy_escape(request->easy_, name.data(), static_cast<int>(name.size()));
    char* v = curl_easy_escape(request->easy_, value.data(), static_cast<int>(value.size()));
    if (!body.empty()) body += '&';
    body.append(n).append("=").append(v);
    curl_free(n);
    curl_free(v);
  }
  curl_easy_setopt(request->easy_, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
  curl_easy_setopt(request->easy_, CURLOPT_COPYPOSTFIELDS, body.c_str());
  return request;
}

Request::~Request() {
  if (inFlight_) curl_multi_remove_handle(Multi(), easy_);
  curl_easy_cleanup(easy_);
}

void Request::setStallTimeout(std::chrono::seconds seconds) {
  curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_TIME, static_cast<long>(seconds.count()));
}

void Request::Send() {
  CURLMcode added = curl_multi_add_handle(Multi(), easy_);
  if (added != CURLM_OK) {
    done_ = true;
    error_ = curl_multi_strerror(added);
    return;
  }
  inFlight_ = true;
}

void Request::Complete(int curlCode) {
  curl_multi_remove_handle(Multi(), easy_);
  inFlight_ = false;
  done_ = true;
  curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status_);
  if (curlCode != CURLE_OK) {
    error_ = curlError_[0] ? curlError_ : curl_easy_strerror(static_cast<CURLcode>(curlCode));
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
  CURLM* multi = Multi();
  int running = 0;
  curl_multi_perform(multi, &running);
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    Request* request = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
    // Complete removes the handle, which ends `message`: read the result first.
    CURLcode result = message->data.result;
    request->Complete(result);
  }
}

}  // namespace rb::web
