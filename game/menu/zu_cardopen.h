#pragma once
// The card-pack animation of the reward-card screen: the pack flares open, the card
// slides in, then the collect button appears. Every step waits in game time.
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"

namespace game {

class zu_cardopen : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> openflare, cardopen_show, cardbtn;
  engine::Ref<engine::AudioSource> open_packet, move2, card_select;

  void Startani();
  void card_appear();
  void car_select_play();
  void packed_open();

  static void reflect(engine::TypeBuilder<zu_cardopen>& t);
};

}  // namespace game
