/*
 * Advances a stored showing counter each time the screen is enabled and turns the new count into a
 * card face. It then looks for an active face, switches on that face's partner object and stores
 * its kind for other screens to read.
 */
#include "game/menu/zu_rewards.h"

#include <algorithm>
#include <array>

#include "engine/core/world.h"
#include "engine/math/saturate.h"
#include "engine/store/prefs_store.h"

namespace game {

// Showings 1 to 15 repeat 1, 2, 3; from 16 to 27 only 1 and 2 alternate. So 4 is in neither table
// and gives 1, 15 gives 3, 17 gives 2, and 28 gives 0.
int zu_rewards::face_for(std::int32_t a) {
  static constexpr std::array<int, 11> kRims = {2, 5, 8, 11, 14, 17, 19, 21, 23, 25, 27};
  static constexpr std::array<int, 5> kSpoilers = {3, 6, 9, 12, 15};
  if (a < 1 || a > 27) return 0;
  if (std::find(kRims.begin(), kRims.end(), a) != kRims.end()) return 2;
  if (std::find(kSpoilers.begin(), kSpoilers.end(), a) != kSpoilers.end()) return 3;
  return 1;
}

void zu_rewards::awake() {
  rewaBtn->set_active(true);
  PopText->set_active(true);
  invoke("Off", 3.f);
}

void zu_rewards::on_enable() {
  engine::PrefsStore& p = world().prefs();
  // Saturating keeps the counter at the largest value instead of wrapping to a negative one; there
  // face_for returns 0.
  p.set_int("Rewards", engine::saturating_add(p.get_int("Rewards"), 1));
  rewards = p.get_int("Rewards");
  switch (face_for(rewards)) {
    case 1: Rewards_color->set_active(true); break;
    case 2: Rewards_Rims->set_active(true); break;
    case 3: Rewards_Spoiler->set_active(true); break;
    default: break;
  }
  // Faces from earlier showings stay up, so the first active one in this order wins.
  const std::array<std::pair<engine::GameObject*, engine::GameObject*>, 3> faces = {{
      {Rewards_color.get(), Rewards_color1.get()},
      {Rewards_Rims.get(), Rewards_Rims1.get()},
      {Rewards_Spoiler.get(), Rewards_Spoiler1.get()},
  }};
  // This runs after the switch, so the face just shown takes part in the search. If no face is
  // active, "Reward_numb" keeps its earlier value.
  for (std::size_t kind = 0; kind < faces.size(); ++kind) {
    if (faces[kind].first && faces[kind].first->active_self()) {
      if (faces[kind].second) faces[kind].second->set_active(true);
      // The index is moved up by one to match the kinds of face_for: 0 becomes 1, and 2 becomes 3.
      p.set_int("Reward_numb", static_cast<std::int32_t>(kind + 1));
      break;
    }
  }
}

void zu_rewards::Off() { PopText->set_active(false); }

void zu_rewards::reflect(engine::TypeBuilder<zu_rewards>& t) {
  t.field("rewaBtn", &zu_rewards::rewaBtn)
      .field("PopText", &zu_rewards::PopText)
      .field("Rewards_color", &zu_rewards::Rewards_color)
      .field("Rewards_Rims", &zu_rewards::Rewards_Rims)
      .field("Rewards_Spoiler", &zu_rewards::Rewards_Spoiler)
      .field("Rewards_color1", &zu_rewards::Rewards_color1)
      .field("Rewards_Rims1", &zu_rewards::Rewards_Rims1)
      .field("Rewards_Spoiler1", &zu_rewards::Rewards_Spoiler1)
      .field("rewards", &zu_rewards::rewards)
      .op("Off", &zu_rewards::Off);
}

}  // namespace game
