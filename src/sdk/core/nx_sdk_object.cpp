/*
 * Runs web requests on the live instance; without one the request is dropped and callBack never
 * runs.
 */
#include "sdk/core/nx_sdk_object.h"

#include "sdk/core/nx_log.h"

rb::Ref<NxSdkObject> NxSdkObject::instance;

void NxSdkObject::sendGetRequest(const std::string& url, HttpRequestCallBack callBack) {
  if (!instance) {
    NxLog::showLog("组件未初始化！");
    return;
  }
  instance->StartCoroutine(NxHttpRequest::GetRequest(url, std::move(callBack)));
}
