#pragma once
// Delayed calls of one world: a behaviour's call after t seconds of game time, or every
// `rate` seconds from then, named so that it can be cancelled or asked about. They keep
// running while their object is inactive and die with it.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Behaviour;
class Component;
class World;

class InvokeQueue {
 public:
  // rate < 0: once; rate 0: every frame.
  void schedule(Behaviour& b, std::string name, double due, double rate, std::function<void()> fn);
  void cancel(const Behaviour& b, std::string_view name);  // empty name: all of them
  bool pending(const Behaviour& b, std::string_view name) const;
  // Runs every call that is due at game time `now`, in the order they were made; calls
  // made meanwhile wait for the next frame.
  void run(World& w, double now);

 private:
  struct Invoke {
    std::weak_ptr<Component> owner;
    const Behaviour* key;
    std::string name;
    double due;
    double rate;  // < 0: once
    std::function<void()> fn;
    bool cancelled = false;
  };
  std::vector<Invoke> invokes_;
};

}  // namespace engine
