/*
 * Encrypts and decrypts with AES in CBC mode, using a key derived from a password. The text
 * overloads convert and call the byte overloads, which meet in Run; encrypted text travels as
 * Base64. Password, salt and IV come from settings, except that the byte form of AESDecrypt takes
 * its password from the caller.
 */
#include "sdk/web/nx_aes_utils.h"

#include <stdexcept>

#include "platform/core/settings.h"

namespace {

// These values shape the key, so data encrypted under other ones can no longer be decrypted.
constexpr int kIterations = 100;
constexpr std::size_t kKeySize = 32;
constexpr std::size_t kIvAndSaltSize = 16;

const rb::settings::Name kPasswordSetting{"sdk.aes.password"};
const rb::settings::Name kSaltSetting{"sdk.aes.salt"};
const rb::settings::Name kIvSetting{"sdk.aes.iv"};

// A 16-byte value stored as Base64 text in a setting; the message names the setting only.
rb::cipher::Bytes SixteenBytesSetting(const std::string& name) {
  rb::cipher::Bytes value;
  try {
    value = rb::cipher::Base64Decode(rb::settings::Get(name));
  } catch (const std::invalid_argument&) {
  }
  // Invalid Base64 leaves `value` empty, so it ends in the same error as a wrong length.
  if (value.size() != kIvAndSaltSize) {
    throw std::invalid_argument("setting " + name + ": expected 16 bytes as Base64 text");
  }
  return value;
}

// Throws std::invalid_argument for empty input or an empty password before reading the salt or IV.
// The key is derived anew on each call, so a changed setting needs no reset here.
rb::cipher::Bytes Run(const rb::cipher::Bytes& input, const std::string& password, bool encrypt) {
  if (input.empty()) throw std::invalid_argument(encrypt ? "明文不得为空" : "密文不得为空");
  if (password.empty()) throw std::invalid_argument("密钥不得为空");
  rb::cipher::Bytes key =
      rb::cipher::DerivePbkdf1Sha1(password, SixteenBytesSetting(kSaltSetting), kIterations, kKeySize);
  rb::cipher::Bytes iv = SixteenBytesSetting(kIvSetting);
  return encrypt ? rb::cipher::AesCbcEncrypt(key, iv, input) : rb::cipher::AesCbcDecrypt(key, iv, input);
}

}  // namespace

std::string NxAESUtils::AESEncrypt(const std::string& EncryptString) {
  return rb::cipher::Base64Encode(AESEncrypt(rb::cipher::ToBytes(EncryptString)));
}

rb::cipher::Bytes NxAESUtils::AESEncrypt(const rb::cipher::Bytes& EncryptByte) {
  return Run(EncryptByte, rb::settings::Get(kPasswordSetting), true);
}

std::string NxAESUtils::AESDecrypt(const std::string& DecryptString) {
  return rb::cipher::ToText(AESDecrypt(rb::cipher::Base64Decode(DecryptString), rb::settings::Get(kPasswordSetting)));
}

// Only the password is the caller's; salt and IV must still match those used to encrypt.
rb::cipher::Bytes NxAESUtils::AESDecrypt(const rb::cipher::Bytes& DecryptByte, const std::string& DecryptKey) {
  return Run(DecryptByte, DecryptKey, false);
}
