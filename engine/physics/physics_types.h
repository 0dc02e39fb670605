#pragma once
// Plain data passed between physics and game code.
#include <cstdint>
#include <vector>

#include "engine/math/vec3.h"

namespace engine {

class Collider;
class Rigidbody;
class GameObject;

constexpr std::uint32_t kAllLayers = 0xffffffffu;

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };
enum class QueryTriggers { Ignore, Collide };

// Freeze flags of a rigid body.
enum RigidbodyConstraints : std::uint32_t {
  kFreezeNone = 0,
  kFreezePositionX = 1 << 1,
  kFreezePositionY = 1 << 2,
  kFreezePositionZ = 1 << 3,
  kFreezeRotationX = 1 << 4,
  kFreezeRotationY = 1 << 5,
  kFreezeRotationZ = 1 << 6,
  kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
  kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
  kFreezeAll = kFreezePosition | kFreezeRotation,
};

struct ContactPoint {
  Vec3 point;
  Vec3 normal;  // points from the other object towards the one receiving the collision
};

struct Collision {
  Collider* collider = nullptr;       // the other object's collider
  GameObject* game_object = nullptr;  // the other object
  Rigidbody* rigidbody = nullptr;     // the other object's body, if any
  Vec3 relative_velocity;             // the other's velocity minus the receiver's, just before impact
  std::vector<ContactPoint> contacts;
};

struct RaycastHit {
  Collider* collider = nullptr;
  GameObject* game_object = nullptr;  // the collider's object
  Rigidbody* rigidbody = nullptr;     // the body the collider moves with, if any
  Vec3 point;
  Vec3 normal;
  float distance = 0;
};

}  // namespace engine
