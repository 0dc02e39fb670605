/*
 * Previews, unlocks and stores paint, rim and spoiler items for the car model that is active. The
 * three kinds share one code path: parts maps a kind to its keys, buttons and current number, and
 * apply, setcheck and buy_customization work through that. Two sorts of stored value matter: a
 * state per car and item, which says whether the item may be used, and an applied item per car.
 * apply changes just the preview; save_selectedcusto and buy_customization write the applied item.
 * Opening a tab first restores the stored items, then shows one strip and moves the camera.
 */
#include "game/garage/zu_customization.h"

#include "engine/core/world.h"
#include "engine/store/prefs_store.h"
#include "game/car_levels/GamePlayUI.h"
#include "game/garage/StoreCamera.h"
#include "game/garage/garage_store.h"
#include "game/placements/rewarded_request.h"

namespace game {

using garage::show;
using garage::shown;

namespace {

void show_child(const engine::Ref<engine::GameObject>& button, std::size_t child, bool on) {
  if (engine::GameObject* b = button.get())
    if (engine::GameObject* c = b->child(child)) c->set_active(on);
}

void play_sound(const engine::Ref<engine::AudioSource>& s) {
  if (engine::AudioSource* a = s.get()) a->play();
}

}  // namespace

// Car 3, word "Paint" and item 2 give "3Paint2", which holds that item's state.
std::string zu_customization::item_key(std::int32_t car, const char* word, std::int32_t item) {
  return std::to_string(car) + word + std::to_string(item);
}

// The pointers lead to this object's own members, so writing through num changes paintnum, rimnum
// or spoilernum itself. word goes into the state key and applied_key takes the car number at its
// end, as in "CarRim_3".
zu_customization::KindParts zu_customization::parts(Kind k) {
  switch (k) {
    case Paint: return {"Paint", "CarPaint_", &paintnum, &paintbtns, &paintslider, &paint_sound, &PaintVidBtn, 10, 7};
    case Rim: return {"Rim", "CarRim_", &rimnum, &rimbtns, &rimslider, &rim_sound, &RimVidBtn, 10, 7};
    case Spoiler:
    default:
      return {"Spoiler", "CarSpoiler_", &spoilernum, &spoilerbtns, &spoilerslider, &spoiler_sound, &SpoilerVidBtn, 7, 4};
  }
}

bool zu_customization::owned() const { return garage::car_owned(world().prefs(), car_active_number); }

// State 1 is the free item granted in awake and 2 is an item unlocked by buy_customization; any
// other value counts as locked.
bool zu_customization::usable(Kind k, std::int32_t item) {
  const std::int32_t state = world().prefs().get_int(item_key(car_active_number, parts(k).word, item));
  return state == 1 || state == 2;
}

std::int32_t zu_customization::stored_item(Kind k) {
  return world().prefs().get_int(parts(k).applied_key + std::to_string(car_active_number));
}

// Tells the open tab from the strips' own active flags, with paint tested first. Callers must
// handle -1, no strip open, before casting to Kind.
int zu_customization::shown_kind() {
  if (shown(paintslider)) return Paint;
  if (shown(rimslider)) return Rim;
  if (shown(spoilerslider)) return Spoiler;
  return -1;
}

void zu_customization::awake() {
  instance = *this;
  car_check_on();
  engine::PrefsStore& prefs = world().prefs();
  // The first item of every kind is free for the first eight cars.
  for (std::int32_t p = 0; p <= 7; ++p) {
    // This loop has to run before the apply calls below, because they replace the three numbers
    // with the stored items and the wrong items would then be made free.
    prefs.set_int(item_key(p, "Paint", paintnum), 1);
    prefs.set_int(item_key(p, "Rim", rimnum), 1);
    prefs.set_int(item_key(p, "Spoiler", spoilernum), 1);
  }
  paint_setcheck();
  Rim_setcheck();
  Spoiler_setcheck();
  paint_apply(stored_item(Paint));
  Rim_apply(stored_item(Rim));
  Spoilers_apply(stored_item(Spoiler));
  if (GamePlayUI::isnextClick) open_reward_customization();
  else select_customization(1);
  // Lets calim_button play its sound from now on; camreset turns that off again.
  firsttime = true;
}

// The first active model wins. When none is active the previous number stays, so callers keep
// working on the last car found.
void zu_customization::car_check_on() {
  for (std::size_t i = 0; i < carsmodels.size(); ++i)
    if (engine::GameObject* m = carsmodels[i].get(); m && m->active_self()) {
      car_active_number = static_cast<std::int32_t>(i);
      return;
    }
}

// Opens a tab: 0 paint, 1 rim, 3 spoiler. Resetting first drops a preview that was not stored. The
// camera call is delayed by 0.05 s so that StoreCamera, which picks its view by the open strip,
// sees the strips already switched.
void zu_customization::select_customization(std::int32_t i) {
  customizationreset();
  invoke("latecamcall", 0.05f);
  if (GamePlayUI::isnextClick && !Rrwaed_rcvd) {
    // The first tab opened after Next in a level starts reward mode.
    Rrwaed_rcvd = true;
    // At 1 the step ends isnextClick and offers the reward button; otherwise it records 1 and lets
    // an owned car be played. calim_button sets cusclick back to 0.
    if (cusclick == 1) {
      GamePlayUI::isnextClick = false;
      show(getrewardbtn, true);
    } else {
      cusclick = 1;
      if (owned()) show(play, true);
    }
  }
  buton_on();
  const engine::Ref<engine::GameObject>* tab[] = {&paint_hower, &rim_hower, &spoiler_hower};
  const engine::Ref<engine::GameObject>* strip[] = {&paintslider, &rimslider, &spoilerslider};
  // Maps the tab number to a slot in the two arrays, so 3 becomes 2. Any other number leaves all
  // three strips hidden, as buton_on has just closed them.
  const int k = i == 0 ? 0 : i == 1 ? 1 : i == 3 ? 2 : -1;
  if (k < 0) return;
  for (int j = 0; j < 3; ++j) {
    show(*tab[j], j == k);
    show(*strip[j], j == k);
  }
}

// Previews item i on the active car without storing anything. Recording the number is enough for
// rims and spoilers, because rims_on and spolier_on poll it and switch the parts themselves; paint
// is set directly on the body. The rest decides which of the play, buy and reward buttons fit the
// item's state.
void zu_customization::apply(Kind k, std::int32_t i) {
  KindParts kind = parts(k);
  play_sound(click_sound);
  car_check_on();
  *kind.num = i;
  // Both indexes are checked because the car number and the item come from different lists than
  // the renderers and colours; a miss leaves the body colour as it was.
  if (k == Paint && car_active_number >= 0 && static_cast<std::size_t>(car_active_number) < carbodymat.size() &&
      i >= 0 && static_cast<std::size_t>(i) < colorofcars.size())
    if (engine::MeshRenderer* body = carbodymat[static_cast<std::size_t>(car_active_number)].get())
      body->color = colorofcars[static_cast<std::size_t>(i)];
  if (usable(k, i)) {
    if (in_reward_mode()) show(getrewardbtn, false);
    else if (owned()) show(play, true);
    show(BuyButton, false);
    if (engine::Button* b = RewardBtn.get()) b->game_object().set_active(false);
  } else {
    show(play, false);
    if (engine::Button* b = RewardBtn.get()) b->game_object().set_active(true);
    if (engine::Image* pic = RewardBtnSprite.get()) {
      pic->set_sprite(*kind.picture);
      // The picture differs by kind, so the image is resized to the new sprite's own size.
      pic->set_native_size();
    }
    if (!in_reward_mode()) {
      // A locked item can be bought only in reward mode and from reward_limit upwards; below the
      // limit the reward button takes its place.
      show(BuyButton, false);
    } else if (i < kind.reward_limit) {
      show(getrewardbtn, true);
      show(BuyButton, false);
    } else {
      show(getrewardbtn, false);
      show(BuyButton, true);
      if (k == Spoiler) show(play, false);
    }
  }
  // Leaves one tick at most, and none when i is past the last button.
  for (std::size_t b = 0; b < kind.buttons->size(); ++b)
    show_child((*kind.buttons)[b], kTick, static_cast<std::int32_t>(b) == i);
}

void zu_customization::paint_apply(std::int32_t i) { apply(Paint, i); }
void zu_customization::Rim_apply(std::int32_t i) { apply(Rim, i); }
void zu_customization::Spoilers_apply(std::int32_t i) { apply(Spoiler, i); }

// Goes back to the stored items. The three calls write the same play, buy and reward buttons, so
// the spoiler, applied last, has the final say on them.
void zu_customization::customizationreset() {
  car_check_on();
  paint_apply(stored_item(Paint));
  Rim_apply(stored_item(Rim));
  Spoilers_apply(stored_item(Spoiler));
}

// Makes the preview permanent, under the keys rims_on and spolier_on read when their model is next
// enabled.
void zu_customization::save_selectedcusto() {
  engine::PrefsStore& prefs = world().prefs();
  const std::string car = std::to_string(car_active_number);
  prefs.set_int("CarPaint_" + car, paintnum);
  prefs.set_int("CarRim_" + car, rimnum);
  prefs.set_int("CarSpoiler_" + car, spoilernum);
}

// Takes the lock off usable items. The closing call clears the ticks of every kind and puts one
// back on the open strip, so it must stay after the loop.
void zu_customization::setcheck(Kind k) {
  KindParts kind = parts(k);
  engine::PrefsStore& prefs = world().prefs();
  for (std::size_t b = 0; b < kind.buttons->size(); ++b) {
    const auto item = static_cast<std::int32_t>(b);
    if (usable(k, item)) show_child((*kind.buttons)[b], kLock, false);
    if (prefs.get_int(item_key(car_active_number, kind.word, item)) == 2) show_child((*kind.buttons)[b], kTick, true);
    else if (owned()) show(play, true);
  }
  savedapplied_customization(stored_item(k));
}

void zu_customization::paint_setcheck() { setcheck(Paint); }
void zu_customization::Rim_setcheck() { setcheck(Rim); }
void zu_customization::Spoiler_setcheck() { setcheck(Spoiler); }

// i is taken as an item of whichever strip is open; with none open the ticks are just cleared. In
// reward mode it also brings back the navigation buttons.
void zu_customization::savedapplied_customization(std::int32_t i) {
  for (Kind k : {Paint, Rim, Spoiler})
    for (auto& b : *parts(k).buttons) show_child(b, kTick, false);
  if (int k = shown_kind(); k >= 0) {
    auto& list = *parts(static_cast<Kind>(k)).buttons;
    if (i >= 0 && static_cast<std::size_t>(i) < list.size()) show_child(list[static_cast<std::size_t>(i)], kTick, true);
  }
  if (in_reward_mode()) {
    for (auto& b : btns) show(b, true);
    show(backbtn, true);
    show(getrewardbtn, false);
  }
}

// Unlocks and applies the item on show in the open strip, without taking coins. For car 3 and rim
// 4 it stores "3Rim4" as 2 and "CarRim_3" as 4. With no strip open nothing is stored.
void zu_customization::buy_customization() {
  car_check_on();
  int k = shown_kind();
  if (k < 0) return;
  KindParts kind = parts(static_cast<Kind>(k));
  engine::PrefsStore& prefs = world().prefs();
  const std::int32_t item = *kind.num;
  prefs.set_int(item_key(car_active_number, kind.word, item), 2);
  prefs.set_int(kind.applied_key + std::to_string(car_active_number), item);
  // Runs after the state is stored, so apply finds the item usable and hides the buy button.
  apply(static_cast<Kind>(k), item);
  if (owned()) show(play, true);
  show(BuyButton, false);
  setcheck(static_cast<Kind>(k));
}

void zu_customization::Get_CarUpdation() {
  GiveReward = true;
  // The callback holds a Ref because the screen may be gone when the reward arrives.
  engine::Ref<zu_customization> self(*this);
  // The garage never hides the medium banner for its adverts.
  placements::request_rewarded(*this, {.overlay = Reward}, [self] {
    if (zu_customization* c = self.get()) c->DelayReward();
  });
}

void zu_customization::DelayReward() {
  show(CongratsPanel, true);
  invoke("buy_customization", 2.f);
}

// The item is unlocked first; the claim step then restores the screen but stores nothing itself.
void zu_customization::rewarded_videocall() {
  buy_customization();
  calim_button();
}

void zu_customization::rewardedvideo_rewardgvn() { rewarded_videocall(); }

// Ends the reward step: restores the buttons open_reward_customization hid and clears the reward
// markers. The sound needs firsttime and an open strip, and is not restarted while it plays.
void zu_customization::calim_button() {
  if (firsttime)
    if (int k = shown_kind(); k >= 0)
      if (engine::AudioSource* s = parts(static_cast<Kind>(k)).claim_sound->get(); s && !s->is_playing()) s->play();
  cusclick = 0;
  Rrwaed_rcvd = true;
  for (auto& b : btns) show(b, true);
  show(mainpaintbtn, true);
  show(mainrimntbtn, true);
  show(mainspoilerbtn, true);
  show(backbtn, true);
  show(getrewardbtn, false);
  for (Kind k : {Paint, Rim, Spoiler})
    for (auto& b : *parts(k).buttons) show_child(b, kRewardMarker, false);
}

// Limits the screen to the kind won. A "Reward_numb" of 3 means the spoiler: tab 3 opens and of
// the three tab buttons just mainspoilerbtn stays. Any value outside 1 to 3 stops before a tab is
// opened.
void zu_customization::open_reward_customization() {
  show(BuyButton, false);
  if (btns.size() > 0) show(btns[0], false);
  if (btns.size() > 1) show(btns[1], false);
  if (btns.size() > 2) show(btns[2], true);
  const std::int32_t won = world().prefs().get_int("Reward_numb");
  if (won < 1 || won > 3) return;
  const Kind k = won == 1 ? Paint : won == 2 ? Rim : Spoiler;
  select_customization(won == 1 ? 0 : won == 2 ? 1 : 3);
  show(mainpaintbtn, k == Paint);
  show(mainrimntbtn, k == Rim);
  show(mainspoilerbtn, k == Spoiler);
  KindParts kind = parts(k);
  for (std::size_t b = 0; b < kind.buttons->size(); ++b) {
    const auto item = static_cast<std::int32_t>(b);
    const bool free = usable(k, item);
    // Marks items that are still locked and below reward_marks.
    show_child((*kind.buttons)[b], kRewardMarker, !free && item < kind.reward_marks);
  }
  show(backbtn, false);
}

// Closes every strip so that select_customization can open just one; btns[2] needs an owned car.
void zu_customization::buton_on() {
  if (btns.size() > 2 && owned()) show(btns[2], true);
  show(paintslider, false);
  show(rimslider, false);
  show(spoilerslider, false);
}

void zu_customization::camreset() {
  firsttime = false;
  show(camrotate, true);
  show(cam_rim, false);
  show(cam_spoiler, false);
}

void zu_customization::selectbtnoff() { show(play, false); }

// Run by name from select_customization, so the name registered in reflect must match that string.
void zu_customization::latecamcall() {
  if (StoreCamera* cam = StoreCamera::inst.get()) cam->changecam();
}

void zu_customization::reflect(engine::TypeBuilder<zu_customization>& t) {
  t.instance("instance", &instance)
      .field("car_active_number", &zu_customization::car_active_number)
      .field("carsmodels", &zu_customization::carsmodels)
      .field("carbodymat", &zu_customization::carbodymat)
      .field("paintnum", &zu_customization::paintnum)
      .field("rimnum", &zu_customization::rimnum)
      .field("spoilernum", &zu_customization::spoilernum)
      .field("paintbtns", &zu_customization::paintbtns)
      .field("rimbtns", &zu_customization::rimbtns)
      .field("spoilerbtns", &zu_customization::spoilerbtns)
      .field("paintslider", &zu_customization::paintslider)
      .field("rimslider", &zu_customization::rimslider)
      .field("spoilerslider", &zu_customization::spoilerslider)
      .field("paint_hower", &zu_customization::paint_hower)
      .field("rim_hower", &zu_customization::rim_hower)
      .field("spoiler_hower", &zu_customization::spoiler_hower)
      .field("btns", &zu_customization::btns)
      .field("mainpaintbtn", &zu_customization::mainpaintbtn)
      .field("mainrimntbtn", &zu_customization::mainrimntbtn)
      .field("mainspoilerbtn", &zu_customization::mainspoilerbtn)
      .field("backbtn", &zu_customization::backbtn)
      .field("play", &zu_customization::play)
      .field("BuyButton", &zu_customization::BuyButton)
      .field("getrewardbtn", &zu_customization::getrewardbtn)
      .field("RewardBtn", &zu_customization::RewardBtn)
      .field("RewardBtnSprite", &zu_customization::RewardBtnSprite)
      .field("PaintVidBtn", &zu_customization::PaintVidBtn)
      .field("RimVidBtn", &zu_customization::RimVidBtn)
      .field("SpoilerVidBtn", &zu_customization::SpoilerVidBtn)
      .field("cusclick", &zu_customization::cusclick)
      .field("Rrwaed_rcvd", &zu_customization::Rrwaed_rcvd)
      .field("firsttime", &zu_customization::firsttime)
      .field("paint_sound", &zu_customization::paint_sound)
      .field("rim_sound", &zu_customization::rim_sound)
      .field("spoiler_sound", &zu_customization::spoiler_sound)
      .field("click_sound", &zu_customization::click_sound)
      .field("camrotate", &zu_customization::camrotate)
      .field("cam_rim", &zu_customization::cam_rim)
      .field("cam_spoiler", &zu_customization::cam_spoiler)
      .field("GiveReward", &zu_customization::GiveReward)
      .field("Reward", &zu_customization::Reward)
      .field("CongratsPanel", &zu_customization::CongratsPanel)
      .op("select_customization", &zu_customization::select_customization)
      .op("paint_apply", &zu_customization::paint_apply)
      .op("Rim_apply", &zu_customization::Rim_apply)
      .op("Spoilers_apply", &zu_customization::Spoilers_apply)
      .op("customizationreset", &zu_customization::customizationreset)
      .op("save_selectedcusto", &zu_customization::save_selectedcusto)
      .op("Get_CarUpdation", &zu_customization::Get_CarUpdation)
      .op("DelayReward", &zu_customization::DelayReward)
      .op("buy_customization", &zu_customization::buy_customization)
      .op("rewarded_videocall", &zu_customization::rewarded_videocall)
      .op("rewardedvideo_rewardgvn", &zu_customization::rewardedvideo_rewardgvn)
      .op("calim_button", &zu_customization::calim_button)
      .op("open_reward_customization", &zu_customization::open_reward_customization)
      .op("paint_setcheck", &zu_customization::paint_setcheck)
      .op("Rim_setcheck", &zu_customization::Rim_setcheck)
      .op("Spoiler_setcheck", &zu_customization::Spoiler_setcheck)
      .op("savedapplied_customization", &zu_customization::savedapplied_customization)
      .op("buton_on", &zu_customization::buton_on)
      .op("buton_off", &zu_customization::buton_off)
      .op("camreset", &zu_customization::camreset)
      .op("selectbtnoff", &zu_customization::selectbtnoff)
      .op("latecamcall", &zu_customization::latecamcall)
      .op("car_check_on", &zu_customization::car_check_on);
}

}  // namespace game
