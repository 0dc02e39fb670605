/*
 * Binds the members of five vehicle component types to strings in a reflection registry, so that
 * code holding only a name can reach a field or an operation. register_vehicle_types is the sole
 * entry point: it passes one registry to three helpers in turn, and each helper chains its entries
 * onto the type being registered. The compiler checks the member in an entry but not its string,
 * so a renamed member stops the build while a misspelt string does not.
 */
#include "platform/platform_types.h"

#include "engine/reflect/registry.h"
#include "platform/vehicle/DriveButton.h"
#include "platform/vehicle/SmoothFollow.h"
#include "platform/vehicle/VehicleCamera.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleWheel.h"

namespace platform {

namespace {

void register_controller(engine::Registry& r) {
  using VC = VehicleController;
  // Each string is spelled exactly as its member, capitals included (maxspeed beside
  // maxReverseSpeed). Member pointers are formed from a free function here, so whatever is listed
  // has to stay public in the class.
  REGISTER_TYPE(r, VehicleController)
      .field("gasInput", &VC::gasInput)
      .field("brakeInput", &VC::brakeInput)
      .field("steerInput", &VC::steerInput)
      .field("handbrakeInput", &VC::handbrakeInput)
      .field("clutchInput", &VC::clutchInput)
      .field("cutGas", &VC::cutGas)
      .field("canControl", &VC::canControl)
      .field("speed", &VC::speed)
      .field("direction", &VC::direction)
      .field("COM", &VC::COM)
      .field("FrontLeftWheelCollider", &VC::FrontLeftWheelCollider)
      .field("FrontRightWheelCollider", &VC::FrontRightWheelCollider)
      .field("RearLeftWheelCollider", &VC::RearLeftWheelCollider)
      .field("RearRightWheelCollider", &VC::RearRightWheelCollider)
      .field("gasButton", &VC::gasButton)
      .field("brakeButton", &VC::brakeButton)
      .field("leftButton", &VC::leftButton)
      .field("rightButton", &VC::rightButton)
      .field("handbrakeButton", &VC::handbrakeButton)
      .field("NOSButton", &VC::NOSButton)
      .field("maxspeed", &VC::maxspeed)
      .field("maxReverseSpeed", &VC::maxReverseSpeed)
      .field("engineTorque", &VC::engineTorque)
      .field("reverseTorque", &VC::reverseTorque)
      .field("brakeTorque", &VC::brakeTorque)
      .field("handbrakeTorque", &VC::handbrakeTorque)
      .field("rollResistance", &VC::rollResistance)
      .field("airDrag", &VC::airDrag)
      .field("steerAngle", &VC::steerAngle)
      .field("highspeedsteerAngle", &VC::highspeedsteerAngle)
      .field("steerSpeed", &VC::steerSpeed)
      .field("nitroTorque", &VC::nitroTorque)
      .field("suspensionStiffness", &VC::suspensionStiffness)
      .field("suspensionDamping", &VC::suspensionDamping)
      .field("suspensionCompression", &VC::suspensionCompression)
      .field("frictionSlip", &VC::frictionSlip)
      .field("rollInfluence", &VC::rollInfluence)
      .op("release_all", &VC::release_all);
}

void register_wheel_and_button(engine::Registry& r) {
  REGISTER_TYPE(r, VehicleWheel)
      .field("radius", &VehicleWheel::radius)
      .field("suspensionDistance", &VehicleWheel::suspensionDistance)
      .field("grounded", &VehicleWheel::grounded);
  // The lambdas call press() and release() without arguments and return nothing, so that is the
  // shape callers by name get, whatever the methods themselves look like.
  REGISTER_TYPE(r, DriveButton)
      .field("pressed", &DriveButton::pressed)
      .field("interactable", &DriveButton::interactable)
      .op("press", [](DriveButton& b) { b.press(); })
      .op("release", [](DriveButton& b) { b.release(); });
}

void register_cameras(engine::Registry& r) {
  REGISTER_TYPE(r, VehicleCamera)
      .field("playerCar", &VehicleCamera::playerCar)
      .field("distance", &VehicleCamera::distance)
      .field("height", &VehicleCamera::height)
      .field("heightOffset", &VehicleCamera::heightOffset)
      .field("rotationDamping", &VehicleCamera::rotationDamping)
      .field("heightDamping", &VehicleCamera::heightDamping)
      .op("snap", &VehicleCamera::snap);
  // Four names, distance, height and the two dampings, also appear under VehicleCamera, but each
  // entry is bound to its own class. A field added to one camera has to be added to the other by
  // hand.
  REGISTER_TYPE(r, SmoothFollow)
      .field("target", &SmoothFollow::target)
      .field("distance", &SmoothFollow::distance)
      .field("height", &SmoothFollow::height)
      .field("rotationDamping", &SmoothFollow::rotationDamping)
      .field("heightDamping", &SmoothFollow::heightDamping)
      .op("snap", &SmoothFollow::snap);
}

}  // namespace

// The vehicle stand-ins have no game code of their own, but scenes, scripts and the
// inspector reach their inputs, read-outs and tuning by name.
void register_vehicle_types(engine::Registry& r) {
  // The helpers have internal linkage, so a new vehicle type is reachable by name only if it is
  // added to one of them or to another call here.
  register_controller(r);
  register_wheel_and_button(r);
  register_cameras(r);
}

}  // namespace platform
