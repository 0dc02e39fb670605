#pragma once
// The first-start profile screen: asks for the player's name and avatar once. It sits
// on its own panel, which it shows on the very first start of the profile screen
// ("f" reads 0) and hides on every later one.
#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

namespace game {

class profile_start : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> img;
  engine::Ref<engine::InputField> Musername;
  engine::Ref<engine::Text> p_name;
  engine::Ref<engine::GameObject> save;
  std::int32_t cVal = 0;

  void awake() override;

  void img0() { choose(0); }
  void img1() { choose(1); }
  void img2() { choose(2); }
  void img3() { choose(3); }
  void img4() { choose(4); }
  void img5() { choose(5); }
  void img6() { choose(6); }
  void img7() { choose(7); }
  void img8() { choose(8); }
  void picNxt();
  void picPre();
  void SelectImg(std::int32_t n);
  void offAll();
  void sltUsr(std::int32_t n);
  void agree_ok();
  void save_ok();
  void set_name();
  void Save_off();

  static void reflect(engine::TypeBuilder<profile_start>& t);

 private:
  void choose(std::int32_t k);
};

}  // namespace game
