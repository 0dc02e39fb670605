#pragma once
// One wheel of a VehicleController: a child object of the car at the wheel's hub. The
// controller casts its suspension ray and turns its object (steering and rolling); the
// wheel reports whether it touched the ground in the last physics step.
//
// The hub is where the wheel sits with its spring unloaded: the spring is mounted
// suspensionDistance above it, so a loaded car sits a few centimetres lower on its
// wheels than modelled. A wheel object carries no collider of its own (the rays are
// the wheels), and the controller takes its placement when the car is made.
#include "engine/core/behaviour.h"

namespace platform {

class VehicleWheel : public engine::Behaviour {
 public:
  float radius = 0.36f;
  float suspensionDistance = 0.3f;  // rest length of the suspension
  bool grounded = false;            // written by the controller every physics step
  bool isGrounded() const { return grounded; }
};

}  // namespace platform
