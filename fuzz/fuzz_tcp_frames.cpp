// libFuzzer target for the TCP frame cutter. The first byte picks how the stream is
// split into receives, the rest is the stream. However it is split, the cutter must hand
// over exactly the frames a plain walk over the whole stream finds, and reject a length
// under the head exactly where the walk does. Seeds: corpus/fuzz_tcp_frames/.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <vector>

#include "extras/net/frame_cutter.h"

namespace {

struct Frame {
  std::uint16_t id;
  std::vector<std::uint8_t> body;
  bool operator==(const Frame&) const = default;
};

// The whole stream at once; false at a length under the head.
bool Walk(std::span<const std::uint8_t> s, std::vector<Frame>& frames) {
  while (s.size() >= FrameCutter::MSG_HEAD_SIZE) {
    const std::size_t length = s[0] | s[1] << 8;
    if (length < FrameCutter::MSG_HEAD_SIZE) return false;
    if (s.size() < length) break;
    frames.push_back({static_cast<std::uint16_t>(s[2] | s[3] << 8), {s.begin() + 16, s.begin() + length}});
    s = s.subspan(length);
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::size_t step = 1 + data[0] * 37;  // receive sizes cycle through step, step/2, ...
  std::span<const std::uint8_t> stream(data + 1, size - 1);
  std::vector<Frame> expected, got;
  const bool valid = Walk(stream, expected);

  FrameCutter cutter;
  bool ok = true;
  for (std::size_t at = 0, k = 0; ok && at < stream.size(); ++k) {
    std::span<std::uint8_t> free = cutter.FreeSpace();
    if (free.empty()) std::abort();
    const std::size_t n = std::min({stream.size() - at, free.size(), step >> (k % 4) | 1});
    std::memcpy(free.data(), stream.data() + at, n);
    at += n;
    ok = cutter.Received(n, [&](std::uint16_t id, std::span<const std::uint8_t> body) {
      got.push_back({id, {body.begin(), body.end()}});
    });
  }
  if (ok != valid || got != expected) std::abort();
  return 0;
}
