// The garage as the "MainMenu" scene builds it: the customisation screen's item
// states, its reward-mode table and the claim-or-advert rule, and what ownership shows.
#include <gtest/gtest.h>

#include <string>

#include "content/build_list.h"
#include "content/levels/car_catalogue.h"
#include "content/scenes/car_looks.h"
#include "engine/ui/button.h"
#include "game/car_levels/GamePlayUI.h"
#include "game/garage/carsel.h"
#include "game/garage/zu_customization.h"
#include "game/menu/GameMenu.h"
#include "support/test_world.h"

using game::zu_customization;
using testing_support::TestWorld;

namespace {

struct GarageScene : ::testing::Test {
  GarageScene() {
    content::register_types();
    w->set_build_list(content::build_list());
  }
  ~GarageScene() override { game::GamePlayUI::isnextClick = false; }

  // The menu, the car selection panel on `car`, then the customisation screen.
  void open(int car = 0) {
    w.prefs().set_int("First", 1);
    w.prefs().set_int("MNum", car);
    w->load_scene_now(w->build_index_of("MainMenu"));
    w.frames(2);
    game::GameMenu* menu = game::GameMenu::inst.get();
    ASSERT_NE(menu, nullptr);
    menu->carselectionpanel->set_active(true);
    w.frames(2);
    cars = game::carsel::inst.get();
    ASSERT_NE(cars, nullptr);
    ASSERT_TRUE(cars->customization->get_component<engine::Button>()->click());
    w.frames(2);
    screen = zu_customization::instance.get();
    ASSERT_NE(screen, nullptr);
  }
  bool shown(const engine::Ref<engine::GameObject>& o) const { return o->active_self(); }
  bool marked(const engine::Ref<engine::GameObject>& button) const {
    return button->child(zu_customization::kRewardMarker)->active_self();
  }
  int state(int car, const char* kind, int item) { return w.prefs().get_int(zu_customization::item_key(car, kind, item)); }

  TestWorld w;
  game::carsel* cars = nullptr;
  zu_customization* screen = nullptr;
};

TEST_F(GarageScene, FreshInstallFreesTheFirstItemOfTheFirstEightCars) {
  open();
  for (const char* kind : {"Paint", "Rim", "Spoiler"}) {
    for (int car = 0; car <= 7; ++car) EXPECT_EQ(state(car, kind, 0), 1) << car << kind;
    EXPECT_EQ(state(8, kind, 0), 0) << kind;
    EXPECT_EQ(state(18, kind, 0), 0) << kind;
    EXPECT_EQ(state(0, kind, 1), 0) << kind;
  }
  EXPECT_FALSE(shown(screen->rimbtns[0]->child(zu_customization::kLock)->ref()));
  EXPECT_TRUE(shown(screen->rimbtns[1]->child(zu_customization::kLock)->ref()));
}

TEST_F(GarageScene, PreviewingPaintZeroBringsPlayBackForCarZero) {
  open();
  screen->select_customization(0);
  screen->paint_apply(5);
  EXPECT_FALSE(shown(screen->play));
  EXPECT_TRUE(screen->RewardBtn->game_object().active_self());
  EXPECT_EQ(screen->RewardBtnSprite->sprite(), screen->PaintVidBtn);
  screen->paint_apply(0);
  EXPECT_TRUE(shown(screen->play));
  EXPECT_FALSE(screen->RewardBtn->game_object().active_self());
  // Preview only: nothing stored.
  EXPECT_FALSE(w.prefs().has_key("CarPaint_0"));
}

TEST_F(GarageScene, RewardModeOpensTheTabTheCardNamedAndMarksItsFirstLockedItems) {
  struct Row {
    int card;
    std::vector<engine::Ref<engine::GameObject>> zu_customization::*buttons;
    engine::Ref<engine::GameObject> zu_customization::*strip;
    engine::Ref<engine::GameObject> zu_customization::*kind_button;
    int marks;  // locked items below this are marked
  };
  const Row rows[] = {
      {1, &zu_customization::paintbtns, &zu_customization::paintslider, &zu_customization::mainpaintbtn, 7},
      {2, &zu_customization::rimbtns, &zu_customization::rimslider, &zu_customization::mainrimntbtn, 7},
      {3, &zu_customization::spoilerbtns, &zu_customization::spoilerslider, &zu_customization::mainspoilerbtn, 4},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("Reward_numb " + std::to_string(r.card));
    w.prefs().set_int("Reward_numb", r.card);
    game::GamePlayUI::isnextClick = true;
    open();
    EXPECT_EQ(screen->cusclick, 1);
    EXPECT_TRUE(shown(screen->*r.strip));
    EXPECT_TRUE(shown(screen->*r.kind_button));
    EXPECT_EQ(shown(screen->mainpaintbtn) + shown(screen->mainrimntbtn) + shown(screen->mainspoilerbtn), 1);
    EXPECT_FALSE(shown(screen->backbtn));
    const auto& list = screen->*r.buttons;
    EXPECT_FALSE(marked(list[0]));  // free
    for (int i = 1; i < static_cast<int>(list.size()); ++i)
      EXPECT_EQ(marked(list[static_cast<std::size_t>(i)]), i < r.marks) << i;
  }
}

TEST_F(GarageScene, InRewardModeItemsPastTheLimitOfferTheAdvertInsteadOfTheClaim) {
  enum Kind { Paint, Rim, Spoiler };
  struct Row {
    Kind kind;
    int item;
    bool claim, buy;
  };
  const Row rows[] = {{Paint, 9, true, false},   {Paint, 12, false, true}, {Rim, 9, true, false},
                      {Rim, 10, false, true},    {Spoiler, 6, true, false}, {Spoiler, 7, false, true},
                      {Paint, 0, false, false}};  // free: neither
  w.prefs().set_int("Reward_numb", 1);
  game::GamePlayUI::isnextClick = true;
  open();
  for (const Row& r : rows) {
    SCOPED_TRACE("kind " + std::to_string(r.kind) + " item " + std::to_string(r.item));
    screen->play->set_active(true);
    if (r.kind == Paint) screen->paint_apply(r.item);
    else if (r.kind == Rim) screen->Rim_apply(r.item);
    else screen->Spoilers_apply(r.item);
    EXPECT_EQ(shown(screen->getrewardbtn), r.claim);
    EXPECT_EQ(shown(screen->BuyButton), r.buy);
    // A locked item hides play; a free one leaves it to the screen.
    EXPECT_EQ(shown(screen->play), r.item == 0);
  }
}

TEST_F(GarageScene, AnAdvertRewardOnARimSetUnlocksAndAppliesItForThatCar) {
  w.prefs().set_int("car2", 1);
  open(2);
  EXPECT_EQ(screen->car_active_number, 2);
  screen->select_customization(1);
  screen->Rim_apply(5);
  screen->Get_CarUpdation();
  EXPECT_TRUE(shown(screen->Reward));
  EXPECT_EQ(w.prefs().get_int("LoadReward"), 0);
  screen->DelayReward();  // what the ad manager calls once the advert is watched
  EXPECT_TRUE(shown(screen->CongratsPanel));
  w.run_for(2.1);
  EXPECT_EQ(state(2, "Rim", 5), 2);
  EXPECT_EQ(w.prefs().get_int("CarRim_2"), 5);
  EXPECT_FALSE(shown(screen->rimbtns[5]->child(zu_customization::kLock)->ref()));
  w.run_for(5);  // the request's retry comes and goes without a second reward
  EXPECT_FALSE(shown(screen->Reward));
}

}  // namespace

