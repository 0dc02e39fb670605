#pragma once
// The ads SDK's own thread. Work handed to it runs there while the caller waits, so
// the SDK's callbacks really come from another thread yet every run stays the same
// frame for frame.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

class SdkThread {
 public:
  SdkThread();
  ~SdkThread();  // finishes the work already handed over, then joins
  SdkThread(const SdkThread&) = delete;
  SdkThread& operator=(const SdkThread&) = delete;

  // Runs `fn` on the SDK thread and returns once it has returned. Called from the SDK
  // thread itself (a handler calling back into the SDK) it runs at once, in place.
  // An exception thrown by `fn` is logged and does not escape.
  void run(const std::function<void()>& fn);
  bool on_this_thread() const { return std::this_thread::get_id() == thread_.get_id(); }
  // SDK threads of the process not yet finished. Exact once a thread is joined,
  // which the operating system's own thread list is not: it may list a joined thread
  // for a moment longer.
  static int running();

 private:
  struct Job {
    const std::function<void()>* fn;
    bool done = false;
  };
  void loop();
  static void run_guarded(const std::function<void()>& fn);

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  std::deque<Job*> jobs_;
  bool stopping_ = false;
  static std::atomic<int> running_;
  std::thread thread_;  // last: it starts using the members above at once
};

}  // namespace platform
