#include "platform/character/Joystick.h"

#include <cmath>

namespace platform {

namespace {

// Keeps a stick value inside the unit circle.
void clamp_to_circle(float& x, float& y) {
  float len = std::sqrt(x * x + y * y);
  if (len > 1) {
    x /= len;
    y /= len;
  }
}

}  // namespace

float Joystick::horizontal() const {
  return std::sqrt(x_ * x_ + y_ * y_) < dead_zone ? 0.f : x_;
}

float Joystick::vertical() const {
  return std::sqrt(x_ * x_ + y_ * y_) < dead_zone ? 0.f : y_;
}

void Joystick::press(float x, float y) {
  held_ = true;
  down_x_ = x;
  down_y_ = y;
  x_ = y_ = 0;
}

void Joystick::drag(float x, float y) {
  if (!held_) return;
  float range = handle_range > 0 ? handle_range : 1;
  // Canvas y grows downwards; the stick's up is positive.
  set_value((x - down_x_) / range, (down_y_ - y) / range);
}

void Joystick::release() {
  held_ = false;
  x_ = y_ = 0;
}

void Joystick::set_value(float h, float v) {
  x_ = std::isfinite(h) ? h : 0;
  y_ = std::isfinite(v) ? v : 0;
  clamp_to_circle(x_, y_);
}

// A hidden stick lets go of the finger, so the hero stops instead of walking on.
void Joystick::on_disable() { release(); }

}  // namespace platform
