/*
 * Keeps two picture lists in step, so that one index shows the matching entry in both, and puts
 * the profile panel away once the stored flag "f" is set. Stepping and checked selection both end
 * in selectimages, which hides both lists before it shows one entry of each. Only picM and picP
 * move val; a direct choice leaves it alone, so the next picM counts from the last stepped
 * position.
 */
#include "game/menu/profilescript.h"

#include "engine/core/world.h"
#include "engine/store/prefs_store.h"
#include "game/menu/Profile_Chnage.h"
#include "game/menu/numberplat.h"

namespace game {

void profilescript::start() {
  engine::PrefsStore& prefs = world().prefs();
  if (prefs.get_int("f") != 0) return;
  prefs.set_int("f", 1);
  mainmenu->set_active(true);
  profileMenu->set_active(false);
}

// Sets "f" here too, so that a later start returns early, and then has the number plate refresh
// its name.
void profilescript::setName() {
  profileMenu->set_active(false);
  world().prefs().set_int("f", 1);
  numberplat::instance->nameupdate();
}

void profilescript::offAll() {
  hide_pictures(userimage);
  hide_pictures(mainimages);
}

void profilescript::selectimages(std::int32_t num) {
  offAll();
  show_picture(userimage, num);
  show_picture(mainimages, num);
}

// An index outside 0 to kLastAvatar is dropped, and the current picture stays up.
void profilescript::SelectImg(std::int32_t n) {
  if (n >= 0 && n <= kLastAvatar) selectimages(n);
}

// These two step the pictures as they always have: picM jumps 0, 1, 3, 7, then back
// to 0 (with nine pictures); picP always goes back to the first picture.
void profilescript::picM() {
  // Doubling in 64 bits cannot overflow, whatever 32-bit value val holds.
  const std::int64_t next = 2 * std::int64_t{val} + 1;  // val is a plain field: any value
  val = next < 0 || static_cast<std::uint64_t>(next) >= userimage.size() ? 0 : static_cast<std::int32_t>(next);
  selectimages(val);
}

void profilescript::picP() {
  val = 0;
  selectimages(val);
}

void profilescript::reflect(engine::TypeBuilder<profilescript>& t) {
  t.field("username", &profilescript::username)
      .field("mainimages", &profilescript::mainimages)
      .field("userimage", &profilescript::userimage)
      .field("mainmenu", &profilescript::mainmenu)
      .field("profileMenu", &profilescript::profileMenu)
      .field("val", &profilescript::val)
      .op("setName", &profilescript::setName)
      .op("selectimages", &profilescript::selectimages)
      .op("SelectImg", &profilescript::SelectImg)
      .op("offAll", &profilescript::offAll)
      .op("picM", &profilescript::picM)
      .op("picP", &profilescript::picP);
}

}  // namespace game