namespace {

// The same models in the levels: the saved paint, rim set and spoiler; a car never
// painted keeps its catalogue colour.
TEST_F(GarageScene, TheLevelsCarsWearWhatWasSaved) {
  w.prefs().set_int("MNum", 3);
  w.prefs().set_int("CarPaint_3", 5);
  w.prefs().set_int("CarRim_3", 7);
  w.prefs().set_int("CarSpoiler_3", 2);
  w->load_scene_now(w->build_index_of("GamePlay"));
  w.frames(2);
  game::GamePlayUI* level = game::GamePlayUI::inst.get();
  ASSERT_NE(level, nullptr);
  engine::GameObject* car = level->CarModle[3].get();
  const engine::Color paint = car->find_child("Body")->get_component<engine::MeshRenderer>()->color;
  const engine::Color want = content::scenes::paint_palette()[5];
  EXPECT_EQ(paint.r, want.r);
  EXPECT_EQ(paint.g, want.g);
  EXPECT_EQ(paint.b, want.b);
  EXPECT_TRUE(car->find_child("Rims7")->active_self());
  EXPECT_FALSE(car->find_child("Rims0")->active_self());
  EXPECT_TRUE(car->find_child("Spoiler2")->active_self());
  EXPECT_FALSE(car->find_child("Spoiler0")->active_self());
  const engine::Color plain = level->CarModle[4]->find_child("Body")->get_component<engine::MeshRenderer>()->color;
  EXPECT_EQ(plain.b, content::cars::all_cars()[4].body.b);
}

}  // namespace

namespace {

bool same_colour(engine::Color a, engine::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// A car never painted wears its own colour in the customisation screen as on the stand
// and in the levels: paint 0 shows only when tapped, RESET and browsing away put its own
// colour back, and SAVE without a paint tapped keeps it unpainted. A saved paint stays
// on the stand when the player browses away.
TEST_F(GarageScene, ANeverPaintedCarKeepsItsOwnColourUntilAPaintIsTapped) {
  w.prefs().set_int("car1", 1);
  open(1);
  const engine::Color own = content::cars::all_cars()[1].body;
  const engine::Color red = content::scenes::paint_palette()[0];
  engine::MeshRenderer& body = *screen->carbodymat[1];
  EXPECT_TRUE(same_colour(body.color, own));
  EXPECT_FALSE(screen->paintbtns[0]->child(zu_customization::kTick)->active_self());
  screen->select_customization(0);
  EXPECT_TRUE(same_colour(body.color, own)) << "opening the paint tab";
  screen->paint_apply(0);
  EXPECT_TRUE(same_colour(body.color, red));
  screen->customizationreset();
  EXPECT_TRUE(same_colour(body.color, own)) << "RESET";

  screen->Rim_apply(0);
  screen->save_selectedcusto();
  EXPECT_FALSE(w.prefs().has_key("CarPaint_1"));
  EXPECT_TRUE(w.prefs().has_key("CarRim_1"));

  screen->paint_apply(0);
  cars->NextModleBtn();
  EXPECT_TRUE(same_colour(body.color, own)) << "browsing away from a preview";
  w.frames(40);

  // Paint 0 tapped and saved: the car is red from now on, on the stand too.
  cars->PreviousModleBtn();
  w.frames(40);
  screen->customizationreset();
  screen->paint_apply(0);
  screen->save_selectedcusto();
  EXPECT_EQ(w.prefs().get_int("CarPaint_1"), 0);
  cars->NextModleBtn();
  EXPECT_TRUE(same_colour(body.color, red));
}

}  // namespace
