/*
 * Runs the TCP client against a LoopbackPeer on this machine and checks what comes out of its
 * message queue and what reaches the peer. Connection sets up a connected pair, the peer writes or
 * closes, and Take polls the client until the expected entries came or time ran out. Events and
 * frames share that one queue, so the tests check their order as well as their content. The other
 * direction goes through SendData and the peer's Read.
 */
#include "extras/net/tcp_net_mgr_tessel.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "extras/net/loopback_peer.h"
#include "platform/core/log.h"

namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;

// The seed shifts the whole pattern, so bodies of equal length from different frames differ and a
// swapped frame is noticed.
Bytes Body(std::size_t n, std::uint8_t seed = 0) {
  Bytes b(n);
  for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>(i * 31 + seed);
  return b;
}

// Pops what the client queued until `n` entries came or the wait is over.
std::vector<TCPNetMsg> Take(TCPNetMgr_Tessel& client, std::size_t n, std::chrono::milliseconds wait = 5s) {
  // May return fewer than n entries when the wait runs out, so callers check the size before they
  // index. Asking for one entry with a short wait is how the tests check that nothing more comes.
  std::vector<TCPNetMsg> got;
  const auto until = std::chrono::steady_clock::now() + wait;
  while (got.size() < n && std::chrono::steady_clock::now() < until) {
    if (auto msg = client.PopMsg()) got.push_back(std::move(*msg));
    else std::this_thread::sleep_for(1ms);
  }
  return got;
}

// A client connected to a peer, its Connected event taken.
struct Connection {
  // BeginConnect does not wait for the peer, so Accept can follow on the same thread. Taking the
  // Connected event here leaves the queue empty for the test. The checks are EXPECT because a
  // fatal assertion returns from its function and cannot be used in a constructor.
  Connection() {
    EXPECT_TRUE(client.BeginConnect("127.0.0.1", peer.port()));
    peer.Accept();
    auto first = Take(client, 1);
    EXPECT_TRUE(first.size() == 1 && first[0].is(TCPNetEvent::Connected));
  }
  // Declared before the client, so it is destroyed after it: the client shuts down while the
  // peer's sockets are still open.
  LoopbackPeer peer;
  TCPNetMgr_Tessel client;
};

struct StreamCase {
  std::string name;
  std::vector<Bytes> writes;  // the peer's writes, a little apart
  std::vector<std::pair<std::uint16_t, Bytes>> frames;
};

TEST(TCPNetMgrTessel, HandsTheFramesOverInOrderWhateverTheReads) {
  const Bytes a = MakeFrame(7, Body(5)), b = MakeFrame(0x0102, Body(300, 1));
  Bytes both = a;
  both.insert(both.end(), b.begin(), b.end());
  const Bytes largest = MakeFrame(9, Body(0xFFFF - 16));
  StreamCase many{"frames in order", {}, {}};
  // Bodies grow from 0 to 597 bytes. The first frame has id 0 and no body, and must still come out
  // as a frame and not as an event.
  for (std::uint16_t id = 0; id < 200; ++id) {
    many.writes.push_back(MakeFrame(id, Body(id * 3, static_cast<std::uint8_t>(id))));
    many.frames.push_back({id, Body(id * 3, static_cast<std::uint8_t>(id))});
  }
  const StreamCase cases[] = {
      many,
      {"two frames in one write", {both}, {{7, Body(5)}, {0x0102, Body(300, 1)}}},
      {"one frame in three writes", {Bytes(b.begin(), b.begin() + 3), Bytes(b.begin() + 3, b.begin() + 200), Bytes(b.begin() + 200, b.end())},
       {{0x0102, Body(300, 1)}}},
      {"the empty body", {MakeFrame(2, {})}, {{2, {}}}},
      {"the largest frame", {largest}, {{9, Body(0xFFFF - 16)}}},
  };
  for (const StreamCase& c : cases) {
    SCOPED_TRACE(c.name);
    Connection conn;
    for (const Bytes& w : c.writes) {
      conn.peer.Write(w);
      // The pause gives each part the chance to arrive as a read of its own. The case of 200
      // writes goes without it, as it would add 4 seconds.
      if (c.writes.size() < 10) std::this_thread::sleep_for(20ms);
    }
    auto got = Take(conn.client, c.frames.size());
    ASSERT_EQ(got.size(), c.frames.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      ASSERT_FALSE(got[i].isEvent()) << i;
      EXPECT_EQ(got[i].id, c.frames[i].first) << i;
      EXPECT_EQ(*got[i].data, c.frames[i].second) << i;
    }
  }
}

