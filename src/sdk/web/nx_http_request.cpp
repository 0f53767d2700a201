#include "sdk/web/nx_http_request.h"

#include <string_view>

#include "platform/core/log.h"
#include "platform/core/log_excerpt.h"
#include "sdk/core/nx_log.h"

namespace {

rb::WaitAwaiter SentAndDone(rb::web::Request& request) {
  request.Send();
  // The predicate holds a reference, so the caller must keep the request alive until the wait
  // ends.
  return rb::Until([&request] { return request.isDone(); });
}

void Report(std::string_view routine, const std::string& url, const rb::web::Request& request,
            const HttpRequestCallBack& callBack) {
  if (request.error().empty()) {
    NxLog::showLog(rb::log::Cat(routine, " success result:", rb::log::Excerpt(request.text())));
    if (callBack.onSuccess) callBack.onSuccess(request.text());
  } else {
    NxLog::showLog(rb::log::Cat(routine, " #url=", url, " #erro:", rb::log::Excerpt(request.error())));
    if (callBack.onFail) callBack.onFail(request.error());
  }
}

}  // namespace

// The request lives in the routine's frame, so stopping the routine early releases it.
rb::Routine NxHttpRequest::GetRequest(std::string url, HttpRequestCallBack callBack) {
  NxLog::showLog("GetRequest #url=" + url);
  auto request = rb::web::Request::Get(url);
  co_await SentAndDone(*request);
  Report("GetRequest", url, *request, callBack);
}

rb::Routine NxHttpRequest::PostRequest(std::string url, rb::web::FormFields fields,
                                       HttpRequestCallBack callBack) {
  auto request = rb::web::Request::Post(url, fields);
  co_await SentAndDone(*request);
  Report("PostRequest", url, *request, callBack);
}
