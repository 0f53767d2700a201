// The preview views of native adverts on the editor/debug target. A view reacts to a
// click on one of its buttons by the button's name: "BtnClose" removes the view,
// "BtnDownLoad" and "BtnHideDownLoad" stand for a click on the advert and only log.
#pragma once

#include <string>

#include "platform/scene/component.h"

// The behaviour of all three; `View` names its log texts.
template <class View>
class NativeAdView : public rb::Behaviour {
 protected:
  void Awake() override;

 private:
  void OnButton(const std::string& name);
};

class NativeBannerAd final : public NativeAdView<NativeBannerAd> {
  RB_COMPONENT(NativeBannerAd)

 public:
  static constexpr const char* kButtonLog = "NativeBanner btnName >>>";
  static constexpr bool kButtonLogThroughShowLog = false;
  static constexpr const char* kClickLog = "点击了原生Banner广告";
};

class NativeIntersititialAd final : public NativeAdView<NativeIntersititialAd> {
  RB_COMPONENT(NativeIntersititialAd)

 public:
  static constexpr const char* kButtonLog = "NativeIntersititialAd btnName >>>";
  static constexpr bool kButtonLogThroughShowLog = true;
  static constexpr const char* kClickLog = "点击了原生插屏广告";
};

class NativeIconAd final : public NativeAdView<NativeIconAd> {
  RB_COMPONENT(NativeIconAd)

 public:
  static constexpr const char* kButtonLog = "NativeIcon btnName >>>";
  static constexpr bool kButtonLogThroughShowLog = false;
  static constexpr const char* kClickLog = "点击了原生悬浮ICON广告";
};
