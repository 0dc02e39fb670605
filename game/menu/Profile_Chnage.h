#pragma once
// The main menu's profile editor: shows and changes the player's name and avatar and
// keeps the menu's name label and avatar picture in step with them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

namespace game {

// What every profile screen shows for a name that was never given.
inline constexpr std::string_view kNoName = "No Name";
// Avatars are numbered 0 to kLastAvatar.
inline constexpr std::int32_t kLastAvatar = 8;
// Longest name a label or a plate shows, in characters; the stored name is never cut.
inline constexpr std::size_t kLabelNameChars = 20;
inline constexpr std::size_t kPlateNameChars = 12;

// A name as a label shows it: whole UTF-8 characters only, at most `max_chars` of them
// (then "…"), each byte that is not part of a valid character shown as U+FFFD, so a
// label never receives half a character however long or odd the stored name is.
std::string shown_name(std::string_view name, std::size_t max_chars = kLabelNameChars);

// The stored avatar when it is one of ours; anything else (an older or damaged store)
// shows the first avatar.
std::int32_t stored_avatar_or_first(std::int32_t stored);
// The avatar after / before `current` among `count` pictures, wrapping round; any
// index out of range steps to the first / the last.
std::int32_t next_picture(std::int32_t current, std::size_t count);
std::int32_t previous_picture(std::int32_t current, std::size_t count);
// Hides every picture of `pictures` (empty entries are skipped).
void hide_pictures(const std::vector<engine::Ref<engine::GameObject>>& pictures);
// Shows picture `n` when the list has one there; an index out of range shows nothing.
void show_picture(const std::vector<engine::Ref<engine::GameObject>>& pictures, std::int32_t n);

class Profile_Chnage : public engine::Behaviour {
 public:
  static engine::Ref<Profile_Chnage> instant;

  engine::Ref<engine::GameObject> this_p;
  std::vector<engine::Ref<engine::GameObject>> img;
  std::vector<engine::Ref<engine::GameObject>> mmimg;
  engine::Ref<engine::InputField> Musername;
  engine::Ref<engine::Text> MMname;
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
  void offAllMM();
  void sltUsr(std::int32_t n);
  void agree_ok();
  void save_ok();
  void set_name();
  void check();

  static void reflect(engine::TypeBuilder<Profile_Chnage>& t);

 private:
  void choose(std::int32_t k);
  void show_on_menu(std::int32_t n);
};

}  // namespace game
