#pragma once
// A cross-promotion icon: its picture widget cycles through the pictures of `Image`,
// one every `tiMe` seconds of game time, and a tap opens the promoted store page.
// With no pictures it shows what it has and does not cycle.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"
#include "engine/ui/image.h"

namespace game {

class ADsIcon : public engine::Behaviour {
 public:
  std::string Link;
  std::int32_t maxi = 0;
  std::int32_t Current = 0;
  std::int32_t next = 0;  // carries over from one activation to the next
  std::vector<engine::Ref<engine::Image>> Image;
  float tiMe = 4.f;

  void on_enable() override;

  void chanGe();
  void Btn_myCall();

  static void reflect(engine::TypeBuilder<ADsIcon>& t);
};

}  // namespace game
