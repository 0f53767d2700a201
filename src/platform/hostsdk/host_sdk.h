// The host mini-game platform's SDK (WeChat) as the game reaches it: initialise, log
// in, system information, rewarded-video adverts and vibration. Callbacks arrive on the
// main thread in a later frame, as on the platform. The desktop build plays the
// platform back from a file (host_simulation.h), so `--target wechat` runs the SDK's
// whole host-platform path on a desktop.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace rb::hostsdk {

// The platform refused a call; the message says why.
class HostSdkError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Starts the platform SDK; `done` gets the platform's result code once it is ready.
// Throws HostSdkError when the platform refuses at once.
void InitSDK(std::function<void(int code)> done);
// The player's login: `success(code)` with a one-time login code, or `fail(errMsg)`.
void Login(std::function<void(const std::string& code)> success, std::function<void(const std::string& errMsg)> fail);
// The device record, a JSON object. Throws HostSdkError when it cannot be read.
nlohmann::json GetSystemInfoSync();
void VibrateShort();
void VibrateLong();

// A rewarded-video advert of one unit id. It loads by itself when created and again
// after every close.
class RewardedVideoAd : public std::enable_shared_from_this<RewardedVideoAd> {
 public:
  explicit RewardedVideoAd(std::string adUnitId) : adUnitId_(std::move(adUnitId)) {}

  const std::string& adUnitId() const { return adUnitId_; }
  bool isLoaded() const { return loaded_; }
  void OnLoad(std::function<void()> listener) { onLoad_.push_back(std::move(listener)); }
  void OnError(std::function<void(const std::string& errMsg)> listener) { onError_.push_back(std::move(listener)); }
  // `isEnded`: the player watched to the end.
  void OnClose(std::function<void(bool isEnded)> listener) { onClose_.push_back(std::move(listener)); }

  // Loads it: the load listeners, or the error listeners with the reason.
  void Load();
  // Plays a loaded advert: `success` once it shows, the close listeners when it ends.
  // `fail(errMsg)` when it is not loaded or cannot be shown.
  void Show(std::function<void()> success, std::function<void(const std::string& errMsg)> fail);

 private:
  void Finish(bool isEnded);
  std::string adUnitId_;
  bool loaded_ = false;
  bool loading_ = false;
  bool showing_ = false;
  std::vector<std::function<void()>> onLoad_;
  std::vector<std::function<void(const std::string&)>> onError_;
  std::vector<std::function<void(bool)>> onClose_;
};

std::shared_ptr<RewardedVideoAd> CreateRewardedVideoAd(const std::string& adUnitId);

// The calls made so far ("InitSDK", "Login", "VibrateShort", "RewardedVideoAd.Show",
// ...), in order, for tests.
const std::vector<std::string>& Calls();
void ClearCalls();

}  // namespace rb::hostsdk
