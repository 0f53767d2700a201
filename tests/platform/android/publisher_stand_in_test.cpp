#include <unistd.h>

#include <string>

#include "platform/android/publisher_stand_in.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/core/settings.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using rb::android::BridgeError;
using rb::android::JavaArgs;
using rb::android::JavaClass;
using rb::android::PublisherStandIn;

// Receives the bridge's messages like the SDK's object does.
class ResultSink : public rb::Behaviour {
  RB_COMPONENT(ResultSink)

 public:
  std::vector<std::string> results;

 protected:
  void Awake() override {
    RegisterMessage("rewardVideoAdCallBack", [this](const std::string& text) { results.push_back(text); });
  }
};

class PublisherStandInTest : public ::testing::Test {
 protected:
  // The process id keeps test processes that run side by side off each other's file. Members are
  // initialised before this body runs, so publisher_ is constructed while neither the file nor the
  // setting is there yet.
  PublisherStandInTest() : file_(std::filesystem::temp_directory_path() / ("rb_android_bridge_test." + std::to_string(::getpid()) + ".json")) {
    rb::World::Get().Reset();
    PublisherStandIn::ClearCalls();
    rb::settings::Set("android.file", file_.string());
    Write({{"localConfig", {{"app_id", "a1"}, {"channel", "oppo"}}},
           {"rewardVideo", {{"seconds", 0.5}, {"code", 0}, {"msg", "没有广告"}}}});
  }
  ~PublisherStandInTest() override {
    rb::World::Get().Reset();
    rb::settings::Clear();
    std::filesystem::remove(file_);
  }
  // The temporary stream closes at the end of the statement, so the whole document is on disk when
  // Write returns.
  void Write(const nlohmann::json& doc) { std::ofstream(file_) << doc.dump(); }

  std::filesystem::path file_;
  JavaClass publisher_{"aa.b.c.a"};
};

TEST_F(PublisherStandInTest, AVideoAnswersWithANamedMessageAfterItsDelay) {
  auto* sink = rb::GameObject::Create("NxUtils")->AddComponent<ResultSink>();
  publisher_.CallStatic("showVideo");
  ASSERT_EQ(PublisherStandIn::calls().size(), 1u);
  EXPECT_EQ(PublisherStandIn::calls()[0].method, "showVideo");
  // Four frames of 0.1 s make 0.4 s, short of the file's 0.5; the fifth frame reaches it and
  // delivers the message.
  for (int i = 0; i < 4; ++i) rb::World::Get().RunFrame(0.1f);
  EXPECT_TRUE(sink->results.empty());
  rb::World::Get().RunFrame(0.1f);
  ASSERT_EQ(sink->results.size(), 1u);
  EXPECT_EQ(nlohmann::json::parse(sink->results[0]), (nlohmann::json{{"code", 0}, {"msg", "没有广告"}}));
}

TEST_F(PublisherStandInTest, TheConfigurationComesFromTheFileAndEveryCallIsRecorded) {
  EXPECT_EQ(nlohmann::json::parse(publisher_.CallStaticString("getLocalConfig")),
            (nlohmann::json{{"app_id", "a1"}, {"channel", "oppo"}}));
  publisher_.CallStatic("eventLevel", {12, std::string("complete")});
  publisher_.CallStatic("showBanner", {std::string("{}")});
  // getLocalConfig was recorded as call 0, so the two later calls sit at indices 1 and 2.
  ASSERT_EQ(PublisherStandIn::calls().size(), 3u);
  EXPECT_EQ(PublisherStandIn::calls()[1].method, "eventLevel");
  EXPECT_EQ(PublisherStandIn::calls()[1].args, (JavaArgs{12, std::string("complete")}));
  EXPECT_EQ(PublisherStandIn::calls()[2].args, (JavaArgs{std::string("{}")}));
}

TEST_F(PublisherStandInTest, MissingClassesMethodsAndWrongArgumentsAreBridgeErrors) {
  EXPECT_THROW(JavaClass("com.example.Missing"), BridgeError);
  auto message = [&](auto call) {
    try {
      call();
    } catch (const BridgeError& e) {
      return std::string(e.what());
    }
    return std::string("no error");
  };
  EXPECT_EQ(message([&] { publisher_.CallStatic("showSplash"); }), "aa.b.c.a has no static method 'showSplash'");
  EXPECT_EQ(message([&] { publisher_.CallStatic("showBanner", {3}); }),
            "aa.b.c.a.showBanner: no overload takes (3) and returns nothing");
  // The method exists, but CallStatic asks for one that returns nothing, so the return type takes
  // part in the match as the arguments do.
  EXPECT_EQ(message([&] { publisher_.CallStatic("getLocalConfig"); }),
            "aa.b.c.a.getLocalConfig: no overload takes () and returns nothing");
  // The error appears at the call, not when the JavaClass was built. The destructor's own remove
  // accepts a file that is already gone.
  std::filesystem::remove(file_);
  EXPECT_THAT(message([&] { publisher_.CallStaticString("getLocalConfig"); }), HasSubstr(file_.string() + ": file not found"));
}

}  // namespace
