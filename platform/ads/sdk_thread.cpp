#include "platform/ads/sdk_thread.h"

#include <exception>
#include <string>

#include "engine/log/console.h"

namespace platform {

std::atomic<int> SdkThread::running_{0};

SdkThread::SdkThread()
    : thread_([this] {
        loop();
        --running_;  // before the join returns
      }) {
  ++running_;  // the loop cannot end before the destructor asks it to
}

int SdkThread::running() { return running_.load(); }

SdkThread::~SdkThread() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void SdkThread::run(const std::function<void()>& fn) {
  if (on_this_thread()) {
    run_guarded(fn);
    return;
  }
  Job job{&fn};
  std::unique_lock lock(mutex_);
  jobs_.push_back(&job);
  wake_.notify_one();
  done_.wait(lock, [&] { return job.done; });
}

void SdkThread::loop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
    if (jobs_.empty()) return;
    Job* job = jobs_.front();
    jobs_.pop_front();
    lock.unlock();
    run_guarded(*job->fn);
    lock.lock();
    // The caller may return and drop `job` as soon as it sees this.
    job->done = true;
    done_.notify_all();
  }
}

void SdkThread::run_guarded(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    engine::console().error(std::string("exception in an ads SDK handler: ") + e.what());
  } catch (...) {
    engine::console().error("exception in an ads SDK handler");
  }
}

}  // namespace platform
