// The company search's queue: order, limits, cancel and the hand-over between two threads. Also
// built with the thread sanitizer (label naming_tsan).
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "modules/naming/company/SynchQuery.h"

namespace {

using namespace std::chrono_literals;

TEST(SynchQueryTest, ItemsComeOutInTheOrderTheyWentIn) {
  CSynchQuery q;
  for (const char* name : {"05-12-08", "06-11-08", "07-10-08"}) ASSERT_TRUE(q.Push(name, 200));
  std::string out;
  for (const char* name : {"05-12-08", "06-11-08", "07-10-08"}) {
    ASSERT_TRUE(q.Pop(out, 0));
    EXPECT_EQ(out, name);
  }
  // A failed pop leaves out as it was, and LastError reports a timeout when the wait is 0.
  out = "kept";
  EXPECT_FALSE(q.Pop(out, 0));
  EXPECT_EQ(CSynchQuery::LastError(), CSynchQuery::kErrorTimeout);
  EXPECT_EQ(out, "kept");
}

TEST(SynchQueryTest, APushPastTheCapacityIsRefusedAndTheQueuedItemsStay) {
  CSynchQuery q;
  for (int i = 0; i < CSynchQuery::kCapacity; ++i) ASSERT_TRUE(q.Push(std::to_string(i), 0));
  // Once kCapacity items are queued, a push is refused with kErrorDatabaseFull and the queued
  // items stay in place.
  EXPECT_FALSE(q.Push("one too many", 200));
  EXPECT_EQ(CSynchQuery::LastError(), CSynchQuery::kErrorDatabaseFull);
  EXPECT_EQ(q.Size(), static_cast<size_t>(CSynchQuery::kCapacity));
  std::string out;
  // Popping one item frees a slot, so a push with no wait succeeds again.
  ASSERT_TRUE(q.Pop(out, 0));
  EXPECT_EQ(out, "0");
  EXPECT_TRUE(q.Push("room again", 0));
}

// After Cancel, push and pop fail even with kInfinite; the test allows under one second for both.
// The item queued earlier is not delivered, and out stays empty.
TEST(SynchQueryTest, AfterCancelEveryPushAndPopFailsAtOnce) {
  CSynchQuery q;
  ASSERT_TRUE(q.Push("left over", 0));
  q.Cancel();
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(q.Push("late", CSynchQuery::kInfinite));
  std::string out;
  EXPECT_FALSE(q.Pop(out, CSynchQuery::kInfinite));
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
  EXPECT_TRUE(out.empty());
}

TEST(SynchQueryTest, CancelWakesAWaitingConsumer) {
  CSynchQuery q;
  bool popped = true;
  std::thread consumer([&] {
    std::string out;
    popped = q.Pop(out, CSynchQuery::kInfinite);
  });
  // The sleep gives the consumer time to block in its infinite pop before Cancel wakes it.
  std::this_thread::sleep_for(50ms);
  q.Cancel();
  consumer.join();
  EXPECT_FALSE(popped);
}

// Signal and WaitSignal return false until SetActive is called.
TEST(SynchQueryTest, SignalsAnswerFalseUntilActive) {
  CSynchQuery q;
  EXPECT_FALSE(q.IsActive());
  EXPECT_FALSE(q.Signal());
  EXPECT_FALSE(q.WaitSignal());
  q.SetActive(1);
  EXPECT_TRUE(q.Signal());
  EXPECT_TRUE(q.WaitSignal());
  std::string out;
  // A signal puts no item in the queue, so a pop still finds nothing.
  EXPECT_FALSE(q.Pop(out, 0)) << "a bare signal carries no item";
}

// A producer and a consumer as the company run pairs them: every pushed item arrives once, in order.
TEST(SynchQueryTest, ProducerAndConsumerHandOverEveryItem) {
  // Releasing first makes both threads' GetSynchQuery calls share a queue new to this test.
  ReleaseSynchQuery();
  constexpr int kItems = 5000;
  std::vector<std::string> received;
  std::thread consumer([&] {
    const auto q = GetSynchQuery();
    std::string out;
    while (q->Pop(out, 5000)) {
      received.push_back(out);
      // The consumer stops at kItems so it does not wait out the 5000 ms timeout after the last
      // item.
      if (received.size() == kItems) break;
    }
  });
  std::thread producer([&] {
    const auto q = GetSynchQuery();
    for (int i = 0; i < kItems; ++i)
      if (!q->Push(std::to_string(i), 200)) break;
  });
  producer.join();
  consumer.join();
  ASSERT_EQ(received.size(), static_cast<size_t>(kItems));
  for (int i = 0; i < kItems; ++i) ASSERT_EQ(received[i], std::to_string(i));
  ReleaseSynchQuery();
}

// The stop button cancels while both threads run; both end, and the run's queue outlives the
// release that the next run starts with.
TEST(SynchQueryTest, StopDuringARunEndsBothThreadsAndTheQueueOutlivesItsRelease) {
  ReleaseSynchQuery();
  // run keeps the run's queue alive through its shared pointer after the release below.
  const auto run = GetSynchQuery();
  std::thread consumer([q = GetSynchQuery()] {
    std::string out;
    while (q->Pop(out, 5000)) {
    }
  });
  std::thread producer([q = GetSynchQuery()] {
    for (int i = 0; q->Push(std::to_string(i), 200); ++i) std::this_thread::yield();
  });
  std::this_thread::sleep_for(20ms);
  ReleaseSynchQuery();
  // After the release, GetSynchQuery hands out a new queue, so cancelling it leaves the run's
  // queue active.
  GetSynchQuery()->Cancel();  // a fresh queue: cancelling it touches nothing of the run
  EXPECT_FALSE(run->IsCancelled());
  // Cancelling the run's queue makes the producer's push and the consumer's pop fail, so both
  // threads end.
  run->Cancel();
  producer.join();
  consumer.join();
  EXPECT_NE(GetSynchQuery(), run);
  ReleaseSynchQuery();
}

TEST(SynchQueryTest, EveryThreadOfARunGetsTheSameQueue) {
  ReleaseSynchQuery();
  std::vector<std::shared_ptr<CSynchQuery>> seen(8);
  std::vector<std::thread> threads;
  // Eight threads call GetSynchQuery at once, and all of them must get the same pointer.
  for (size_t i = 0; i < seen.size(); ++i) threads.emplace_back([&seen, i] { seen[i] = GetSynchQuery(); });
  for (auto& t : threads) t.join();
  for (const auto& q : seen) EXPECT_EQ(q, seen.front());
  ReleaseSynchQuery();
}

}  // namespace

namespace {

TEST(SynchQueryTest, TheFinalItemIsKeptEvenWhenTheQueueIsFull) {
  CSynchQuery q;
  for (int i = 0; i < CSynchQuery::kCapacity; ++i) ASSERT_TRUE(q.Push("05-06", 0));
  EXPECT_FALSE(q.Push("07-08", 0));
  // PushFinal goes past the capacity by one, so the end item gets in even when ordinary pushes are
  // refused; after Cancel it fails too.
  EXPECT_TRUE(q.PushFinal("<end>"));
  EXPECT_EQ(q.Size(), static_cast<size_t>(CSynchQuery::kCapacity) + 1);
  q.Cancel();
  EXPECT_FALSE(q.PushFinal("<end>"));
}

}  // namespace
