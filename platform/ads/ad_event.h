#pragma once
// A multicast event of the simulated ads SDK. Subscribers run on the thread that
// raises the event (an SDK thread), as with a phone's ads SDK.
#include <cstdint>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace platform {

template <class... Args>
class AdEvent {
 public:
  using Handler = std::function<void(Args...)>;

  std::uint64_t subscribe(Handler h) {
    std::lock_guard lock(mutex_);
    handlers_.emplace_back(++next_, std::move(h));
    return next_;
  }
  void unsubscribe(std::uint64_t id) {
    std::lock_guard lock(mutex_);
    std::erase_if(handlers_, [&](auto& p) { return p.first == id; });
  }
  std::size_t subscriber_count() const {
    std::lock_guard lock(mutex_);
    return handlers_.size();
  }
  void raise(Args... args) const {
    std::vector<std::pair<std::uint64_t, Handler>> copy;
    {
      std::lock_guard lock(mutex_);
      copy = handlers_;
    }
    for (auto& [_, h] : copy) h(args...);
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::pair<std::uint64_t, Handler>> handlers_;
  std::uint64_t next_ = 0;
};

}  // namespace platform
