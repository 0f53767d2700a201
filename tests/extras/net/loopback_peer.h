// The far end of the TCP client's tests: a blocking socket on 127.0.0.1 that accepts
// one client, writes what a test gives it and reads what the client sent. Every wait
// gives up after a few seconds, so a broken client fails a test instead of hanging it.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

class LoopbackPeer {
 public:
  LoopbackPeer() {
    listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (::bind(listen_, reinterpret_cast<sockaddr*>(&addr), len) != 0 || ::listen(listen_, 1) != 0 ||
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
      throw std::runtime_error("loopback peer: cannot listen");
    }
    port_ = ntohs(addr.sin_port);
  }
  ~LoopbackPeer() {
    Close();
    ::close(listen_);
  }

  std::uint16_t port() const { return port_; }

  void Accept() {
    Wait(listen_, "accept");
    conn_ = ::accept(listen_, nullptr, nullptr);
    int one = 1;
    ::setsockopt(conn_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  }
  void Write(std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
      ssize_t n = ::send(conn_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (n <= 0) throw std::runtime_error("loopback peer: send failed");
      bytes = bytes.subspan(static_cast<std::size_t>(n));
    }
  }
  // Reads until `n` bytes came or the client closed; what came.
  std::vector<std::uint8_t> Read(std::size_t n) {
    std::vector<std::uint8_t> got(n);
    std::size_t have = 0;
    while (have < n) {
      Wait(conn_, "read");
      ssize_t r = ::recv(conn_, got.data() + have, n - have, 0);
      if (r <= 0) break;
      have += static_cast<std::size_t>(r);
    }
    got.resize(have);
    return got;
  }
  void Close() {
    if (conn_ >= 0) ::close(conn_);
    conn_ = -1;
  }

 private:
  static void Wait(int fd, const char* what) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 5000) != 1) throw std::runtime_error(std::string("loopback peer: timed out waiting to ") + what);
  }

  int listen_ = -1, conn_ = -1;
  std::uint16_t port_ = 0;
};
