/*
 * Asks for a name and avatar on the first start only, using the "f" preference to remember that it
 * has been shown. It writes the same "uname" and "avatar" keys as the menu's profile editor and
 * borrows its name and picture helpers. Picking a picture stores it at once, while the typed name
 * waits for save_ok().
 */
#include "game/menu/profile_start.h"

#include "engine/core/world.h"
#include "engine/store/prefs_store.h"
#include "game/menu/Profile_Chnage.h"

namespace game {

void profile_start::awake() {
  engine::PrefsStore& prefs = world().prefs();
  // Shown once: every start after the first leaves the menu as it is.
  if (prefs.get_int("f") != 0) {
    game_object().set_active(false);
    return;
  }
  // Set on showing, not on saving, so leaving without a save still counts as the first time.
  prefs.set_int("f", 1);
  choose(stored_avatar_or_first(prefs.get_int("avatar")));
  set_name();
}

// Keeps the visible picture, cVal and the stored avatar on the same number.
void profile_start::choose(std::int32_t k) {
  offAll();
  cVal = k;
  world().prefs().set_int("avatar", k);
  show_picture(img, k);
}

// Wraps by the length of img, so the last picture is followed by the first.
void profile_start::picNxt() {
  cVal = next_picture(cVal, img.size());
  SelectImg(cVal);
  world().prefs().set_int("avatar", cVal);
}

void profile_start::picPre() {
  cVal = previous_picture(cVal, img.size());
  SelectImg(cVal);
  world().prefs().set_int("avatar", cVal);
}

void profile_start::SelectImg(std::int32_t n) {
  offAll();
  show_picture(img, n);
}

void profile_start::offAll() { hide_pictures(img); }

// Touches only the store; cVal and the visible picture stay as they were.
void profile_start::sltUsr(std::int32_t n) { world().prefs().set_int("avatar", n); }

void profile_start::agree_ok() {
  save->set_active(true);
  world().prefs().set_int("firstTm", 1);
}

// The name is stored before set_name(), which reads it back from there. The save object is hidden
// last.
void profile_start::save_ok() {
  engine::PrefsStore& prefs = world().prefs();
  prefs.set_string("uname", Musername->text());
  prefs.set_int("avatar", cVal);
  set_name();
  Save_off();
}

// Passes the name through the input field and stores what the field then holds, so that field,
// store and label end up with one name.
void profile_start::set_name() {
  engine::PrefsStore& prefs = world().prefs();
  Musername->set_text(prefs.get_string("uname"));
  // Only an empty name becomes "No Name"; an empty label must not replace a real one.
  if (Musername->text().empty()) Musername->set_text(std::string(kNoName));
  prefs.set_string("uname", Musername->text());
  p_name->set_text(shown_name(Musername->text()));
}

void profile_start::Save_off() { save->set_active(false); }

void profile_start::reflect(engine::TypeBuilder<profile_start>& t) {
  t.field("img", &profile_start::img)
      .field("Musername", &profile_start::Musername)
      .field("p_name", &profile_start::p_name)
      .field("save", &profile_start::save)
      .field("cVal", &profile_start::cVal)
      .op("img0", &profile_start::img0)
      .op("img1", &profile_start::img1)
      .op("img2", &profile_start::img2)
      .op("img3", &profile_start::img3)
      .op("img4", &profile_start::img4)
      .op("img5", &profile_start::img5)
      .op("img6", &profile_start::img6)
      .op("img7", &profile_start::img7)
      .op("img8", &profile_start::img8)
      .op("picNxt", &profile_start::picNxt)
      .op("picPre", &profile_start::picPre)
      .op("SelectImg", &profile_start::SelectImg)
      .op("offAll", &profile_start::offAll)
      .op("sltUsr", &profile_start::sltUsr)
      .op("agree_ok", &profile_start::agree_ok)
      .op("save_ok", &profile_start::save_ok)
      .op("set_name", &profile_start::set_name)
      .op("Save_off", &profile_start::Save_off);
}

}  // namespace game
