/*
 * Joins socket, frame cutter and queue: received bytes go through the cutter, and its frames join
 * the connection events in one queue that PopMsg drains. A message's data pointer tells the two
 * apart, null for an event and non-null for a frame.
 */
#include "extras/net/tcp_net_mgr_tessel.h"

#include "platform/core/log.h"

// Shared by all frames without a body; a null pointer there would make them read as events.
const std::shared_ptr<const TCPNetBytes> TCPNetMgr_Tessel::emptyData_ = std::make_shared<const TCPNetBytes>();

bool TCPNetMgr_Tessel::BeginConnect(const std::string& host, std::uint16_t port) {
  if (socket_.BeginConnect(host, port)) return true;
  rb::log::Warning("TCPNetMgr_Tessel: already connecting to or connected with a peer; " + host + ":" +
                   std::to_string(port) + " refused");
  return false;
}

std::optional<TCPNetMsg> TCPNetMgr_Tessel::PopMsg() {
  auto msg = msgQueue_.Pop();
  // Frames are queued without a reason, so only events log here.
  if (msg && !msg->reason.empty()) rb::log::Error("TCPNetMgr_Tessel: " + msg->reason);
  return msg;
}

void TCPNetMgr_Tessel::PushEvent(TCPNetEvent e, std::string reason) {
  msgQueue_.Push(static_cast<std::int32_t>(e), nullptr, std::move(reason));
}

void TCPNetMgr_Tessel::OnConnected() { PushEvent(TCPNetEvent::Connected); }

void TCPNetMgr_Tessel::OnFailed(const std::string& what) { PushEvent(TCPNetEvent::Error, what); }

void TCPNetMgr_Tessel::OnClosed(const std::string& what) { PushEvent(TCPNetEvent::Disconnect, what); }

bool TCPNetMgr_Tessel::OnReceived(std::size_t n) {
  bool cut = cutter_.Received(n, [this](std::uint16_t id, std::span<const std::uint8_t> body) {
    // Copied because the body points into the cutter's buffer, which later receives reuse.
    msgQueue_.Push(id, body.empty() ? emptyData_ : std::make_shared<const TCPNetBytes>(body.begin(), body.end()));
  });
  if (!cut) PushEvent(TCPNetEvent::Error, "a frame's length field is below the 16-byte head; connection closed");
  return cut;
}
