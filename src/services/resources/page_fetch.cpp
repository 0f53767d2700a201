/*
 * Suspends on a web request until it is done, then passes the body to the page opener, so a failed
 * request and an unreadable body both end as a slot with a reason.
 */
#include "services/resources/page_fetch.h"

#include <filesystem>

#include "platform/web/web_request.h"

// The strings are copied into the coroutine, but `into` is a reference and must outlive it.
rb::Routine FetchPage(std::string url, std::string page, PageSlot& into) {
  auto request = rb::web::Request::Get(url);
  request->Send();
  co_await rb::Until([&request] { return request->isDone(); });
  if (!request->error().empty()) {
    into = FailedPage(url + ": " + request->error());
    co_return;
  }
  const std::string& body = request->text();
  into = OpenPageBytes(rb::AssetBundle::Bytes(body.begin(), body.end()), page, url);
}

std::string LocalFileUrl(const std::string& path) {
  static const char* kHex = "0123456789ABCDEF";
  const std::string absolute = std::filesystem::absolute(path).lexically_normal().string();
  std::string url = "file://";
  for (unsigned char c : absolute) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (plain || c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
      url += static_cast<char>(c);
    } else {
      url += '%';
      // A space, byte 0x20, becomes "%20": high four bits first, then the low four.
      url += kHex[c >> 4];
      url += kHex[c & 15];
    }
  }
  return url;
}
