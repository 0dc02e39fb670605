#pragma once
// Placeholder, replaced by the Bullet-backed physics world.
namespace engine {
class World;
class PhysicsWorld {
 public:
  explicit PhysicsWorld(World& w) : world_(w) {}
  void step(float dt) { (void)dt; }
 private:
  World& world_;
};
}  // namespace engine
