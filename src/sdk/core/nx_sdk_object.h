// The live SDK object as the parts below NxUtils see it: the fields its scene sets,
// the handle of the one live instance, and the routines it owns (web requests, the
// host tool's start-up deadline), which stop with it.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/object.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "sdk/web/nx_http_request.h"

class NxSdkObject : public rb::Behaviour {
 public:
  std::string version = "1.0.4";
  // Templates by resource path ("NxSDK/MoreGameWidget"); empty: none.
  std::string moreGamesWidgetPrefabs;
  std::string privacyWidgetPrefabs;
  std::string nativeBannerAdPrefabs;
  std::string nativeIntersitialAdPrefabs;
  std::string nativeIconAdPrefabs;
  // The platform section of the local file, as handed to the tool.
  nlohmann::json configJsonData;
  rb::Ref<rb::GameObject> _nativeBannerAd, _nativeIntersitialAd, _nativeIconAd;

  // The live instance (an NxUtils); set by the first start-up.
  static rb::Ref<NxSdkObject> instance;

  // Runs the GET request as a routine of the live instance.
  static void sendGetRequest(const std::string& url, HttpRequestCallBack callBack);
};
