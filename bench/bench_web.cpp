// Per-frame cost of polling web requests, and the cost of the SDK cipher's steps.
#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/web/cipher.h"
#include "platform/web/web_request.h"

namespace {

// A port that accepts connections into its backlog and never answers: requests to it
// stay in flight.
class SilentPort {
 public:
  // The zeroed address leaves the port at 0, which asks the system for any free one. getsockname
  // then reads back the port chosen, in network byte order, hence ntohs.
  SilentPort() {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    bind(fd_, reinterpret_cast<sockaddr*>(&address), size);
    // The backlog of 64 leaves room for the largest run, 32 requests, since nothing here calls
    // accept.
    listen(fd_, 64);
    getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
  }
  ~SilentPort() { close(fd_); }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/gss"; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

void BM_PollWithRequestsInFlight(benchmark::State& state) {
  // Declared before the requests so that it is destroyed after them: the port stays open as long
  // as a request exists.
  SilentPort port;
  std::vector<std::unique_ptr<rb::web::Request>> requests;
  for (int i = 0; i < state.range(0); ++i) {
    requests.push_back(rb::web::Request::Get(port.Url()));
    requests.back()->Send();
  }
  for (int i = 0; i < 100; ++i) rb::web::Poll();  // connected and waiting
  for (auto _ : state) rb::web::Poll();
}
// The run with 0 requests gives the bare cost of Poll, to set against the others.
BENCHMARK(BM_PollWithRequestsInFlight)->Arg(0)->Arg(1)->Arg(8)->Arg(32);

void BM_DerivePbkdf1Sha1(benchmark::State& state) {
  // Made once outside the loop, so the random generator is not part of the figure.
  rb::cipher::Bytes salt = rb::cipher::RandomBytes(16);
  for (auto _ : state) benchmark::DoNotOptimize(rb::cipher::DerivePbkdf1Sha1("RollingBallKey16", salt, 100, 32));
}
BENCHMARK(BM_DerivePbkdf1Sha1);

void BM_AesCbcEncrypt(benchmark::State& state) {
  // A 32-byte key means AES-256, and CBC needs an IV of one 16-byte block.
  rb::cipher::Bytes key = rb::cipher::RandomBytes(32), iv = rb::cipher::RandomBytes(16);
  rb::cipher::Bytes data = rb::cipher::RandomBytes(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(rb::cipher::AesCbcEncrypt(key, iv, data));
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
// 64 bytes shows mostly the fixed cost of a call, 65,536 bytes mostly the throughput.
BENCHMARK(BM_AesCbcEncrypt)->Arg(64)->Arg(64 << 10);

}  // namespace

BENCHMARK_MAIN();
