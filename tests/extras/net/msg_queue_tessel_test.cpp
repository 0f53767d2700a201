#include "extras/net/msg_queue_tessel.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

TEST(MsgQueueTessel, EmptyGivesNoneAndEventsHaveNoData) {
  MsgQueue_Tessel queue;
  EXPECT_FALSE(queue.Pop());
  queue.Push(static_cast<std::int32_t>(TCPNetEvent::Connected), nullptr);
  queue.Push(0, std::make_shared<const TCPNetBytes>());
  auto event = queue.Pop(), frame = queue.Pop();
  ASSERT_TRUE(event && frame);
  EXPECT_TRUE(event->is(TCPNetEvent::Connected));
  EXPECT_FALSE(frame->isEvent());  // a frame with id 0 is not the Connected event
  EXPECT_FALSE(queue.Pop());
}

// Two producers and the consumer at once: each producer's entries come out whole and in
// its order. The ThreadSanitizer run checks the publication.
TEST(MsgQueueTessel, ProducersAndTheConsumerRunAtOnce) {
  constexpr int kPerProducer = 50000;
  MsgQueue_Tessel queue;
  auto produce = [&](int producer) {
    for (int i = 0; i < kPerProducer; ++i) {
      queue.Push(producer * kPerProducer + i, std::make_shared<const TCPNetBytes>(1, static_cast<std::uint8_t>(i)));
    }
  };
  std::thread a(produce, 0), b(produce, 1);
  int next[2] = {0, 0};
  while (next[0] + next[1] < 2 * kPerProducer) {
    auto msg = queue.Pop();
    if (!msg) continue;
    const int producer = msg->id / kPerProducer, i = msg->id % kPerProducer;
    ASSERT_EQ(i, next[producer]) << "producer " << producer;
    ASSERT_EQ(msg->data->at(0), static_cast<std::uint8_t>(i));
    ++next[producer];
  }
  a.join();
  b.join();
  EXPECT_FALSE(queue.Pop());
}

}  // namespace
