#pragma once
// The "three, two, one, go" count: each number drops in front of its own camera, lands
// a second later with a sound and a puff, and at the end the driving camera and canvas
// come back and the count hides itself.
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"

namespace game {

class countdown : public engine::Behaviour {
 public:
  using ObjRef = engine::Ref<engine::GameObject>;

  ObjRef three, two, one, go;
  ObjRef threecam, twocam, onecam, gocam;
  ObjRef rcccam, rcccanvas;
  engine::Ref<engine::AudioSource> dropsound;
  ObjRef thredropefect, twodropefect, onedropefect, godropefect;

  void start() override;

  void count();

  static void reflect(engine::TypeBuilder<countdown>& t);

 private:
  void drop();
  int step_ = 0;
};

}  // namespace game
