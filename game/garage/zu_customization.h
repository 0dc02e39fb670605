#pragma once
// The customisation screen: previews and saves a car's paint, rim set and spoiler, and
// unlocks locked items by rewarded adverts. After Next in a car level it opens in
// reward mode, where one locked item of the kind the reward card named can be claimed.
//
// Item states are stored per car as car + kind word + item ("2Rim5"): 0 locked, 1 free,
// 2 unlocked by an advert. The applied items are "CarPaint_", "CarRim_" and
// "CarSpoiler_" + car.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace game {

class zu_customization : public engine::Behaviour {
 public:
  static inline engine::Ref<zu_customization> instance;

  std::int32_t car_active_number = 0;
  std::vector<engine::Ref<engine::GameObject>> carsmodels;
  // Each car's body, whose colour is the car's paint.
  std::vector<engine::Ref<engine::MeshRenderer>> carbodymat;
  std::vector<engine::Color> colorofcars;  // the palette: paint i is colour i
  std::int32_t paintnum = 0, rimnum = 0, spoilernum = 0;
  std::vector<engine::Ref<engine::GameObject>> paintbtns, rimbtns, spoilerbtns;
  engine::Ref<engine::GameObject> paintslider, rimslider, spoilerslider;
  engine::Ref<engine::GameObject> paint_hower, rim_hower, spoiler_hower;
  std::vector<engine::Ref<engine::GameObject>> btns;
  engine::Ref<engine::GameObject> mainpaintbtn, mainrimntbtn, mainspoilerbtn;
  engine::Ref<engine::GameObject> backbtn, play, BuyButton, getrewardbtn;
  engine::Ref<engine::Button> RewardBtn;
  engine::Ref<engine::Image> RewardBtnSprite;
  std::string PaintVidBtn = "paint_video", RimVidBtn = "rim_video", SpoilerVidBtn = "spoiler_video";
  std::int32_t cusclick = 0;
  bool Rrwaed_rcvd = false;
  bool firsttime = false;
  engine::Ref<engine::AudioSource> paint_sound, rim_sound, spoiler_sound, click_sound;
  engine::Ref<engine::GameObject> camrotate, cam_rim, cam_spoiler;
  bool GiveReward = false;
  engine::Ref<engine::GameObject> Reward, CongratsPanel;

  // Children of an item button, by position.
  static constexpr std::size_t kTick = 0, kLock = 1, kRewardMarker = 2;

  void awake() override;

  void select_customization(std::int32_t i);
  void paint_apply(std::int32_t i);
  void Rim_apply(std::int32_t i);
  void Spoilers_apply(std::int32_t i);
  void customizationreset();
  void save_selectedcusto();
  void Get_CarUpdation();
  void DelayReward();
  void buy_customization();
  void rewarded_videocall();
  void rewardedvideo_rewardgvn();
  void calim_button();
  void open_reward_customization();
  void paint_setcheck();
  void Rim_setcheck();
  void Spoiler_setcheck();
  void savedapplied_customization(std::int32_t i);
  void buton_on();
  void buton_off() {}
  void camreset();
  void selectbtnoff();
  void latecamcall();
  void car_check_on();

  // Puts back on the current car the paint it wears outside this screen: its saved
  // paint, or its own colour while no paint is saved for it. A never-painted car is not
  // shown in paint 0 until the player taps it, and SAVE keeps its own colour.
  void wear_stored_paint();

  // The state of item `item` of kind `word` for `car`: the key and its reading.
  static std::string item_key(std::int32_t car, const char* word, std::int32_t item);
  bool in_reward_mode() const { return cusclick == 1; }

  static void reflect(engine::TypeBuilder<zu_customization>& t);

 private:
  enum Kind { Paint = 0, Rim = 1, Spoiler = 2 };
  struct KindParts {
    const char* word;
    const char* applied_key;
    std::int32_t* num;
    std::vector<engine::Ref<engine::GameObject>>* buttons;
    engine::Ref<engine::GameObject>* strip;
    engine::Ref<engine::AudioSource>* claim_sound;
    std::string* picture;
    std::int32_t reward_limit;
    std::int32_t reward_marks;  // reward mode marks locked items below this
  };
  KindParts parts(Kind k);
  void apply(Kind k, std::int32_t i);
  void setcheck(Kind k);
  bool usable(Kind k, std::int32_t item);
  bool owned() const;
  std::int32_t stored_item(Kind k);
  int shown_kind();  // -1: no strip is shown
  bool paint_saved();

  // The colour each car wears when the screen is made: its own where no paint is saved.
  std::vector<engine::Color> own_colours_;
  bool own_colour_shown_ = false;  // the current car wears its own colour, no paint is previewed
};

}  // namespace game
