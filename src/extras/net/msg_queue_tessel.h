// The hand-over from the connection's worker thread to the game's main thread: a
// singly linked list headed by a dummy entry. Producers link under a lock; the one
// consumer reads without it, through each entry's `hasNext` flag (release after the
// link, acquire before following it).
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

using TCPNetBytes = std::vector<std::uint8_t>;

// Ids of the connection events, queued beside the frames.
enum class TCPNetEvent : std::int32_t { Connected = 0, Disconnect = 1, Error = 2, Max = 3 };

// A list node; stays inside the queue.
struct MsgEntry_Tessel {
  std::int32_t id = 0;
  std::shared_ptr<const TCPNetBytes> data;  // none: a connection event
  std::string reason;                       // an event's cause, for the main thread's log
  std::atomic<bool> hasNext{false};
  MsgEntry_Tessel* next = nullptr;
};

// What the game gets: a copy of an entry's content, never the live node.
struct TCPNetMsg {
  std::int32_t id = 0;
  std::shared_ptr<const TCPNetBytes> data;  // a frame's body (maybe empty); none for an event
  std::string reason;
  bool isEvent() const { return !data; }
  bool is(TCPNetEvent e) const { return isEvent() && id == static_cast<std::int32_t>(e); }
};

class MsgQueue_Tessel {
 public:
  MsgQueue_Tessel() = default;
  ~MsgQueue_Tessel();
  MsgQueue_Tessel(const MsgQueue_Tessel&) = delete;
  MsgQueue_Tessel& operator=(const MsgQueue_Tessel&) = delete;

  // Any thread.
  void Push(std::int32_t id, std::shared_ptr<const TCPNetBytes> data, std::string reason = {});
  // The consumer's thread only.
  std::optional<TCPNetMsg> Pop();

 private:
  MsgEntry_Tessel* first_ = new MsgEntry_Tessel;  // the dummy; consumer only
  MsgEntry_Tessel* last_ = first_;                // producers, under the lock
  std::mutex pushLock_;
};
