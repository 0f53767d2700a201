// Throughput of the TCP message client: 1 KB frames from a loopback peer that writes as
// fast as it can, cut on the client's worker thread and popped on this (the main) thread.
#include <benchmark/benchmark.h>

#include <atomic>
#include <thread>

#include "../tests/extras/net/loopback_peer.h"
#include "extras/net/tcp_net_mgr_tessel.h"

namespace {

constexpr std::size_t kFrameBytes = 1024;

void BM_TcpFramesToTheMainThread(benchmark::State& state) {
  LoopbackPeer peer;
  TCPNetMgr_Tessel client;
  client.BeginConnect("127.0.0.1", peer.port());
  peer.Accept();
  std::atomic<bool> stop{false};
  std::thread writer([&] {
    const std::vector<std::uint8_t> body(kFrameBytes - TCPNetMgr_Tessel::MSG_HEAD_SIZE, 0x5a);
    std::vector<std::uint8_t> batch;
    for (int i = 0; i < 64; ++i) {
      auto frame = MakeFrame(static_cast<std::uint16_t>(i), body);
      batch.insert(batch.end(), frame.begin(), frame.end());
    }
    try {
      while (!stop.load(std::memory_order_relaxed)) peer.Write(batch);
    } catch (const std::exception&) {
      // the client went away first
    }
  });
  std::size_t frames = 0;
  for (auto _ : state) {
    // One iteration: 1,000 frames (about 1 MB) reach the main thread.
    for (int got = 0; got < 1000;) {
      if (auto msg = client.PopMsg()) {
        if (msg->isEvent()) continue;
        benchmark::DoNotOptimize(msg->data->data());
        ++got;
      }
    }
    frames += 1000;
  }
  stop = true;
  peer.Close();
  writer.join();
  state.SetBytesProcessed(static_cast<std::int64_t>(frames * kFrameBytes));
}
BENCHMARK(BM_TcpFramesToTheMainThread)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
