#pragma once
// The simpler profile panel: marks the first start and switches its paired pictures
// (the profile's picture and the main menu's picture of the same avatar).
#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"
#include "engine/ui/input_field.h"

namespace game {

class profilescript : public engine::Behaviour {
 public:
  engine::Ref<engine::InputField> username;
  std::vector<engine::Ref<engine::GameObject>> mainimages;
  std::vector<engine::Ref<engine::GameObject>> userimage;
  engine::Ref<engine::GameObject> mainmenu;
  engine::Ref<engine::GameObject> profileMenu;
  std::int32_t val = 0;

  void start() override;

  void setName();
  void selectimages(std::int32_t num);
  void SelectImg(std::int32_t n);
  void offAll();
  void picM();
  void picP();

  static void reflect(engine::TypeBuilder<profilescript>& t);
};

}  // namespace game
