/*
 * Receiving and sending share one head layout, handled byte by byte so the host's own byte order
 * does not matter. Received works in place: it adds the new bytes to those kept, hands out whole
 * frames and moves the remainder to the front for the next receive.
 */
#include "extras/net/frame_cutter.h"

#include <cstring>
#include <stdexcept>
#include <string>

namespace {

std::uint16_t Le16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

}  // namespace

bool FrameCutter::Received(std::size_t n, const Sink& sink) {
  offset_ += n;
  std::size_t s = 0;
  // A complete head at s: cut its frame when all of it is here.
  while (offset_ - s >= MSG_HEAD_SIZE) {
    const std::size_t length = Le16(&buffer_[s]);
    if (length < MSG_HEAD_SIZE) return false;  // would never advance
    if (offset_ - s < length) break;
    // The body is a view into buffer_, which later bytes overwrite, so a sink must copy what it
    // keeps.
    sink(Le16(&buffer_[s + 2]), std::span(buffer_).subspan(s + MSG_HEAD_SIZE, length - MSG_HEAD_SIZE));
    s += length;
  }
  std::memmove(buffer_.data(), buffer_.data() + s, offset_ - s);
  offset_ -= s;
  return true;
}

std::vector<std::uint8_t> MakeFrame(std::uint16_t id, std::span<const std::uint8_t> body) {
  const std::size_t length = FrameCutter::MSG_HEAD_SIZE + body.size();
  if (length > 0xFFFF) throw std::length_error("MakeFrame: a body of " + std::to_string(body.size()) + " bytes is over 65519");
  std::vector<std::uint8_t> frame(FrameCutter::MSG_HEAD_SIZE);
  // A 300-byte body gives length 316, 0x013C: 0x3C goes first, then 0x01.
  frame[0] = static_cast<std::uint8_t>(length);
  frame[1] = static_cast<std::uint8_t>(length >> 8);
  frame[2] = static_cast<std::uint8_t>(id);
  frame[3] = static_cast<std::uint8_t>(id >> 8);
  frame.insert(frame.end(), body.begin(), body.end());
  return frame;
}
