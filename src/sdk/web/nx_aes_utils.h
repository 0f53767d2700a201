// The SDK's symmetric cipher: AES-256-CBC with PKCS#7 padding under a key derived from
// a password (PBKDF1, SHA-1, 100 iterations). The password, IV and salt are the
// settings "sdk.aes.password", "sdk.aes.iv" and "sdk.aes.salt" (IV and salt: 16 bytes
// each, as Base64 text); they are never logged nor put into error messages.
// Empty input or password raises std::invalid_argument, a failed decryption
// std::runtime_error.
#pragma once

#include <string>

#include "platform/web/cipher.h"

class NxAESUtils {
 public:
  // Text bytes (UTF-8) encrypted, as Base64 text.
  static std::string AESEncrypt(const std::string& EncryptString);
  static rb::cipher::Bytes AESEncrypt(const rb::cipher::Bytes& EncryptByte);
  // Base64 text decrypted with the password setting, back to text.
  static std::string AESDecrypt(const std::string& DecryptString);
  static rb::cipher::Bytes AESDecrypt(const rb::cipher::Bytes& DecryptByte, const std::string& DecryptKey);
};
