/*
 * Edits the player's name and avatar, held in the "uname" and "avatar" preferences, and mirrors
 * them in the widgets. awake() publishes the instance and ends in check(), which settles both
 * values and fills both picture lists. Browsing pictures stores the avatar at once but changes
 * only the editor's own list; save_ok() carries the choice over to the menu's list. The free
 * functions hold the name and picture rules that the other profile screens share.
 */
#include "game/menu/Profile_Chnage.h"

#include "engine/core/world.h"
#include "engine/store/prefs_store.h"

namespace game {

// Set by awake(); numberplat::nameupdate() reaches the editor through it.
engine::Ref<Profile_Chnage> Profile_Chnage::instant;

namespace {

// Length of the valid UTF-8 character starting at s[i], or 0 when the bytes there are
// not one (a stray continuation byte, a cut-off sequence, an overlong form, a
// surrogate or a code point past U+10FFFF).
std::size_t utf8_char_length(std::string_view s, std::size_t i) {
  // char may be signed, and then bytes from 0x80 up would compare as negative numbers.
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char b = byte(i);
  if (b < 0x80) return 1;
  std::size_t n;
  unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
  // 0xC0 and 0xC1 are left out because they could only start overlong forms.
  if (b >= 0xC2 && b <= 0xDF)
    n = 2;
  else if (b >= 0xE0 && b <= 0xEF) {
    n = 3;
    // After 0xE0 a second byte below 0xA0 would be overlong (under U+0800); after 0xED one above
    // 0x9F would be a surrogate.
    if (b == 0xE0) lo = 0xA0;
    if (b == 0xED) hi = 0x9F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    n = 4;
    // After 0xF0 a second byte below 0x90 would be overlong (under U+10000); after 0xF4 one above
    // 0x8F would pass U+10FFFF.
    if (b == 0xF0) lo = 0x90;
    if (b == 0xF4) hi = 0x8F;
  } else {
    return 0;
  }
  // Must come before the reads below, which would otherwise run past the end on a cut-off
  // sequence.
  if (i + n > s.size()) return 0;
  if (byte(i + 1) < lo || byte(i + 1) > hi) return 0;
  for (std::size_t k = 2; k < n; ++k)
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
  return n;
}

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD
constexpr std::string_view kEllipsis = "\xE2\x80\xA6";     // U+2026

}  // namespace

std::string shown_name(std::string_view name, std::size_t max_chars) {
  std::string out;
  std::size_t chars = 0;
  for (std::size_t i = 0; i < name.size(); ++chars) {
    // Tested only while bytes remain, so the ellipsis appears just when something is cut: with a
    // limit of 12, a name of 12 characters stays whole and one of 13 becomes 12 plus the ellipsis.
    if (chars == max_chars) {
      out += kEllipsis;
      break;
    }
    const std::size_t n = utf8_char_length(name, i);
    if (n == 0) {
      out += kReplacement;
      // Steps a single byte, so decoding can pick up again at the next valid character. Each
      // replacement counts towards max_chars.
      ++i;
    } else {
      out.append(name.substr(i, n));
      i += n;
    }
  }
  return out;
}

// 8 stays 8, while 9 and -1 both become 0.
std::int32_t stored_avatar_or_first(std::int32_t stored) { return stored >= 0 && stored <= kLastAvatar ? stored : 0; }

// Worked out in 64 bits: cVal is a plain field that scripts may set to any value.
std::int32_t next_picture(std::int32_t current, std::size_t count) {
  // With 9 pictures, 7 gives 8, and 8 gives 9, which wraps to 0. An empty list gives 0.
  const std::int64_t next = std::int64_t{current} + 1;
  return next < 0 || static_cast<std::uint64_t>(next) >= count ? 0 : static_cast<std::int32_t>(next);
}

std::int32_t previous_picture(std::int32_t current, std::size_t count) {
  // With 9 pictures, 0 gives -1 and so wraps to 8; 20 gives 19, also out of range, and lands on 8.
  // The empty list is handled apart because count - 1 would wrap round in size_t.
  const std::int64_t previous = std::int64_t{current} - 1;
  if (previous >= 0 && static_cast<std::uint64_t>(previous) < count) return static_cast<std::int32_t>(previous);
  return count == 0 ? 0 : static_cast<std::int32_t>(count - 1);
}

void hide_pictures(const std::vector<engine::Ref<engine::GameObject>>& pictures) {
  for (const auto& p : pictures)
    if (engine::GameObject* o = p.get()) o->set_active(false);
}

void show_picture(const std::vector<engine::Ref<engine::GameObject>>& pictures, std::int32_t n) {
  // The sign is tested first, since a negative n cast to size_t would become a huge index.
  if (n < 0 || static_cast<std::size_t>(n) >= pictures.size()) return;
  if (engine::GameObject* o = pictures[static_cast<std::size_t>(n)].get()) o->set_active(true);
}

// The labels are filled from the store first; check() then calls set_name(), which replaces an
// empty name.
void Profile_Chnage::awake() {
  instant = engine::Ref<Profile_Chnage>(this);
  const std::string name = world().prefs().get_string("uname");
  MMname->set_text(shown_name(name));
  Musername->set_text(name);
  p_name->set_text(shown_name(name));
  check();
}

// Hides everything first so that one picture at most is visible. The avatar is stored right away,
// without waiting for save_ok().
void Profile_Chnage::choose(std::int32_t k) {
  offAll();
  cVal = k;
  world().prefs().set_int("avatar", k);
  show_picture(img, k);
}

void Profile_Chnage::picNxt() {
  cVal = next_picture(cVal, img.size());
  SelectImg(cVal);
  world().prefs().set_int("avatar", cVal);
}

void Profile_Chnage::picPre() {
  cVal = previous_picture(cVal, img.size());
  SelectImg(cVal);
  world().prefs().set_int("avatar", cVal);
}

// Changes only what is visible; cVal and the store are left to the callers.
void Profile_Chnage::SelectImg(std::int32_t n) {
  offAll();
  show_picture(img, n);
}

void Profile_Chnage::offAll() { hide_pictures(img); }

void Profile_Chnage::offAllMM() { hide_pictures(mmimg); }

void Profile_Chnage::show_on_menu(std::int32_t n) {
  offAllMM();
  show_picture(mmimg, n);
}

// Stores the avatar and updates the menu's picture, but leaves cVal and the editor's own pictures
// alone.
void Profile_Chnage::sltUsr(std::int32_t n) {
  world().prefs().set_int("avatar", n);
  show_on_menu(n);
}

void Profile_Chnage::agree_ok() { save->set_active(true); }

void Profile_Chnage::save_ok() {
  // The typed name is what the player saves; set_name then reads it back from the store.
  world().prefs().set_string("uname", Musername->text());
  // Needs the new name in the store already, because it starts by reading "uname".
  set_name();
  show_on_menu(cVal);
  this_p->set_active(false);
}

// Stores what the input field holds after set_text, so store and field agree. An empty name turns
// into kNoName here and is saved as such.
void Profile_Chnage::set_name() {
  engine::PrefsStore& prefs = world().prefs();
  std::string name = prefs.get_string("uname");
  if (name.empty()) name = std::string(kNoName);
  Musername->set_text(name);
  prefs.set_string("uname", Musername->text());
  MMname->set_text(shown_name(name));
  p_name->set_text(shown_name(name));
}

// choose() writes its argument back, so an out-of-range stored avatar is replaced by 0 in the
// store as well as on screen.
void Profile_Chnage::check() {
  const std::int32_t a = stored_avatar_or_first(world().prefs().get_int("avatar"));
  choose(a);
  show_on_menu(a);
  set_name();
}

void Profile_Chnage::reflect(engine::TypeBuilder<Profile_Chnage>& t) {
  t.instance("instant", &Profile_Chnage::instant)
      .field("this_p", &Profile_Chnage::this_p)
      .field("img", &Profile_Chnage::img)
      .field("mmimg", &Profile_Chnage::mmimg)
      .field("Musername", &Profile_Chnage::Musername)
      .field("MMname", &Profile_Chnage::MMname)
      .field("p_name", &Profile_Chnage::p_name)
      .field("save", &Profile_Chnage::save)
      .field("cVal", &Profile_Chnage::cVal)
      .op("img0", &Profile_Chnage::img0)
      .op("img1", &Profile_Chnage::img1)
      .op("img2", &Profile_Chnage::img2)
      .op("img3", &Profile_Chnage::img3)
      .op("img4", &Profile_Chnage::img4)
      .op("img5", &Profile_Chnage::img5)
      .op("img6", &Profile_Chnage::img6)
      .op("img7", &Profile_Chnage::img7)
      .op("img8", &Profile_Chnage::img8)
      .op("picNxt", &Profile_Chnage::picNxt)
      .op("picPre", &Profile_Chnage::picPre)
      .op("SelectImg", &Profile_Chnage::SelectImg)
      .op("offAll", &Profile_Chnage::offAll)
      .op("offAllMM", &Profile_Chnage::offAllMM)
      .op("sltUsr", &Profile_Chnage::sltUsr)
      .op("agree_ok", &Profile_Chnage::agree_ok)
      .op("save_ok", &Profile_Chnage::save_ok)
      .op("set_name", &Profile_Chnage::set_name)
      .op("check", &Profile_Chnage::check);
}

}  // namespace game
