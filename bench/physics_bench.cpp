// What one physics step costs with many boxes on a ground box: the sync into Bullet,
// the simulation, the write-back and the event pass. The boxes are dropped again every
// few seconds of simulated time so the run mixes falling, landing and resting.
//
// BM_BulletFloor is its floor: a bare Bullet world of the same ground and boxes, built
// with the settings the engine gives them (shapes, margins, sleep thresholds, sweeps,
// gyroscopic term, the drag the engine applies before each step), stepped the same way
// and reset on the same schedule. BM_PhysicsStep / BM_BulletFloor is what the engine's
// own work around Bullet costs.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "support/test_world.h"

namespace {

constexpr int kResetEvery = 150;  // steps: 3 s of falling, landing and resting
constexpr float kStep = 0.02f;

engine::Vec3 start_of(int i) {
  return {static_cast<float>(i % 10) * 1.5f - 7, 1 + static_cast<float>(i / 100) * 1.2f,
          static_cast<float>((i / 10) % 10) * 1.5f - 7};
}

void BM_PhysicsStep(benchmark::State& state) {
  testing_support::TestWorld w;
  auto& ground = w->create_object("ground");
  ground.transform().set_position({0, -0.5f, 0});
  ground.add_component<engine::BoxCollider>().size = {100, 1, 100};

  const auto count = static_cast<int>(state.range(0));
  std::vector<engine::Rigidbody*> boxes;
  std::vector<engine::Vec3> starts;
  for (int i = 0; i < count; ++i) {
    auto& o = w->create_object("box");
    engine::Vec3 at = start_of(i);
    o.transform().set_position(at);
    o.add_component<engine::BoxCollider>();
    boxes.push_back(&o.add_component<engine::Rigidbody>());
    starts.push_back(at);
  }
  auto& physics = w->physics();
  int steps = 0;
  for (auto _ : state) {
    if (++steps % kResetEvery == 0) {
      state.PauseTiming();
      for (std::size_t i = 0; i < boxes.size(); ++i) {
        boxes[i]->transform().set_position(starts[i]);
        boxes[i]->transform().set_rotation({});
        boxes[i]->set_velocity({});
        boxes[i]->set_angular_velocity({});
      }
      state.ResumeTiming();
    }
    physics.step(kStep);
  }
  float height = 0;
  for (auto* b : boxes) height += b->position().y;
  benchmark::DoNotOptimize(height);
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * count);
}
BENCHMARK(BM_PhysicsStep)->Arg(200)->Unit(benchmark::kMicrosecond);

// The same scene in Bullet alone.
struct BareWorld {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &config};
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btRigidBody>> bodies;

  BareWorld() {
    dynamics.setGravity(btVector3(0, -9.81f, 0));
    dynamics.setForceUpdateAllAabbs(false);
  }
  ~BareWorld() {
    for (auto& b : bodies) dynamics.removeRigidBody(b.get());
  }
  btBoxShape& box(btVector3 half) {
    auto s = std::make_unique<btBoxShape>(half);
    s->setMargin(std::min(btScalar(0.04f), btScalar(0.5f) * half[half.minAxis()]));  // as the engine's boxes
    shapes.push_back(std::move(s));
    return static_cast<btBoxShape&>(*shapes.back());
  }
  btRigidBody& add(btScalar mass, btBoxShape& shape, btVector3 at) {
    btVector3 inertia(0, 0, 0);
    if (mass > 0) shape.calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape, inertia);
    info.m_linearSleepingThreshold = 0.1f;
    info.m_angularSleepingThreshold = 0.1f;
    info.m_startWorldTransform.setIdentity();
    info.m_startWorldTransform.setOrigin(at);
    bodies.push_back(std::make_unique<btRigidBody>(info));
    btRigidBody& b = *bodies.back();
    if (mass > 0) {
      b.setFlags(b.getFlags() | BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
      b.setCcdMotionThreshold(0.5f);  // half the thinnest size, as the engine sweeps
      b.setCcdSweptSphereRadius(0.2f);
    }
    dynamics.addRigidBody(&b);
    return b;
  }
};

void BM_BulletFloor(benchmark::State& state) {
  BareWorld w;
  w.add(0, w.box({50, 0.5f, 50}), {0, -0.5f, 0});
  const auto count = static_cast<int>(state.range(0));
  btBoxShape& unit = w.box({0.5f, 0.5f, 0.5f});
  std::vector<btRigidBody*> boxes;
  std::vector<btVector3> starts;
  for (int i = 0; i < count; ++i) {
    engine::Vec3 at = start_of(i);
    starts.emplace_back(at.x, at.y, at.z);
    boxes.push_back(&w.add(1, unit, starts.back()));
  }
  const float angular_drag = 0.05f;  // Rigidbody::angular_drag's default, applied as the engine does
  int steps = 0;
  for (auto _ : state) {
    if (++steps % kResetEvery == 0) {
      state.PauseTiming();
      for (std::size_t i = 0; i < boxes.size(); ++i) {
        btTransform t;
        t.setIdentity();
        t.setOrigin(starts[i]);
        boxes[i]->setCenterOfMassTransform(t);
        boxes[i]->setLinearVelocity(btVector3(0, 0, 0));
        boxes[i]->setAngularVelocity(btVector3(0, 0, 0));
        boxes[i]->activate(true);
      }
      state.ResumeTiming();
    }
    for (btRigidBody* b : boxes)
      if (b->isActive()) b->setAngularVelocity(b->getAngularVelocity() * (1 / (1 + angular_drag * kStep)));
    w.dynamics.stepSimulation(kStep, 0, kStep);
  }
  btScalar height = 0;
  for (auto* b : boxes) height += b->getCenterOfMassPosition().y();
  benchmark::DoNotOptimize(height);
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * count);
}
BENCHMARK(BM_BulletFloor)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
