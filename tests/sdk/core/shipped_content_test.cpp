// The SDK's committed content (configuration, stand-in files, settings, view
// templates) starts the SDK on every target.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/web/loopback_server.h"
#include "sdk/ad/native_ad_views.h"
#include "sdk/sdk_test_support.h"
#include "sdk/web/nx_aes_utils.h"

namespace {

using ::testing::IsEmpty;

class ShippedContentTest : public sdk_test::SdkTest {
 protected:
  // The base constructor has already pointed the SDK at its temporary folder; this replaces that
  // with the repository's content, and the base destructor restores the earlier root.
  ShippedContentTest() { rb::paths::SetContentRoot(sdk_test::RepositoryContent().string()); }
};

TEST_F(ShippedContentTest, EveryTargetReachesServerInitWithoutErrors) {
  for (auto target : {rb::RuntimeTarget::Debug, rb::RuntimeTarget::Android, rb::RuntimeTarget::WeChat}) {
    SCOPED_TRACE(static_cast<int>(target));
    Restart();
    // A closed local port makes requests to the server fail, so server init has to be reached
    // without an answer. Restart keeps settings, and the address must be in place before StartSdk.
    rb::settings::Set("sdk.server", "http://127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort()));
    UseTarget(target);
    errors.clear();
    StartSdk();
    // Gives up after 10 s of real time, since a target may need several frames.
    EXPECT_TRUE(RunUntil([] { return NxUtils::commonIsInit; }));
    EXPECT_THAT(errors, IsEmpty());
  }
}

TEST_F(ShippedContentTest, TheDebugViewsAndWidgetsAllHaveTheirTemplates) {
  StartSdk();
  rb::GameObject* screen = rb::GameObject::Create("UI_Main");
  EXPECT_NE(NxUtils::createNativeBanner(), nullptr);
  EXPECT_NE(NxUtils::createNativeIntersitial(), nullptr);
  EXPECT_NE(NxUtils::createNativeIcon(NxAdParame(screen, 0, 650, -1, -1)), nullptr);
  NxUtils::showMoreGamesWidget(NxAdParame(screen, 0, 900, -1, -1, 0.8f));
  NxUtils::showPrivacyWidget(NxAdParame(screen, -1, -1, 0, 400));
  // The show calls return nothing, so the handles are what proves that a template was found.
  EXPECT_TRUE(NxUtils::_moreGamesWidget);
  EXPECT_TRUE(NxUtils::_privacyWidget);
  EXPECT_THAT(errors, IsEmpty());
}

TEST_F(ShippedContentTest, TheCipherSettingsComeFromTheFileUnlessGivenAndAreNeverLogged) {
  // Set before start-up: loading the settings file must not overwrite it.
  rb::settings::Set("sdk.aes.salt", "AAAAAAAAAAAAAAAAAAAAAA==");
  StartSdk();
  EXPECT_EQ(rb::settings::Get("sdk.aes.salt"), "AAAAAAAAAAAAAAAAAAAAAA==");
  const std::string password = rb::settings::Get("sdk.aes.password");
  EXPECT_EQ(password.size(), 16u);
  EXPECT_EQ(NxAESUtils::AESDecrypt(NxAESUtils::AESEncrypt("滚球 level 12")), "滚球 level 12");
  // `all` is searched, not `logs`, so lines without the SDK prefix are covered as well.
  for (const auto& line : all) {
    EXPECT_EQ(line.find(password), std::string::npos) << line;
    EXPECT_EQ(line.find(rb::settings::Get("sdk.aes.iv")), std::string::npos) << line;
  }
}

}  // namespace
