#pragma once
// A template (a level, an effect, a reaction picture) is a recipe for an object tree.
// Building it makes a new tree under a parent with the template's own local placement.
// It can be inspected without building it into a scene: the first inspection builds a
// prototype the world keeps out of every scene (never awake, never found).
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class GameObject;

class Template {
 public:
  // The builder fills in the root object (already named after the template): its
  // placement, components and children.
  using Builder = std::function<void(GameObject& root)>;

  Template(std::string name, Builder builder)
      : name_(std::move(name)), builder_(std::move(builder)), id_(next_id()) {}
  const std::string& name() const { return name_; }
  // Unique for the life of the process: a new template never takes over the
  // prototype of a freed one that happened to live at the same address.
  std::uint64_t id() const { return id_; }
  void build_into(GameObject& root) const {
    if (builder_) builder_(root);
  }

 private:
  static std::uint64_t next_id() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
  }

  std::string name_;
  Builder builder_;
  std::uint64_t id_;
};

using TemplatePtr = std::shared_ptr<const Template>;

}  // namespace engine
