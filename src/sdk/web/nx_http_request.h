// The SDK's web requests: one GET or POST as a routine of the component that starts
// it, reporting the body or the error text through an HttpRequestCallBack.
//
//   StartCoroutine(NxHttpRequest::GetRequest(url, {.onSuccess = ..., .onFail = ...}));
#pragma once

#include <functional>
#include <string>

#include "platform/scene/routine.h"
#include "platform/web/web_request.h"

struct HttpRequestCallBack {
  std::function<void(const std::string& result)> onSuccess;
  std::function<void(const std::string& error)> onFail;
};

class NxHttpRequest {
 public:
  // A callback left empty is not called; the result is still logged.
  static rb::Routine GetRequest(std::string url, HttpRequestCallBack callBack);
  static rb::Routine PostRequest(std::string url, rb::web::FormFields fields, HttpRequestCallBack callBack);
};
