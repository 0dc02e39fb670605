// What one physics step costs with many boxes on a ground box: the sync into Bullet,
// the simulation, the write-back and the event pass. The boxes are dropped again every
// few seconds of simulated time so the run mixes falling, landing and resting.
//
// Its floor is the same drop in a bare Bullet world: the same ground and boxes, built
// with the settings the engine gives them (shapes, margins, sleep thresholds, sweeps,
// the gyroscopic term, the angular drag the engine applies before each step), stepped
// and reset the same way.
//   BM_PhysicsStep/200          the engine's step
//   BM_BulletFloor/200          the bare world's step
//   BM_PhysicsAgainstFloor/200  both in turns, a whole drop (150 steps) each per
//                               iteration, so a busy machine slows both alike, each
//                               timed by the processor time it used; the counter
//                               `engine_over_floor` is what the engine adds
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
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
constexpr float kAngularDrag = 0.05f;  // Rigidbody::angular_drag's default

engine::Vec3 start_of(int i) {
  return {static_cast<float>(i % 10) * 1.5f - 7, 1 + static_cast<float>(i / 100) * 1.2f,
          static_cast<float>((i / 10) % 10) * 1.5f - 7};
}

// The drop in the engine.
class EngineDrop {
 public:
  explicit EngineDrop(int count) {
    auto& ground = w_->create_object("ground");
    ground.transform().set_position({0, -0.5f, 0});
    ground.add_component<engine::BoxCollider>().size = {100, 1, 100};
    for (int i = 0; i < count; ++i) {
      auto& o = w_->create_object("box");
      o.transform().set_position(start_of(i));
      o.add_component<engine::BoxCollider>();
      boxes_.push_back(&o.add_component<engine::Rigidbody>());
    }
  }
  void step() { w_->physics().step(kStep); }
  void reset() {
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
      boxes_[i]->transform().set_position(start_of(static_cast<int>(i)));
      boxes_[i]->transform().set_rotation({});
      boxes_[i]->set_velocity({});
      boxes_[i]->set_angular_velocity({});
    }
  }
  float height() const {
    float h = 0;
    for (auto* b : boxes_) h += b->position().y;
    return h;
  }

 private:
  testing_support::TestWorld w_;
  std::vector<engine::Rigidbody*> boxes_;
};

// The same drop in Bullet alone.
class BareDrop {
 public:
  explicit BareDrop(int count) {
    dynamics_.setGravity(btVector3(0, -9.81f, 0));
    dynamics_.setForceUpdateAllAabbs(false);
    add(0, box({50, 0.5f, 50}), {0, -0.5f, 0});
    btBoxShape& unit = box({0.5f, 0.5f, 0.5f});
    for (int i = 0; i < count; ++i) {
      engine::Vec3 at = start_of(i);
      starts_.emplace_back(at.x, at.y, at.z);
      boxes_.push_back(&add(1, unit, starts_.back()));
    }
  }
  ~BareDrop() {
    for (auto& b : bodies_) dynamics_.removeRigidBody(b.get());
  }
  BareDrop(const BareDrop&) = delete;
  BareDrop& operator=(const BareDrop&) = delete;

