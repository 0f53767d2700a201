// Sound lengths without a sound device: what silent output knows of a clip, from WAV
// and Ogg Vorbis bytes, and the refusal of bytes that are neither; and the cap on what
// a WAV's data chunk may claim.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "ogg_tone.h"
#include "platform/audio/sound_length.h"
#include "platform/audio/wav_claims.h"

namespace rb {
namespace {

float LengthOf(const std::vector<unsigned char>& bytes) { return audio::SoundLength(bytes); }

// A 16-bit PCM WAV header and `dataBytes` of silence.
std::vector<unsigned char> Wav(std::uint32_t rate, std::uint16_t channels, std::uint32_t dataBytes) {
  std::vector<unsigned char> out;
  auto text = [&](const char* s) { for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(s[i])); };
  auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i))); };
  auto u16 = [&](std::uint16_t v) { for (int i = 0; i < 2; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i))); };
  text("RIFF");
  u32(36 + dataBytes);
  text("WAVE");
  text("fmt ");
  u32(16);
  u16(1);
  u16(channels);
  u32(rate);
  u32(rate * channels * 2);
  u16(static_cast<std::uint16_t>(channels * 2));
  u16(16);
  text("data");
  u32(dataBytes);
  out.resize(out.size() + dataBytes);
  return out;
}

TEST(SoundLength, WavAndOggGiveTheirLength) {
  EXPECT_FLOAT_EQ(LengthOf(Wav(22050, 1, 22050 * 2)), 1.0f);
  EXPECT_FLOAT_EQ(LengthOf(Wav(44100, 2, 44100)), 0.25f);
  EXPECT_FLOAT_EQ(LengthOf(test::OggTone(22050, 11025)), 0.5f);
}

// Found by fuzzing: rate x frame size passed an int and the length came out negative.
TEST(SoundLength, AHeaderClaimingAHugeRateGivesATinyLength) {
  const std::uint32_t rate = 1560289088;
  EXPECT_FLOAT_EQ(LengthOf(Wav(rate, 2, 4000)), static_cast<float>(4000.0 / (4.0 * rate)));
}

TEST(SoundLength, BytesThatAreNeitherAreRefused) {
  // Found by fuzzing: Vorbis headers that kept the former decoder busy for a minute and
  // a half.
  const char slowHeaders[] =
    "\x4f\x67\x67\x53\x00\x3a\x40\x18\x6e\x00\xff\x53\x4f\x67\x67\x53\x41\xff\xff\xff\xff\x01\x58\xff"
    "\x0a\x01\x01\x1e\x01\x76\x6f\x72\x62\x69\x73\x00\x00\x00\x00\x01\xc3\xff\x4f\x67\x67\x53\x00\x00"
    "\x01\x00\x00\x01\x02\x8f\x00\xff\xc9\xff\x4f\x67\x67\x53\x00\x3a\x40\x08\xff\x6b\x6b\x6b\x6b\x6b"
    "\x6b\x6b\x6b\x8c\x6b\x6b\x6b\x6b\x6b\x6b\x6b\x00\x00\x03\x76\x6f\x72\x62\x69\x73\x67\x4f\x67\x67"
    "\x53\x00\x3a\x40\x18\x6e\x00\xff\x53\x4f\x67\x67\x53\x41\xff\xff\xff\xff\x01\x58\xff\x0a\x01\x01"
    "\x1e\x01\x76\x6f\x72\x53\x00";
  const std::vector<std::vector<unsigned char>> cases = {
      {'R', 'I', 'F', 'F', 1, 2, 3, 4},
      {'O', 'g', 'g', 'S', 0, 2, 0, 0, 0, 0, 0, 0},
      std::vector<unsigned char>(slowHeaders, slowHeaders + sizeof slowHeaders - 1),
  };
  for (const auto& bytes : cases) EXPECT_THROW(LengthOf(bytes), std::runtime_error) << bytes.size() << " bytes";
}

// Found by fuzzing: SDL reserved the 4 GiB a 44-byte file claimed before reading it.
TEST(WavClaims, TheDataChunkClaimIsCappedAtTheBytesThatFollowIt) {
  auto claimOf = [](const std::vector<unsigned char>& bytes) {
    return bytes[40] | bytes[41] << 8 | bytes[42] << 16 | static_cast<std::uint32_t>(bytes[43]) << 24;
  };
  struct Case {
    std::uint32_t claim, held, capped;
  };
  for (const Case& c : {Case{4000, 4000, 4000}, Case{4000, 10, 10}, Case{0xffd30180, 8, 8}, Case{0, 6, 0}}) {
    std::vector<unsigned char> bytes = Wav(8000, 1, c.held);
    for (int i = 0; i < 4; ++i) bytes[40 + i] = static_cast<unsigned char>(c.claim >> (8 * i));
    audio::CapWavDataClaim(bytes);
    EXPECT_EQ(claimOf(bytes), c.capped) << c.claim << " claimed, " << c.held << " held";
  }
  // A chunk before the data one, and bytes that are no WAV, are walked past or left.
  std::vector<unsigned char> listed = Wav(8000, 1, 0);
  const unsigned char list[] = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
  listed.insert(listed.begin() + 36, std::begin(list), std::end(list));
  listed.resize(listed.size() + 2);
  for (int i = 0; i < 4; ++i) listed[52 + i] = 0xff;
  audio::CapWavDataClaim(listed);
  EXPECT_EQ(listed[52], 2);
  EXPECT_EQ(listed[53], 0);
  std::vector<unsigned char> bare = Wav(8000, 1, 4);
  bare.erase(bare.begin(), bare.begin() + 8);  // no RIFF header
  for (int i = 0; i < 4; ++i) bare[32 + i] = 0xff;
  audio::CapWavDataClaim(bare);
  EXPECT_EQ(bare[32], 4);
  EXPECT_EQ(bare[33], 0);
  std::vector<unsigned char> ogg = test::OggTone(22050, 1000);
  const auto before = ogg;
  audio::CapWavDataClaim(ogg);
  EXPECT_EQ(ogg, before);
}

}  // namespace
}  // namespace rb
