/*
 * Passes messages through a list that keeps at least one entry, so producers have a node to link
 * after and the consumer one to read from.
 */
#include "extras/net/msg_queue_tessel.h"

#include <utility>

MsgQueue_Tessel::~MsgQueue_Tessel() {
  while (first_) delete std::exchange(first_, first_->next);
}

void MsgQueue_Tessel::Push(std::int32_t id, std::shared_ptr<const TCPNetBytes> data, std::string reason) {
  auto* entry = new MsgEntry_Tessel;
  entry->id = id;
  entry->data = std::move(data);
  entry->reason = std::move(reason);
  std::lock_guard lock(pushLock_);
  MsgEntry_Tessel* old = last_;
  old->next = entry;
  last_ = entry;
  // The last touch of the old entry: once the flag is set Pop may delete it, so last_ has to have
  // moved on.
  old->hasNext.store(true, std::memory_order_release);
}

std::optional<TCPNetMsg> MsgQueue_Tessel::Pop() {
  MsgEntry_Tessel* dummy = first_;
  if (!dummy->hasNext.load(std::memory_order_acquire)) return std::nullopt;
  MsgEntry_Tessel* taken = dummy->next;
  first_ = taken;  // the taken entry is the next dummy; producers may still link after it
  delete dummy;
  return TCPNetMsg{taken->id, std::move(taken->data), std::move(taken->reason)};
}