  void step() {
    for (btRigidBody* b : boxes_)
      if (b->isActive()) b->setAngularVelocity(b->getAngularVelocity() * (1 / (1 + kAngularDrag * kStep)));
    dynamics_.stepSimulation(kStep, 0, kStep);
  }
  void reset() {
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
      btTransform t;
      t.setIdentity();
      t.setOrigin(starts_[i]);
      boxes_[i]->setCenterOfMassTransform(t);
      boxes_[i]->setLinearVelocity(btVector3(0, 0, 0));
      boxes_[i]->setAngularVelocity(btVector3(0, 0, 0));
      boxes_[i]->activate(true);
    }
  }
  float height() const {
    btScalar h = 0;
    for (auto* b : boxes_) h += b->getCenterOfMassPosition().y();
    return static_cast<float>(h);
  }

 private:
  btBoxShape& box(btVector3 half) {
    auto s = std::make_unique<btBoxShape>(half);
    s->setMargin(std::min(btScalar(0.04f), btScalar(0.5f) * half[half.minAxis()]));  // as the engine's boxes
    shapes_.push_back(std::move(s));
    return static_cast<btBoxShape&>(*shapes_.back());
  }
  btRigidBody& add(btScalar mass, btBoxShape& shape, btVector3 at) {
    btVector3 inertia(0, 0, 0);
    if (mass > 0) shape.calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape, inertia);
    info.m_linearSleepingThreshold = 0.1f;
    info.m_angularSleepingThreshold = 0.1f;
    info.m_startWorldTransform.setIdentity();
    info.m_startWorldTransform.setOrigin(at);
    bodies_.push_back(std::make_unique<btRigidBody>(info));
    btRigidBody& b = *bodies_.back();
    if (mass > 0) {
      b.setFlags(b.getFlags() | BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
      b.setCcdMotionThreshold(0.5f);  // half the thinnest size, as the engine sweeps
      b.setCcdSweptSphereRadius(0.2f);
    }
    dynamics_.addRigidBody(&b);
    return b;
  }

  btDefaultCollisionConfiguration config_;
  btCollisionDispatcher dispatcher_{&config_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld dynamics_{&dispatcher_, &broadphase_, &solver_, &config_};
  std::vector<std::unique_ptr<btCollisionShape>> shapes_;
  std::vector<std::unique_ptr<btRigidBody>> bodies_;
  std::vector<btRigidBody*> boxes_;
  std::vector<btVector3> starts_;
};

// One step an iteration, the drop reset outside the timing every kResetEvery steps.
template <class Drop>
void step_by_step(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  Drop drop(count);
  int steps = 0;
  for (auto _ : state) {
    if (++steps % kResetEvery == 0) {
      state.PauseTiming();
      drop.reset();
      state.ResumeTiming();
    }
    drop.step();
  }
  benchmark::DoNotOptimize(drop.height());
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * count);
}

void BM_PhysicsStep(benchmark::State& state) { step_by_step<EngineDrop>(state); }
BENCHMARK(BM_PhysicsStep)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_BulletFloor(benchmark::State& state) { step_by_step<BareDrop>(state); }
BENCHMARK(BM_BulletFloor)->Arg(200)->Unit(benchmark::kMicrosecond);

// Processor seconds this thread has used: time the system gave to other programs while
// a drop ran does not count against that drop, so the ratio holds on a busy machine.
double thread_seconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Processor seconds one whole drop of `drop` takes, from its reset.
template <class Drop>
double one_drop(Drop& drop) {
  drop.reset();
  const double start = thread_seconds();
  for (int s = 0; s < kResetEvery; ++s) drop.step();
  return thread_seconds() - start;
}

void BM_PhysicsAgainstFloor(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  EngineDrop engine_drop(count);
  BareDrop bare_drop(count);
  double engine_s = 0, bare_s = 0;
  bool engine_first = true;
  for (auto _ : state) {
    // Turns alternate, so neither always runs on the other's warm or cold caches.
    if (engine_first) {
      engine_s += one_drop(engine_drop);
      bare_s += one_drop(bare_drop);
    } else {
      bare_s += one_drop(bare_drop);
      engine_s += one_drop(engine_drop);
    }
    engine_first = !engine_first;
  }
  benchmark::DoNotOptimize(engine_drop.height() + bare_drop.height());
  const double steps = static_cast<double>(state.iterations()) * kResetEvery;
  state.counters["engine_us_per_step"] = engine_s / steps * 1e6;
  state.counters["floor_us_per_step"] = bare_s / steps * 1e6;
  state.counters["engine_over_floor"] = bare_s > 0 ? engine_s / bare_s : 0;
}
BENCHMARK(BM_PhysicsAgainstFloor)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
