/*
 * Registers a table of named methods with the Java bridge before main runs. Each call passes
 * through one wrapper that logs it, records it and then runs its body; for most methods the body
 * does nothing. The config and video methods read their answers from a JSON file at the time of
 * the call. A video result is delivered later by a coroutine on a scene object, which sends it
 * back as a named message.
 */
#include "platform/android/publisher_stand_in.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/app/app.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/core/settings.h"
#include "platform/scene/game_object.h"
#include "platform/scene/routine.h"

namespace rb::android {
namespace {

using nlohmann::json;

// A local static, so the list is built on first use and does not depend on the order in which
// globals are initialised.
std::vector<PublisherStandIn::Call>& Recorded() {
  static std::vector<PublisherStandIn::Call> calls;
  return calls;
}

// Each failure leaves as a BridgeError that names the file. The one thrown inside the `try` passes
// the handler, which catches only JSON exceptions.
json ReadFile() {
  const std::string path = PublisherStandIn::File();
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) throw BridgeError(path + ": file not found");
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  try {
    json doc = json::parse(text.str());
    if (!doc.is_object()) throw BridgeError(path + ": expects a JSON object");
    return doc;
  } catch (const json::exception& e) {
    throw BridgeError(path + ": " + e.what());
  }
}

// A member of the file's object, with the type the caller needs.
template <class T>
T Member(const json& object, const char* name, T fallback, const char* where) {
  // Only an absent member takes the fallback; one that is present but null or of another kind,
  // such as a text for `code`, is an error.
  auto it = object.find(name);
  if (it == object.end()) return fallback;
  try {
    return it->get<T>();
  } catch (const json::exception&) {
    throw BridgeError(PublisherStandIn::File() + ": " + where + name + " has the wrong type: " + it->dump());
  }
}

// The scene side of the stand-in: a hidden object kept across scene loads, whose
// routines deliver the delayed results.
class PublisherHost final : public Behaviour {
  RB_COMPONENT(PublisherHost)

 public:
  static PublisherHost& Get() {
    static Ref<PublisherHost> host;
    // Made on first use, and again whenever the reference reads empty.
    if (!host) {
      GameObject* node = GameObject::Create("AndroidBridge");
      DontDestroyOnLoad(node);
      host = node->AddComponent<PublisherHost>();
    }
    return *host;
  }
};

// The texts are taken by value because the coroutine outlives its caller; references would dangle
// after the wait.
Routine DeliverLater(float seconds, std::string object, std::string method, std::string text) {
  co_await RealSeconds(seconds);
  SendMessageToObject(object, method, text);
}

// Unlike the video settings this has no fallback: a missing or non-object "localConfig" throws.
std::string GetLocalConfig() {
  json doc = ReadFile();
  auto it = doc.find("localConfig");
  if (it == doc.end() || !it->is_object()) throw BridgeError(PublisherStandIn::File() + ": no \"localConfig\" object");
  return it->dump();
}

// Everything is read and checked before the coroutine starts, so a bad file fails the call itself
// and not the later delivery. With {"rewardVideo": {"seconds": 2}} the message comes after 2 s and
// carries code 1 and an empty msg.
void ShowVideo() {
  json doc = ReadFile();
  json video = Member<json>(doc, "rewardVideo", json::object(), "");
  if (!video.is_object()) throw BridgeError(PublisherStandIn::File() + ": \"rewardVideo\" expects an object");
  json result = {{"code", Member<int>(video, "code", 1, "rewardVideo.")},
                 {"msg", Member<std::string>(video, "msg", "", "rewardVideo.")}};
  float seconds = Member<float>(video, "seconds", 1.0f, "rewardVideo.");
  std::string object = Member<std::string>(doc, "resultObject", "NxUtils", "");
  PublisherHost::Get().StartCoroutine(DeliverLater(seconds, object, "rewardVideoAdCallBack", result.dump()));
}

// Every method of the publisher's class with its parameters; `body` is what the
// stand-in does beyond recording the call.
std::vector<JavaStaticMethod> Methods() {
  using T = JavaType;
  auto none = [](const JavaArgs&) { return std::string(); };
  // Recording comes before the body, so a call whose body throws is still in the list. `name` and
  // `body` are captured by value because the wrapper outlives this function.
  auto method = [](std::string name, std::vector<T> params, auto body, bool returnsString = false) {
    return JavaStaticMethod{name, params, returnsString, [name, body](const JavaArgs& args) {
                              log::Info(std::string(PublisherStandIn::kClassName) + "." + name + FormatArgs(args));
                              Recorded().push_back({name, args});
                              return body(args);
                            }};
  };
  return {
      method("getLocalConfig", {}, [](const JavaArgs&) { return GetLocalConfig(); }, true),
      method("showBanner", {T::String}, none),
      method("hideBanner", {T::String}, none),
      method("showInterstitial", {}, none),
      method("showFullScreenVideo", {}, none),
      method("showNativeIcon", {T::String}, none),
      method("hideNativeIcon", {}, none),
      method("showVideo", {}, [](const JavaArgs&) { ShowVideo(); return std::string(); }),
      method("eventLevel", {T::Int, T::String}, none),
      method("showNativeMoreGame", {}, none),
      method("showPrivacyAgreement", {}, none),
      method("vibrateShort", {}, none),
      method("vibrateLong", {}, none),
      method("gameExit", {}, [](const JavaArgs&) { App::Quit(); return std::string(); }),
      // Custom events: a name, with a text, a number or JSON text as its value.
      method("eventCustom", {T::String}, none),
      method("eventCustom", {T::String, T::String}, none),
      method("eventCustom", {T::String, T::Float}, none),
      method("eventCustomJson", {T::String, T::String}, none),
  };
}

// The comma expression turns the registration into an initialiser, which runs at static
// initialisation; the value itself is not read.
[[maybe_unused]] const bool kRegistered = (RegisterClass(PublisherStandIn::kClassName, Methods()), true);

}  // namespace

const std::vector<PublisherStandIn::Call>& PublisherStandIn::calls() { return Recorded(); }

// The vector itself stays, so a reference obtained from `calls()` remains valid and reads empty.
void PublisherStandIn::ClearCalls() { Recorded().clear(); }

const settings::Name kStandInFileSetting{"android.file"};

std::string PublisherStandIn::File() {
  return settings::Get(kStandInFileSetting, paths::ContentRoot() + "/Resources/NxConfig/android_bridge.json");
}

}  // namespace rb::android
