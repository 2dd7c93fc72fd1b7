#pragma once

#include <condition_variable>
#include <mutex>

namespace quenlit {

// A semaphore of count 1 that one thread may take while another waits for it, such as the
// lock the loading thread and the drawing of frames share. std::binary_semaphore would do, but
// the MinGW build's standard library (GCC 12) builds it on an atomic wait that can lose a
// wake-up on Windows: a waiter then sleeps for ever though the count is back to 1. A mutex and
// a condition variable wake their waiters on every system.
class BinarySemaphore {
 public:
  explicit BinarySemaphore(bool available) : available_(available) {}
  BinarySemaphore(const BinarySemaphore&) = delete;
  BinarySemaphore& operator=(const BinarySemaphore&) = delete;

  // Waits without a time limit until the count is 1, and takes it.
  void acquire() {
    std::unique_lock lock(mutex_);
    freed_.wait(lock, [this] { return available_; });
    available_ = false;
  }

  // Takes the count if it is 1 now; false when another holds it.
  bool try_acquire() {
    const std::lock_guard lock(mutex_);
    if (!available_) return false;
    available_ = false;
    return true;
  }

  // Gives the count back and wakes one waiter.
  void release() {
    {
      const std::lock_guard lock(mutex_);
      available_ = true;
    }
    freed_.notify_one();
  }

 private:
  std::mutex mutex_;
  std::condition_variable freed_;
  bool available_;
};

}  // namespace quenlit
