/*
 * Wraps OpenSSL's pointer-and-length calls in functions that take views and return their own
 * buffers. Digests, AES and Base64 reserve the largest possible output, let OpenSSL write into it
 * and trim it to the reported length. Digest serves Sha1 and Md5, Sha1 in turn drives the key
 * derivation, and RunAesCbc handles both directions. Failures of the digest, cipher and random
 * calls surface as std::runtime_error, rejected arguments as std::invalid_argument.
 */
#include "platform/web/cipher.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

namespace rb::cipher {
namespace {

constexpr std::string_view kBase64Alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The reason of the last OpenSSL failure, and an empty queue for the next call.
std::string OpenSslReason() {
  const char* reason = ERR_reason_error_string(ERR_get_error());
  ERR_clear_error();
  // A null reason must not reach the std::string constructor.
  return reason ? reason : "unknown error";
}

Bytes Digest(const EVP_MD* md, ByteView data) {
  Bytes out(EVP_MAX_MD_SIZE);
  unsigned int size = 0;
  if (EVP_Digest(data.data(), data.size(), out.data(), &size, md, nullptr) != 1) {
    throw std::runtime_error("digest " + std::string(EVP_MD_get0_name(md)) + ": " + OpenSslReason());
  }
  out.resize(size);
  return out;
}

// Checks both sizes up front, because OpenSSL receives bare pointers and would read as many bytes
// as the cipher needs, whatever the spans hold.
const EVP_CIPHER* AesCbcFor(ByteView key, ByteView iv) {
  if (iv.size() != 16) throw std::invalid_argument("AES-CBC: the IV must be 16 bytes");
  switch (key.size()) {
    case 16: return EVP_aes_128_cbc();
    case 24: return EVP_aes_192_cbc();
    case 32: return EVP_aes_256_cbc();
    default: throw std::invalid_argument("AES-CBC: the key must be 16, 24 or 32 bytes");
  }
}

// One pass of the cipher; the context (and the key schedule in it) is freed on every path.
Bytes RunAesCbc(ByteView key, ByteView iv, ByteView data, bool encrypt) {
  const EVP_CIPHER* type = AesCbcFor(key, iv);
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                      EVP_CIPHER_CTX_free);
  const char* what = encrypt ? "AES-CBC encryption: " : "AES-CBC decryption: ";
  // The extra block leaves room for padding: 5 bytes encrypt to 16, and 16 bytes encrypt to 32.
  Bytes out(data.size() + EVP_CIPHER_get_block_size(type));
  int written = 0, last = 0;
  // The || chain keeps the order context, init, update, final and stops at the first failure.
  // Final writes behind the bytes Update produced, and when decrypting it is the step that checks
  // the padding.
  if (!ctx || EVP_CipherInit_ex(ctx.get(), type, nullptr, key.data(), iv.data(), encrypt) != 1 ||
      EVP_CipherUpdate(ctx.get(), out.data(), &written, data.data(), static_cast<int>(data.size())) != 1 ||
      EVP_CipherFinal_ex(ctx.get(), out.data() + written, &last) != 1) {
    throw std::runtime_error(what + OpenSslReason());
  }
  out.resize(written + last);
  return out;
}

}  // namespace

std::string Base64Encode(ByteView data) {
  // Four characters for each started group of three bytes, plus one for the NUL that
  // EVP_EncodeBlock appends: 5 bytes reserve 9 characters and keep 8.
  std::string out(4 * ((data.size() + 2) / 3) + 1, '\0');
  int size = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), data.data(),
                             static_cast<int>(data.size()));
  out.resize(size);
  return out;
}

Bytes Base64Decode(std::string_view text) {
  std::size_t padding = 0;
  while (padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
  // The first character outside the alphabet may appear no earlier than the padding; npos passes
  // too. "TQ==" has it at 2 with 2 padding signs and passes, "T=Q=" has it at 1 where 3 is needed
  // and fails. Empty text passes and decodes to no bytes.
  bool valid = text.size() % 4 == 0 && padding <= 2 &&
               text.find_first_not_of(kBase64Alphabet) >= text.size() - padding;
  if (!valid) throw std::invalid_argument("Base64: the text is not padded Base64");
  Bytes out(text.size() / 4 * 3);
  int size = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                             static_cast<int>(text.size()));
  if (size < 0) throw std::invalid_argument("Base64: the text is not padded Base64");
  // The decoder counts padding as zero bytes: "TQ==" yields 3, of which 1 is data.
  out.resize(size - padding);
  return out;
}

Bytes Sha1(ByteView data) { return Digest(EVP_sha1(), data); }
Bytes Md5(ByteView data) { return Digest(EVP_md5(), data); }

Bytes RandomBytes(std::size_t count) {
  Bytes out(count);
  if (RAND_bytes(out.data(), static_cast<int>(count)) != 1) {
    throw std::runtime_error("random bytes: " + OpenSslReason());
  }
  return out;
}

Bytes DerivePbkdf1Sha1(std::string_view password, ByteView salt, int iterations, std::size_t length) {
  constexpr std::size_t kHashSize = 20;
  if (iterations < 1) throw std::invalid_argument("PBKDF1: at least one iteration is needed");
  // That makes 1000 blocks, numbered 0 to 999, so the prefix has at most three digits.
  if (length > kHashSize * 1000) throw std::invalid_argument("PBKDF1: at most 20000 key bytes");
  // base = T(iterations - 1), with T(0) = password || salt.
  Bytes base = ToBytes(password);
  base.insert(base.end(), salt.begin(), salt.end());
  // Runs iterations - 1 times, as the block loop applies the last hash; with one iteration the
  // base stays password and salt.
  for (int i = 1; i < iterations; ++i) base = Sha1(base);

  Bytes key;
  for (std::size_t block = 0; key.size() < length; ++block) {
    // Block 0 has no prefix, which keeps the first 20 bytes plain PBKDF1. A 32-byte key takes
    // blocks 0 and 1, 40 bytes in all, and is then cut to length.
    Bytes input = block == 0 ? Bytes() : ToBytes(std::to_string(block));
    input.insert(input.end(), base.begin(), base.end());
    Bytes hash = Sha1(input);
    key.insert(key.end(), hash.begin(), hash.end());
  }
  key.resize(length);
  return key;
}

// Padding is added even to empty data, which encrypts to one 16-byte block.
Bytes AesCbcEncrypt(ByteView key, ByteView iv, ByteView data) { return RunAesCbc(key, iv, data, true); }
Bytes AesCbcDecrypt(ByteView key, ByteView iv, ByteView data) { return RunAesCbc(key, iv, data, false); }

}  // namespace rb::cipher
