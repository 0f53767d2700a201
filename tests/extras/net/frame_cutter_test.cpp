/*
 * Feeds byte streams to a FrameCutter in chosen read sizes and compares the frames it hands over
 * with the expected ones. A case fixes both the stream and how it is split, because the cuts must
 * depend on the bytes alone. MakeFrame builds the valid input, and its own size limit is tested at
 * the end.
 */
#include "extras/net/frame_cutter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Neighbouring bytes differ by 7 modulo 256, so a body cut one byte too early or too late does not
// compare equal.
Bytes Body(std::size_t n) {
  Bytes b(n);
  for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>(i * 7 + 1);
  return b;
}

Bytes Cat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

struct Cut {
  std::uint16_t id;
  Bytes body;
  bool operator==(const Cut&) const = default;
};

// The counts in cutAfter are running totals: {1, 1, 2} means that the second read completed no
// frame. It needs one entry for each entry of reads.
struct CutCase {
  std::string name;
  Bytes stream;
  std::vector<std::size_t> reads;     // sizes of the receives the stream comes in
  std::vector<std::size_t> cutAfter;  // frames handed over once each read is in
  std::vector<Cut> frames;
  bool valid = true;
};

TEST(FrameCutter, CutsTheStreamAtFrameBoundariesWhateverTheReads) {
  const Bytes a = MakeFrame(7, Body(5)), b = MakeFrame(0x0102, Body(300));
  // The length field counts the 16-byte head too, so the longest body is 65535 - 16 = 65519 bytes.
  const Bytes largest = MakeFrame(9, Body(0xFFFF - 16));
  // The length comes first, low byte first: {5, 0} is 5, less than the 16 bytes of the head
  // itself.
  const Bytes badLength = {5, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  const CutCase cases[] = {
      {"two frames in one read", Cat({a, b}), {a.size() + b.size()}, {2}, {{7, Body(5)}, {0x0102, Body(300)}}},
      {"one frame over three reads", b, {3, 200, b.size() - 203}, {0, 0, 1}, {{0x0102, Body(300)}}},
      {"a head split from its body", Cat({a, b}), {a.size() + 10, 6, b.size() - 16}, {1, 1, 2}, {{7, Body(5)}, {0x0102, Body(300)}}},
      {"the empty body", MakeFrame(3, {}), {16}, {1}, {{3, {}}}},
      {"the largest frame", largest, {0x8000, largest.size() - 0x8000}, {0, 1}, {{9, Body(0xFFFF - 16)}}},
      {"a length under the head", Cat({a, badLength}), {a.size() + 16}, {1}, {{7, Body(5)}}, false},
      {"a zero length", Bytes(16, 0), {16}, {0}, {}, false},
  };
  for (const CutCase& c : cases) {
    SCOPED_TRACE(c.name);
    FrameCutter cutter;
    std::vector<Cut> got;
    std::size_t at = 0;
    bool ok = true;
    for (std::size_t r = 0; r < c.reads.size(); ++r) {
      // The bytes go straight into the cutter's own buffer, and Received is then told how many
      // came. The free space must therefore hold the whole read, here up to 0x8000 bytes.
      std::memcpy(cutter.FreeSpace().data(), c.stream.data() + at, c.reads[r]);
      at += c.reads[r];
      ok = cutter.Received(c.reads[r], [&](std::uint16_t id, std::span<const std::uint8_t> body) {
        got.push_back({id, Bytes(body.begin(), body.end())});
      });
      EXPECT_EQ(got.size(), c.cutAfter[r]) << "after read " << r;
    }
    // Only the result of the last read is kept, so an invalid case must have its bad length
    // completed by its last read.
    EXPECT_EQ(ok, c.valid);
    EXPECT_EQ(got, c.frames);
    if (c.valid) EXPECT_EQ(cutter.pending(), 0u);
  }
}

TEST(FrameCutter, MakeFrameRefusesABodyTooLongForTheLengthField) {
  EXPECT_EQ(MakeFrame(1, Body(0xFFFF - 16)).size(), 0xFFFFu);
  EXPECT_THROW(MakeFrame(1, Body(0xFFFF - 15)), std::length_error);
}

}  // namespace
