#pragma once
// Timed routines as C++20 coroutines. A routine is a member function returning
// Routine; inside it:
//   co_await next_frame();            resume on the next frame
//   co_await wait_seconds(t);         resume once t seconds of game time have passed
//   co_await wait_real_seconds(t);    ... of real time (ignores the time scale)
//   co_await wait_until(condition);   resume on the first frame the condition holds
// Routines resume after the frame updates, in the order they were started.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class RoutineScheduler;

enum class WaitKind { None, Frame, GameSeconds, RealSeconds, Condition };

class Routine {
 public:
  struct promise_type {
    RoutineScheduler* scheduler = nullptr;
    WaitKind wait = WaitKind::None;
    double until = 0;
    std::uint64_t suspended_frame = 0;
    std::function<bool()> condition;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  Handle release() { return std::exchange(handle_, {}); }
  bool valid() const { return static_cast<bool>(handle_); }

 private:
  Handle handle_{};
};

struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

// What a routine waits for. Built by the helpers below.
struct RoutineWait {
  WaitKind kind;
  double seconds = 0;
  std::function<bool()> condition;

  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

inline RoutineWait next_frame() { return {WaitKind::Frame}; }
inline RoutineWait wait_seconds(double s) { return {WaitKind::GameSeconds, s}; }
inline RoutineWait wait_real_seconds(double s) { return {WaitKind::RealSeconds, s}; }
inline RoutineWait wait_until(std::function<bool()> c) { return {WaitKind::Condition, 0, std::move(c)}; }

}  // namespace engine
