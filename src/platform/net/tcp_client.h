// One outgoing TCP connection over IPv4, with Nagle's delay off, run on a worker thread
// of its own (Asio stays behind this header). The listener's calls come on that worker
// thread, one at a time: they must not touch main-thread state, logging included.
//
// Sends go through a queue on the connection's strand, so that one write is in flight
// at a time and back-to-back sends reach the peer whole and in order. One receive is
// outstanding at a time, into the buffer the listener hands out. Destroying the client
// stops the worker and closes the socket; no listener call comes after that.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace rb::net {

class TcpClient {
 public:
  class Listener {
   public:
    virtual ~Listener() = default;
    virtual void OnConnected() = 0;
    // The connect or a send failed.
    virtual void OnFailed(const std::string& what) = 0;
    // Where the next receive writes (never empty).
    virtual std::span<std::uint8_t> ReceiveBuffer() = 0;
    // `n` bytes arrived at the start of the last ReceiveBuffer(). False: the stream is
    // unusable, and the connection closes without further calls.
    virtual bool OnReceived(std::size_t n) = 0;
    // The peer closed (`what` empty) or a receive failed; receiving has stopped.
    virtual void OnClosed(const std::string& what) = 0;
  };

  explicit TcpClient(Listener& listener);
  ~TcpClient();
  TcpClient(const TcpClient&) = delete;
  TcpClient& operator=(const TcpClient&) = delete;

  // Resolves `host` (IPv4 only) and connects. One connection per client: false, and
  // nothing done, when a connect was already begun.
  bool BeginConnect(const std::string& host, std::uint16_t port);
  // Queues the bytes as they are; they go out once connected, after earlier sends.
  void Send(std::vector<std::uint8_t> bytes);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace rb::net
