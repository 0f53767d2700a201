// A client of the framed binary protocol over one TCP connection (IPv4, Nagle off). The
// connection's worker thread cuts the received stream into frames and queues them with
// the connection events; the game polls them on its main thread with PopMsg, where the
// events' causes are logged.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "extras/net/frame_cutter.h"
#include "extras/net/msg_queue_tessel.h"
#include "platform/net/tcp_client.h"

class TCPNetMgr_Tessel final : rb::net::TcpClient::Listener {
 public:
  static constexpr std::size_t MSG_HEAD_SIZE = FrameCutter::MSG_HEAD_SIZE;

  TCPNetMgr_Tessel() = default;

  // Starts connecting; Connected or Error follows in the queue. One connection per
  // client: a second call is refused (logged, false).
  bool BeginConnect(const std::string& host, std::uint16_t port);
  // Sends the caller-built frame as it is, after the ones sent before.
  void SendData(TCPNetBytes bytes) { socket_.Send(std::move(bytes)); }
  // The next frame or event, or none. Main thread.
  std::optional<TCPNetMsg> PopMsg();

 private:
  void OnConnected() override;
  void OnFailed(const std::string& what) override;
  std::span<std::uint8_t> ReceiveBuffer() override { return cutter_.FreeSpace(); }
  bool OnReceived(std::size_t n) override;
  void OnClosed(const std::string& what) override;
  void PushEvent(TCPNetEvent e, std::string reason = {});

  static const std::shared_ptr<const TCPNetBytes> emptyData_;
  FrameCutter cutter_;  // the worker's only
  MsgQueue_Tessel msgQueue_;
  rb::net::TcpClient socket_{*this};  // last: its worker stops before the rest goes
};
