#pragma once
// What Loading, LoadingGP and LoadingTN share: the panel's widgets and the routine that
// loads Next_Scene in the background and holds it back until the bar is full. The three
// differ only in how far the bar moves each frame and in how they get going.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace game {

class BackgroundLoader : public engine::Behaviour {
 public:
  std::string Next_Scene;
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::Text> displayText;
  float Speed = 0;

  void LoadingWait();
  engine::Routine LoadScene();

 protected:
  // How far the bar moves on this frame.
  virtual float frame_advance() const = 0;
  // True the first time the component becomes active, false after.
  bool first_activation();

  template <class T>
  static void reflect_loader(engine::TypeBuilder<T>& t) {
    t.field("Next_Scene", static_cast<std::string T::*>(&T::Next_Scene))
        .field("slider", static_cast<engine::Ref<engine::Slider> T::*>(&T::slider))
        .field("displayText", static_cast<engine::Ref<engine::Text> T::*>(&T::displayText))
        .field("Speed", static_cast<float T::*>(&T::Speed))
        .op("LoadingWait", static_cast<void (T::*)()>(&T::LoadingWait))
        // Cast to T's own member so the builder registers it as a routine, not a call.
        .op("LoadScene", static_cast<engine::Routine (T::*)()>(&T::LoadScene));
  }

 private:
  bool activated_before_ = false;
};

}  // namespace game
