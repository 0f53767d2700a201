// Cipher helpers on OpenSSL libcrypto: AES-CBC, the PBKDF1 key derivation, digests,
// random bytes and Base64. Keys, passwords and plain texts never go into a log or an
// error message.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rb::cipher {

using Bytes = std::vector<unsigned char>;
using ByteView = std::span<const unsigned char>;

inline Bytes ToBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }
inline std::string ToText(ByteView bytes) { return std::string(bytes.begin(), bytes.end()); }

std::string Base64Encode(ByteView data);
// Strict: padded, no whitespace. Throws std::invalid_argument on anything else.
Bytes Base64Decode(std::string_view text);

Bytes Sha1(ByteView data);
Bytes Md5(ByteView data);
// From the operating system's generator; throws std::runtime_error when it fails.
Bytes RandomBytes(std::size_t count);

// PBKDF1 with SHA-1 (RFC 8018, 5.1): the first 20 bytes are SHA-1 applied `iterations`
// times to password || salt. Longer keys follow .NET's PasswordDeriveBytes: block k > 0
// is SHA-1(decimal k || T(iterations - 1)). `length` is at most 20 * 1000.
Bytes DerivePbkdf1Sha1(std::string_view password, ByteView salt, int iterations, std::size_t length);

// AES in CBC mode with PKCS#7 padding; a 16, 24 or 32-byte key picks AES-128, -192 or
// -256, the IV is 16 bytes. Throws std::invalid_argument on bad key or IV sizes and
// std::runtime_error when decryption fails (wrong key, damaged input).
Bytes AesCbcEncrypt(ByteView key, ByteView iv, ByteView data);
Bytes AesCbcDecrypt(ByteView key, ByteView iv, ByteView data);

}  // namespace rb::cipher