TEST(TCPNetMgrTessel, APeerCloseQueuesOneDisconnect) {
  Connection conn;
  conn.peer.Close();
  auto got = Take(conn.client, 1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_TRUE(got[0].is(TCPNetEvent::Disconnect));
  EXPECT_TRUE(Take(conn.client, 1, 200ms).empty());
}

TEST(TCPNetMgrTessel, ARefusedPortQueuesErrorLoggedOnTheMainThread) {
  std::uint16_t port;
  {
    // Binding a peer and destroying it yields a port on which nobody listens any more, so the
    // connect is refused.
    LoopbackPeer gone;
    port = gone.port();
  }
  std::vector<std::string> errors;
  const auto main = std::this_thread::get_id();
  bool offMain = false;
  // The main thread only calls into the client here, so a line logged on it has to come from
  // within BeginConnect or PopMsg. The listener is removed before the first fatal assertion that
  // follows it, because it refers to locals of this test.
  int id = rb::log::AddListener([&](rb::LogLevel level, std::string_view text) {
    offMain |= std::this_thread::get_id() != main;
    if (level == rb::LogLevel::Error) errors.emplace_back(text);
  });
  TCPNetMgr_Tessel client;
  ASSERT_TRUE(client.BeginConnect("127.0.0.1", port));
  auto got = Take(client, 1);
  rb::log::RemoveListener(id);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_TRUE(got[0].is(TCPNetEvent::Error));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("connect: Connection refused"), std::string::npos) << errors[0];
  EXPECT_FALSE(offMain);
}

TEST(TCPNetMgrTessel, ALengthUnderTheHeadQueuesErrorAndCloses) {
  Connection conn;
  Bytes stream = MakeFrame(4, Body(2));
  // The length {3, 0} is 3, less than the 16-byte head. It follows a valid frame in the same
  // write, and that frame must still be handed over before the error.
  const Bytes bad = {3, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  stream.insert(stream.end(), bad.begin(), bad.end());
  conn.peer.Write(stream);
  auto got = Take(conn.client, 2);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].id, 4);
  EXPECT_TRUE(got[1].is(TCPNetEvent::Error));
  // Read gives back nothing only when the connection has ended; if the client left it open, the
  // wait would time out and throw.
  EXPECT_TRUE(conn.peer.Read(1).empty()) << "the client should have closed the connection";
  EXPECT_TRUE(Take(conn.client, 1, 200ms).empty());
}

TEST(TCPNetMgrTessel, BackToBackSendsArriveWholeAndInOrder) {
  struct Burst {
    std::size_t frames, body;
  };
  // The first burst is 300 * 65535 bytes, about 19.7 MB, to outgrow what the sockets buffer while
  // nobody reads. The second is 5000 small frames of 36 bytes.
  for (Burst burst : {Burst{300, 0xFFFF - 16}, Burst{5000, 20}}) {
    SCOPED_TRACE(burst.frames);
    Connection conn;
    for (std::size_t i = 0; i < burst.frames; ++i) {
      conn.client.SendData(MakeFrame(static_cast<std::uint16_t>(i), Body(burst.body, static_cast<std::uint8_t>(i))));
    }
    std::this_thread::sleep_for(100ms);  // the sends pile up while the peer does not read
    for (std::size_t i = 0; i < burst.frames; ++i) {
      ASSERT_EQ(conn.peer.Read(16 + burst.body), MakeFrame(static_cast<std::uint16_t>(i), Body(burst.body, static_cast<std::uint8_t>(i))))
          << "frame " << i;
    }
  }
}

TEST(TCPNetMgrTessel, ASecondConnectIsRefusedAndDestroyingMidwayIsSafe) {
  LoopbackPeer peer;
  // Held by pointer so that the test picks the moment of destruction. The peer never accepts, and
  // nothing is popped from the queue first.
  auto client = std::make_unique<TCPNetMgr_Tessel>();
  EXPECT_TRUE(client->BeginConnect("127.0.0.1", peer.port()));
  EXPECT_FALSE(client->BeginConnect("127.0.0.1", peer.port()));
  client->SendData(MakeFrame(1, Body(1000)));
  client.reset();  // connect and send still pending
}

}  // namespace
