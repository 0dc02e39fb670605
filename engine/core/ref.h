#pragma once
// Ref<T>: a safe reference to an object or component owned by the world. It reads as
// empty once its target has been destroyed, so game code never holds a dangling pointer.
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {

// Thrown when game code goes through an empty Ref. The engine catches it around every
// callback, logs it and carries on with the next behaviour, so one missing scene
// reference never brings the game down.
class NullReference : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(const std::shared_ptr<T>& p) : p_(p) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& o) : p_(o.weak()) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const std::shared_ptr<U>& p) : p_(std::shared_ptr<T>(p)) {}
  // From a live object the world owns (anything with shared_from_this).
  Ref(T* raw) {
    if (raw) p_ = std::static_pointer_cast<T>(raw->shared_from_this());
  }
  Ref(T& raw) : Ref(&raw) {}

  T* get() const { return p_.lock().get(); }
  bool alive() const { return !p_.expired(); }
  explicit operator bool() const { return alive(); }
  T* operator->() const { return checked(); }
  T& operator*() const { return *checked(); }
  void reset() { p_.reset(); }

  const std::weak_ptr<T>& weak() const { return p_; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return !a.alive(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  T* checked() const {
    T* t = get();
    if (!t) throw NullReference("NullReferenceException: a reference was used after its object was destroyed or was never set");
    return t;
  }
  std::weak_ptr<T> p_;
};

// Dynamic cast between component refs.
template <class To, class From>
Ref<To> ref_cast(const Ref<From>& r) {
  return Ref<To>(std::dynamic_pointer_cast<To>(r.weak().lock()));
}

}  // namespace engine
