#pragma once
// The physics of one World, on Bullet. The World steps it every 0.02 s of game time
// after the behaviours' fixed_update; rigid bodies and colliders register themselves
// while they are active and enabled.
//
// Each step: game-side changes go into Bullet (objects moved by game code are
// teleported, kinematic bodies follow their objects, edited collider fields are
// rebuilt), one step is simulated, simulated poses are written back to the objects,
// then trigger and collision callbacks run. Events are gathered before any callback
// runs, so callbacks may destroy, deactivate, push or move anything.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/vec3.h"
#include "engine/physics/physics_types.h"

namespace engine {

class World;

namespace physics_detail {
class Impl;
}

class PhysicsWorld {
 public:
  static constexpr int kLayerCount = 32;

  explicit PhysicsWorld(World& world);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  void step(float dt);

  Vec3 gravity() const;
  void set_gravity(Vec3 g);

  // Nearest hit along the ray within max_distance, on colliders whose object's layer
  // is in layer_mask. A zero direction or a distance <= 0 hits nothing. A ray first
  // brings Bullet up to date with the scene, so it sees objects moved since the step.
  std::optional<RaycastHit> raycast(Vec3 origin, Vec3 direction, float max_distance,
                                    std::uint32_t layer_mask = kAllLayers,
                                    QueryTriggers triggers = QueryTriggers::Collide);
  // Every collider along the ray (its nearest hit each), nearest first.
  std::vector<RaycastHit> raycast_all(Vec3 origin, Vec3 direction, float max_distance,
                                      std::uint32_t layer_mask = kAllLayers,
                                      QueryTriggers triggers = QueryTriggers::Collide);

  // Layers 0..31 all collide with each other until told otherwise. A body's layer is
  // its object's layer; colliders of a compound body use the body's layer for contacts
  // and their own object's layer for ray casts. Out-of-range layers count as layer 0.
  void set_layer_collision(int layer_a, int layer_b, bool collide);
  bool layers_collide(int layer_a, int layer_b) const;

  // For the engine's own components and for bullet_access.h.
  physics_detail::Impl& impl() { return *impl_; }

 private:
  std::unique_ptr<physics_detail::Impl> impl_;
};

}  // namespace engine
