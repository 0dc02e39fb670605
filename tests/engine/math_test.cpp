/*
 * Checks the rotation conventions of the quaternion type: conversion to and from Euler angles in
 * degrees, the direction in which each axis turns, and look rotations.
 */
#include <gtest/gtest.h>

#include "engine/math/quat.h"

using engine::Quat;
using engine::Vec3;

namespace {

TEST(Math, EulerAnglesRoundTrip) {
  Vec3 cases[] = {{0, 0, 0}, {10, 20, 30}, {0, 90, 0}, {45, 0, 0}, {0, 0, 270}, {30, 200, 10}, {350, 5, 120}};
  for (Vec3 e : cases) {
    Quat q = Quat::euler(e);
    Vec3 back = q.euler_angles();
    // Rotations are compared, not angles, because different angles can describe the same rotation:
    // {0, 0, 270} equals {0, 0, -90}.
    EXPECT_TRUE(engine::near(Quat::euler(back), q, 0.05f)) << e.x << " " << e.y << " " << e.z;
  }
  EXPECT_TRUE(engine::near(Quat::euler({10, 20, 30}).euler_angles(), {10, 20, 30}, 1e-3f));
}

TEST(Math, RotationsTurnVectorsTheExpectedWay) {
  // Yaw 90 turns forward into right; pitch 90 turns forward down.
  EXPECT_TRUE(engine::near(Quat::euler(0, 90, 0) * Vec3::forward(), Vec3::right()));
  EXPECT_TRUE(engine::near(Quat::euler(90, 0, 0) * Vec3::forward(), {0, -1, 0}));
  EXPECT_TRUE(engine::near(Quat::euler(0, 0, 90) * Vec3::right(), Vec3::up()));
  Quat q = Quat::euler(12, 34, 56);
  EXPECT_TRUE(engine::near(q.inverse() * (q * Vec3{1, 2, 3}), {1, 2, 3}));
}

TEST(Math, LookRotationPointsForwardAtTheTarget) {
  // The last two directions run along the vertical axis, where an up vector cannot settle the
  // roll.
  Vec3 dirs[] = {{1, 0, 0}, {0, 0, -1}, {1, 1, 1}, {0, 1, 0}, {0, -1, 0}};
  for (Vec3 d : dirs) {
    Quat q = Quat::look_rotation(d);
    EXPECT_TRUE(engine::near(q * Vec3::forward(), d.normalized(), 1e-4f)) << d.x << d.y << d.z;
  }
}

}  // namespace
