#pragma once
// The path intro: the camera (this component's object) flies from the first point of
// `targets` through the others to the last, turns back there at four times the speed,
// and the intro ends as soon as the way back heads for the first point. A skip turns
// it back early.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"

namespace game {

class trackcamani2 : public engine::Behaviour {
 public:
  using ObjRef = engine::Ref<engine::GameObject>;

  static inline engine::Ref<trackcamani2> instant;

  std::vector<ObjRef> targets;
  ObjRef target;
  int i = 0;
  float speed = 10;
  float rotation = 1;
  float distance = 0;
  bool reverse = false;
  ObjRef panelnew, deadlytracktxt, stuntracetracktxt, rccam;

  void on_enable() override;
  void update() override;

  void set();
  void skipbtnon();
  void skipani();
  void aniend();

  static void reflect(engine::TypeBuilder<trackcamani2>& t);

 private:
  void fly(engine::GameObject& to, float dt);
  void next_target();
  engine::GameObject* point(int index) const;
};

}  // namespace game
