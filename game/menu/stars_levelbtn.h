#pragma once
// The three stars on a level button, lit from what the last completion of that level
// stored, each time the button shows.
#include <cstdint>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"

namespace game {

class stars_levelbtn : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> star1;
  engine::Ref<engine::GameObject> star2;
  engine::Ref<engine::GameObject> star3;
  std::int32_t level = 0;  // 1-based, as the player reads it
  std::int32_t mode = 0;   // 0 stunts, 1 deadly, 2 third set, 3 time trial

  void on_enable() override;

  // The stored key of a mode's stars for a level: "0star4" and so on; empty for a
  // mode the game does not have.
  static std::string star_key(std::int32_t mode, std::int32_t level);

  static void reflect(engine::TypeBuilder<stars_levelbtn>& t);
};

}  // namespace game
