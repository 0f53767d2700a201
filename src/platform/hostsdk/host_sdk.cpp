/*
 * Plays the host platform's part of the SDK. Calls with a delayed answer read the simulation
 * afresh and pass their callback to Later, which runs it from a coroutine on one hidden object. An
 * advert goes from loading to loaded to showing, and closing it starts the next load.
 */
#include "platform/hostsdk/host_sdk.h"

#include "platform/core/log.h"
#include "platform/hostsdk/host_simulation.h"
#include "platform/scene/game_object.h"
#include "platform/scene/routine.h"

namespace rb::hostsdk {
namespace {

std::vector<std::string>& Recorded() {
  static std::vector<std::string> calls;
  return calls;
}

void Record(const std::string& call) {
  log::Info("host platform: " + call);
  Recorded().push_back(call);
}

// The platform's side of the callbacks: a hidden object kept across scene loads whose
// routines run them after the simulated delays.
class HostPlatform final : public Behaviour {
  RB_COMPONENT(HostPlatform)

 public:
  static HostPlatform& Get() {
    static Ref<HostPlatform> host;
    if (!host) {
      GameObject* node = GameObject::Create("HostPlatform");
      DontDestroyOnLoad(node);
      host = node->AddComponent<HostPlatform>();
    }
    return *host;
  }
};

// Both parameters are taken by value so that the coroutine owns them while it is suspended;
// references could dangle once Later has returned.
Routine RunLater(float seconds, std::function<void()> callback) {
  co_await RealSeconds(seconds);
  callback();
}

void Later(float seconds, std::function<void()> callback) {
  HostPlatform::Get().StartCoroutine(RunLater(seconds, std::move(callback)));
}

}  // namespace

void InitSDK(std::function<void(int code)> done) {
  Record("InitSDK");
  HostSimulation s = ReadSimulation();
  // A refusal leaves by exception, as does an unreadable simulation file, and `done` is then not
  // called.
  if (!s.initError.empty()) throw HostSdkError(s.initError);
  Later(s.initSeconds, [done = std::move(done)] { done(0); });
}

void Login(std::function<void(const std::string&)> success, std::function<void(const std::string&)> fail) {
  Record("Login");
  HostSimulation s;
  try {
    s = ReadSimulation();
  } catch (const HostSdkError& e) {
    // The failed read left `s` at its defaults, so this error arrives through `fail` after the
    // default 0.2 s.
    s.loginError = e.what();
  }
  if (s.loginError.empty()) {
    Later(s.loginSeconds, [success = std::move(success), code = s.loginCode] { success(code); });
  } else {
    Later(s.loginSeconds, [fail = std::move(fail), error = s.loginError] { fail(error); });
  }
}

nlohmann::json GetSystemInfoSync() {
  Record("GetSystemInfoSync");
  return ReadSimulation().systemInfo;
}

void VibrateShort() { Record("VibrateShort"); }
void VibrateLong() { Record("VibrateLong"); }

std::shared_ptr<RewardedVideoAd> CreateRewardedVideoAd(const std::string& adUnitId) {
  Record("CreateRewardedVideoAd(" + adUnitId + ")");
  auto ad = std::make_shared<RewardedVideoAd>(adUnitId);
  ad->Load();
  return ad;
}

// The listeners run for an advert still held by the game; a dropped one reports nothing.
void RewardedVideoAd::Load() {
  Record("RewardedVideoAd.Load");
  // One load at a time: a repeated call is recorded but starts nothing and notifies no listener
  // again.
  if (loaded_ || loading_) return;
  loading_ = true;
  HostSimulation s;
  try {
    s = ReadSimulation();
  } catch (const HostSdkError& e) {
    s.videoLoadError = e.what();
  }
  // Empty unless a shared_ptr owns the advert, and then the callbacks below would do nothing;
  // create adverts through CreateRewardedVideoAd.
  std::weak_ptr<RewardedVideoAd> self = weak_from_this();
  Later(s.videoLoadSeconds, [self, error = s.videoLoadError] {
    auto ad = self.lock();
    if (!ad) return;
    // The flags change before the listeners run, so a load listener can call Show at once.
    ad->loading_ = false;
    ad->loaded_ = error.empty();
    if (error.empty()) {
      for (auto listener : ad->onLoad_) listener();
    } else {
      for (auto listener : ad->onError_) listener(error);
    }
  });
}

void RewardedVideoAd::Show(std::function<void()> success, std::function<void(const std::string&)> fail) {
  Record("RewardedVideoAd.Show");
  std::string error;
  HostSimulation s;
  try {
    s = ReadSimulation();
    error = s.videoShowError;
  } catch (const HostSdkError& e) {
    error = e.what();
  }
  // A simulated show error takes precedence; a second Show while one is playing fails with this
  // same text.
  if (error.empty() && (!loaded_ || showing_)) error = "the rewarded video advert is not loaded";
  std::weak_ptr<RewardedVideoAd> self = weak_from_this();
  if (!error.empty()) {
    Later(0, [self, fail = std::move(fail), error] {
      if (self.lock() && fail) fail(error);
    });
    return;
  }
  showing_ = true;
  Later(0, [self, success = std::move(success)] {
    if (self.lock() && success) success();
  });
  // The watch time counts from Show itself, not from the `success` callback.
  Later(s.videoWatchSeconds, [self, ended = s.videoWatchedToEnd] {
    if (auto ad = self.lock()) ad->Finish(ended);
  });
}

void RewardedVideoAd::Finish(bool isEnded) {
  // Both flags must be cleared before Load, which returns early for a loaded advert. Close
  // listeners run before the reload, so they see isLoaded() as false; if one calls Load itself,
  // the call below finds loading_ set and starts no second load.
  showing_ = false;
  loaded_ = false;
  for (auto listener : onClose_) listener(isEnded);
  Load();
}

const std::vector<std::string>& Calls() { return Recorded(); }
void ClearCalls() { Recorded().clear(); }

}  // namespace rb::hostsdk
