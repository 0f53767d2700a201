// Cuts the received byte stream into frames: a 16-byte head (u16 LE total length, head
// included; u16 LE message id; 12 reserved bytes), then the body. Holds the bytes of a
// frame not yet complete between receives.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

class FrameCutter {
 public:
  static constexpr std::size_t MSG_HEAD_SIZE = 16;
  static constexpr std::size_t kBufferSize = 0x10000;  // one largest frame (65535) fits

  using Sink = std::function<void(std::uint16_t id, std::span<const std::uint8_t> body)>;

  // Where the next receive writes: the free rest of the buffer (never empty).
  std::span<std::uint8_t> FreeSpace() { return std::span(buffer_).subspan(offset_); }
  // Takes `n` bytes written at FreeSpace() and hands every complete frame to `sink`, in
  // order. False when a head's length is below the head's size: the stream cannot be
  // cut any further.
  bool Received(std::size_t n, const Sink& sink);

  std::size_t pending() const { return offset_; }

 private:
  std::array<std::uint8_t, kBufferSize> buffer_{};
  std::size_t offset_ = 0;  // valid bytes at the start of buffer_
};

// A frame as the peer expects it: the head (reserved bytes zero), then the body (at most
// 65519 bytes; more throws std::length_error).
std::vector<std::uint8_t> MakeFrame(std::uint16_t id, std::span<const std::uint8_t> body);
