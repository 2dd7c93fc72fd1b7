// The lock the loading thread and the drawing of frames share: one holder at a time, and a
// waiter always wakes when the holder lets go, however often the two trade it.
#include "base/binary_semaphore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <memory>
#include <thread>

namespace quenlit {
namespace {

TEST(BinarySemaphore, OneHolderAtATime) {
  BinarySemaphore lock(true);
  EXPECT_TRUE(lock.try_acquire());
  EXPECT_FALSE(lock.try_acquire()) << "taken twice";
  lock.release();
  EXPECT_TRUE(lock.try_acquire());
  lock.release();
  BinarySemaphore taken(false);
  EXPECT_FALSE(taken.try_acquire());
}

// Two threads take turns as fast as they can, as a loader and a busy frame loop do. A lost
// wake-up leaves a thread waiting for ever: the test then fails after its limit instead of
// hanging, leaving the stuck threads behind.
TEST(BinarySemaphore, WaitersAlwaysWakeWhenTheHolderLetsGo) {
  constexpr int kTurns = 20000;
  struct Shared {
    BinarySemaphore lock{true};
    int inside = 0, most = 0, total = 0;
  };
  auto shared = std::make_shared<Shared>();
  auto work = [shared] {
    for (int i = 0; i < kTurns; ++i) {
      shared->lock.acquire();
      shared->most = std::max(shared->most, ++shared->inside);
      ++shared->total;
      --shared->inside;
      shared->lock.release();
    }
  };
  std::packaged_task<void()> first(work), second(work);
  std::future<void> firstDone = first.get_future(), secondDone = second.get_future();
  std::thread(std::move(first)).detach();
  std::thread(std::move(second)).detach();
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  ASSERT_EQ(firstDone.wait_until(limit), std::future_status::ready) << "a waiter never woke";
  ASSERT_EQ(secondDone.wait_until(limit), std::future_status::ready) << "a waiter never woke";
  EXPECT_EQ(shared->total, 2 * kTurns);
  EXPECT_EQ(shared->most, 1) << "two holders at once";
}

}  // namespace
}  // namespace quenlit
