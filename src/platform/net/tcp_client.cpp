/*
 * Runs the resolve, connect, receive loop and write queue as Asio handlers on one worker thread.
 * BeginConnect and Send only post work to the strand, where the socket, `sends` and `state` are
 * used without a lock. A successful connect starts both the receive loop and any queued writes;
 * each handler then starts the next step.
 */
#include "platform/net/tcp_client.h"

#include <asio.hpp>

#include <atomic>
#include <deque>
#include <thread>

namespace rb::net {

using asio::ip::tcp;

struct TcpClient::Impl {
  explicit Impl(Listener& l) : listener(l) {}

  void Connect(const std::string& host, std::uint16_t port) {
    resolver.async_resolve(tcp::v4(), host, std::to_string(port),
                           [this](const asio::error_code& ec, const tcp::resolver::results_type& endpoints) {
                             if (ec) return Failed("resolve: " + ec.message());
                             asio::async_connect(socket, endpoints, [this](const asio::error_code& ec, const tcp::endpoint&) {
                               OnConnect(ec);
                             });
                           });
  }

  void OnConnect(const asio::error_code& ec) {
    if (ec) return Failed("connect: " + ec.message());
    asio::error_code ignored;
    socket.set_option(tcp::no_delay(true), ignored);
    state = State::Open;
    listener.OnConnected();
    Receive();
    // Sends made while connecting were only queued, so the first write has to be started here.
    if (!sends.empty()) WriteNext();
  }

  void Receive() {
    const std::span<std::uint8_t> into = listener.ReceiveBuffer();
    socket.async_read_some(asio::buffer(into.data(), into.size()), [this](const asio::error_code& ec, std::size_t n) {
      if (ec == asio::error::eof) return Closed("");
      if (ec) return Closed("receive: " + ec.message());
      // The listener asked for this end itself, so OnClosed is not called.
      if (!listener.OnReceived(n)) return Close();
      Receive();
    });
  }

  void Queue(std::vector<std::uint8_t> bytes) {
    if (state == State::Closed) return;
    sends.push_back(std::move(bytes));
    // The write in flight stays at the front until it is done, so a size of 1 means the line was
    // idle. A second send makes it 2 and is started by the first one's handler.
    if (state == State::Open && sends.size() == 1) WriteNext();
  }

  void WriteNext() {
    asio::async_write(socket, asio::buffer(sends.front()), [this](const asio::error_code& ec, std::size_t) {
      if (ec) {
        sends.clear();
        // A write gets operation_aborted when Close shuts the socket under it, which is not a send
        // failure to report.
        if (ec != asio::error::operation_aborted) listener.OnFailed("send: " + ec.message());
        return;
      }
      sends.pop_front();
      if (!sends.empty()) WriteNext();
    });
  }

  void Failed(const std::string& what) {
    // Closing comes first, so the connection is already shut and its queue empty when the listener
    // hears of it.
    Close();
    listener.OnFailed(what);
  }

  void Closed(const std::string& what) {
    Close();
    listener.OnClosed(what);
  }

  void Close() {
    asio::error_code ignored;
    socket.close(ignored);
    sends.clear();
    state = State::Closed;
  }

  Listener& listener;
  asio::io_context io;
  // Keeps run() from returning while there is nothing to do, such as before BeginConnect.
  asio::executor_work_guard<asio::io_context::executor_type> work{io.get_executor()};
  asio::strand<asio::io_context::executor_type> strand{io.get_executor()};
  tcp::resolver resolver{strand};
  tcp::socket socket{strand};
  std::deque<std::vector<std::uint8_t>> sends;  // front: the write in flight
  enum class State { Connecting, Open, Closed } state = State::Connecting;  // strand only
  std::atomic<bool> begun{false};
  std::thread worker;
};

TcpClient::TcpClient(Listener& listener) : impl_(std::make_unique<Impl>(listener)) {
  impl_->worker = std::thread([io = &impl_->io] { io->run(); });
}

TcpClient::~TcpClient() {
  // Pending handlers are dropped unrun: the listener may be going away too.
  impl_->io.stop();
  // No handler runs after the join, so the raw Impl pointers held by handlers stay valid until
  // then. The client must not be destroyed from a listener call, as the worker would then join
  // itself.
  impl_->worker.join();
}

bool TcpClient::BeginConnect(const std::string& host, std::uint16_t port) {
  // The exchange lets only one of several callers through. The flag is not cleared after a failed
  // connect, so another try needs a new client.
  if (impl_->begun.exchange(true)) return false;
  asio::post(impl_->strand, [impl = impl_.get(), host, port] { impl->Connect(host, port); });
  return true;
}

void TcpClient::Send(std::vector<std::uint8_t> bytes) {
  asio::post(impl_->strand, [impl = impl_.get(), bytes = std::move(bytes)]() mutable { impl->Queue(std::move(bytes)); });
}

}  // namespace rb::net
