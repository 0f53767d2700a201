/*
 * Exercises text and byte encryption against password, salt and IV kept in process-wide settings:
 * a fixed ciphertext pins the format, round trips cover awkward lengths, and the rest checks which
 * inputs and settings are refused and with what message. The fixture writes working settings
 * before each test, so a test may spoil them without harming the next.
 */
#include "sdk/web/nx_aes_utils.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "platform/core/log.h"
#include "platform/core/settings.h"

namespace {

using rb::cipher::Bytes;
using rb::cipher::ToBytes;

constexpr const char* kPassword = "RollingBallKey16";

// Salt and IV are Base64 text for 16 bytes each. Tests that overwrite a setting can call this
// again to get a working set back.
void UseTestCipherSettings() {
  rb::settings::Set("sdk.aes.password", kPassword);
  rb::settings::Set("sdk.aes.salt", "AAECAwQFBgcICQoLDA0ODw==");  // bytes 0..15
  rb::settings::Set("sdk.aes.iv", "EBESExQVFhcYGRobHB0eHw==");    // bytes 16..31
}

class NxAESUtilsTest : public ::testing::Test {
 protected:
  NxAESUtilsTest() { UseTestCipherSettings(); }
};

TEST_F(NxAESUtilsTest, EncryptsLikeTheOpenSslCommandLine) {
  // openssl enc -aes-256-cbc with the PBKDF1 key of the password and salt above.
  EXPECT_EQ(NxAESUtils::AESEncrypt("hello, 世界"), "Gl0fmGAw/pjRGUraDvkueQ==");
  // The text is 13 bytes in UTF-8, seven ASCII and two characters of three bytes, so it fills one
  // padded 16-byte block, which is 24 characters of Base64.
  EXPECT_EQ(NxAESUtils::AESDecrypt("Gl0fmGAw/pjRGUraDvkueQ=="), "hello, 世界");
}

TEST_F(NxAESUtilsTest, RoundTripsTextAndBytes) {
  // Covers a short text, one of exactly a block, multi-byte characters and an embedded NUL. The
  // explicit length 10 is needed because the string would otherwise end at the NUL.
  for (std::string text : {std::string("a"), std::string("exactly16bytes!!"),
                           std::string("关卡上报：#levelStatus=complete #level=12"), std::string("nul\0inside", 10)}) {
    EXPECT_EQ(NxAESUtils::AESDecrypt(NxAESUtils::AESEncrypt(text)), text);
    Bytes bytes = ToBytes(text);
    // Byte decryption takes its password as an argument while encryption reads the setting, so the
    // round trip works only because both are kPassword.
    EXPECT_EQ(NxAESUtils::AESDecrypt(NxAESUtils::AESEncrypt(bytes), kPassword), bytes);
  }
}

TEST_F(NxAESUtilsTest, EmptyInputOrPasswordIsRefused) {
  const struct {
    std::function<void()> call;
    const char* message;
  } cases[] = {
      {[] { NxAESUtils::AESEncrypt(std::string()); }, "明文不得为空"},
      {[] { NxAESUtils::AESEncrypt(Bytes()); }, "明文不得为空"},
      {[] { NxAESUtils::AESDecrypt(std::string()); }, "密文不得为空"},
      {[] { NxAESUtils::AESDecrypt(Bytes(), kPassword); }, "密文不得为空"},
      {[] { NxAESUtils::AESDecrypt(Bytes(16, 1), ""); }, "密钥不得为空"},
      {[] {
         // Leaves the password empty for whatever follows in this test, so this case belongs at
         // the end of the table.
         rb::settings::Set("sdk.aes.password", "");
         NxAESUtils::AESEncrypt("text");
       },
       "密钥不得为空"},
  };
  for (const auto& c : cases) {
    try {
      c.call();
      ADD_FAILURE() << "no error for " << c.message;
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

TEST_F(NxAESUtilsTest, WrongPasswordFailsDecryption) {
  Bytes cipher = NxAESUtils::AESEncrypt(ToBytes("st_key_uid=42"));
  EXPECT_THROW(NxAESUtils::AESDecrypt(cipher, "another password"), std::runtime_error);
}

TEST_F(NxAESUtilsTest, BadCipherSettingsNameTheSettingButNotItsValue) {
  for (const char* name : {"sdk.aes.iv", "sdk.aes.salt"}) {
    // Restores the other setting before this one is spoiled, so just one is bad at a time and the
    // message must name that one.
    UseTestCipherSettings();
    // Nothing at all, valid Base64 for 8 bytes where 16 are needed, and text that is not Base64.
    for (const char* value : {"", "AAECAwQFBgc=", "not base64"}) {
      rb::settings::Set(name, value);
      try {
        NxAESUtils::AESEncrypt("text");
        ADD_FAILURE() << name << "=" << value;
      } catch (const std::invalid_argument& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr(name));
        // Every string contains the empty string, so the check for a leaked value makes sense for
        // non-empty values only.
        if (*value) {
          EXPECT_THAT(e.what(), ::testing::Not(::testing::HasSubstr(value)));
        }
      }
    }
  }
}

TEST_F(NxAESUtilsTest, NothingIsLogged) {
  int lines = 0;
  int listener = rb::log::AddListener([&](rb::LogLevel, std::string_view) { ++lines; });
  NxAESUtils::AESDecrypt(NxAESUtils::AESEncrypt("secret"));
  EXPECT_THROW(NxAESUtils::AESDecrypt(NxAESUtils::AESEncrypt(ToBytes("secret")), "wrong"), std::runtime_error);
  // The listener refers to a local variable and must be gone before the test returns.
  rb::log::RemoveListener(listener);
  EXPECT_EQ(lines, 0);
}

}  // namespace
