#pragma once
// A template (a level, an effect, a reaction picture) is a recipe for an object tree.
// Building it makes a new tree under a parent with the template's own local placement.
// It can be inspected without building it into a scene: the first inspection builds a
// prototype the world keeps out of every scene (never awake, never found).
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

  Template(std::string name, Builder builder) : name_(std::move(name)), builder_(std::move(builder)) {}
  const std::string& name() const { return name_; }
  void build_into(GameObject& root) const {
    if (builder_) builder_(root);
  }

 private:
  std::string name_;
  Builder builder_;
};

using TemplatePtr = std::shared_ptr<const Template>;

}  // namespace engine
