#pragma once
// Whether the window draws the sun's shadow map: on until the window cannot hold its
// 60 frames a second with it (the frame rate, counted every half second, stays under
// kSlowFps for kSlowCounts counts in a row while the map is drawn), then off, with the
// disc shadows standing in; the player's key switches it either way.
namespace app::view {

class ShadowGuard {
 public:
  static constexpr double kSlowFps = 55;
  static constexpr int kSlowCounts = 4;  // two seconds

  bool on() const { return on_; }
  // A half second's frame rate; `drawn`: the map was drawn in it. True when this count
  // switched the map off.
  bool count(double fps, bool drawn);
  void toggle();

 private:
  bool on_ = true;
  int slow_ = 0;
};

}  // namespace app::view
