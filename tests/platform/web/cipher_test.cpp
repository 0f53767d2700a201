/*
 * Tests the digests, Base64, key derivation and AES-CBC against values known from elsewhere, then
 * against their own inverses and against malformed input. Hex and Sequence supply readable output
 * and repeatable keys, vectors and plain texts. Errors fall into two types: invalid_argument for
 * bad parameters or text, runtime_error for cipher data that does not decrypt.
 */
#include "platform/web/cipher.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using rb::cipher::Bytes;
using rb::cipher::ToBytes;

std::string Hex(const Bytes& bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  // High four bits first, then the low four, so every byte gives two digits.
  for (unsigned char b : bytes) out += {digits[b >> 4], digits[b & 15]};
  return out;
}

Bytes Sequence(unsigned char first, std::size_t count) {
  Bytes out(count);
  // Counts up by one from the first value; the cast wraps after 255.
  for (std::size_t i = 0; i < count; ++i) out[i] = static_cast<unsigned char>(first + i);
  return out;
}

TEST(Cipher, DigestsMatchKnownValues) {
  EXPECT_EQ(Hex(rb::cipher::Sha1(ToBytes("abc"))), "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(Hex(rb::cipher::Sha1(ToBytes(""))), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
  EXPECT_EQ(Hex(rb::cipher::Md5(ToBytes("abc"))), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Hex(rb::cipher::Md5(ToBytes(""))), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST(Cipher, Base64FollowsTheStandardVectors) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}};
  for (auto [plain, encoded] : cases) {
    EXPECT_EQ(rb::cipher::Base64Encode(ToBytes(plain)), encoded);
    EXPECT_EQ(rb::cipher::Base64Decode(encoded), ToBytes(plain)) << encoded;
  }
  // Covers each byte value once, including zero and those above 127.
  Bytes all = Sequence(0, 256);
  EXPECT_EQ(rb::cipher::Base64Decode(rb::cipher::Base64Encode(all)), all);
}

TEST(Cipher, Base64RejectsMalformedText) {
  // Covers wrong lengths, a foreign character, leading and trailing white space, and padding that
  // is too long or comes before the end.
  for (const char* text : {"Zg=", "Zm9v!", "Z===", " Zm9v", "Zm9v\n", "Zm=v", "===="}) {
    EXPECT_THROW(rb::cipher::Base64Decode(text), std::invalid_argument) << text;
  }
}

TEST(Cipher, Pbkdf1KeyMatchesIndependentComputation) {
  // Computed with Python's hashlib: T(100) of SHA-1 over password || salt, then
  // SHA-1("1" || T(99)) for the last 12 bytes.
  Bytes key = rb::cipher::DerivePbkdf1Sha1("RollingBallKey16", Sequence(0, 16), 100, 32);
  EXPECT_EQ(Hex(key), "8b3a4e7927b0be8432dfd6477488aefd408819d6cd025e3cd7e8a43e925db755");
  // One iteration is plain SHA-1 of password || salt.
  EXPECT_EQ(rb::cipher::DerivePbkdf1Sha1("abc", {}, 1, 20), rb::cipher::Sha1(ToBytes("abc")));
  EXPECT_THROW(rb::cipher::DerivePbkdf1Sha1("abc", {}, 0, 20), std::invalid_argument);
}

TEST(Cipher, AesCbcMatchesOpenSslCommandLine) {
  // openssl enc -aes-256-cbc -K <key> -iv 101112...1f, over "hello, 世界".
  Bytes key = rb::cipher::DerivePbkdf1Sha1("RollingBallKey16", Sequence(0, 16), 100, 32);
  // The text is 13 bytes in UTF-8, which pads to a single block of 16 and so to 24 Base64
  // characters.
  Bytes cipher = rb::cipher::AesCbcEncrypt(key, Sequence(16, 16), ToBytes("hello, 世界"));
  EXPECT_EQ(rb::cipher::Base64Encode(cipher), "Gl0fmGAw/pjRGUraDvkueQ==");
}

TEST(Cipher, AesCbcRoundTripsAcrossPaddingEdges) {
  Bytes iv = Sequence(16, 16);
  for (std::size_t keySize : {16u, 24u, 32u}) {
    Bytes key = Sequence(1, keySize);
    for (std::size_t size : {0u, 1u, 15u, 16u, 17u, 100u}) {
      Bytes plain = Sequence(7, size);
      Bytes cipher = rb::cipher::AesCbcEncrypt(key, iv, plain);
      // Padding adds 1 to 16 bytes, a whole block when the size already fits: 15 gives 16, 16
      // gives 32, 100 gives 112.
      EXPECT_EQ(cipher.size(), (size / 16 + 1) * 16);
      EXPECT_EQ(rb::cipher::AesCbcDecrypt(key, iv, cipher), plain) << keySize << " " << size;
    }
  }
}

TEST(Cipher, AesCbcRejectsBadParametersAndDamagedInput) {
  Bytes key = Sequence(1, 32), iv = Sequence(16, 16);
  Bytes cipher = rb::cipher::AesCbcEncrypt(key, iv, ToBytes("some secret text"));
  // CBC carries no checksum, so a wrong key shows up as broken padding; fixed inputs keep the
  // result the same on every run.
  EXPECT_THROW(rb::cipher::AesCbcDecrypt(Sequence(2, 32), iv, cipher), std::runtime_error);
  // One byte short is no longer a whole number of blocks.
  EXPECT_THROW(rb::cipher::AesCbcDecrypt(key, iv, Bytes(cipher.begin(), cipher.end() - 1)), std::runtime_error);
  EXPECT_THROW(rb::cipher::AesCbcEncrypt(Sequence(1, 20), iv, cipher), std::invalid_argument);
  EXPECT_THROW(rb::cipher::AesCbcEncrypt(key, Sequence(1, 8), cipher), std::invalid_argument);
}

TEST(Cipher, RandomBytesAreFreshEachCall) {
  Bytes a = rb::cipher::RandomBytes(32), b = rb::cipher::RandomBytes(32);
  EXPECT_EQ(a.size(), 32u);
  // Two equal draws of 256 random bits are too unlikely to matter.
  EXPECT_NE(a, b);
}

}  // namespace
