// "MainMenu": the menu, mode and level choice, rewards, profile and garage live here.
#include "content/scenes/look_parts.h"
#include "content/scenes/main_menu/main_menu_parts.h"
#include "content/scenes/main_menu/menu_panels.h"
#include "content/scenes/placements/placement_parts.h"
#include "content/scenes/scenes.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "game/garage/RewardCardOnNext.h"
#include "game/garage/carsel.h"
#include "game/menu/GameMenu.h"
#include "game/menu/SkyBox_Active.h"
#include "game/scene_behaviours/SG_10FanRotate.h"
#include "game/shell/onenableloading.h"
#include "game/shell/sound_volum_handle.h"
#include "platform/bicycle/BicycleController.h"

namespace content::scenes {
namespace {

using namespace main_menu;

engine::AudioSource& add_music(engine::World& w) {
  auto& music = w.create_object("GameMusic").add_component<engine::AudioSource>();
  music.clip = {"menu_music", 0};
  music.loop = true;
  music.play_on_awake = true;
  return music;
}

// The menu music stops on the level loading screen, and keeps quiet while the daily
// reward panel is open (it comes back at the stored sound volume when the panel closes).
void quiet_music_on_panels(engine::GameObject& root, engine::AudioSource& music) {
  if (engine::GameObject* loading = root.find_child("Canvas/LoadingPanelGP"))
    loading->add_component<game::onenableloading>().GameMusic = music;
  if (engine::GameObject* daily = root.find_child("Canvas/DailyRewardPanel"))
    daily->add_component<game::sound_volum_handle>().bgmusic = music;
}

void add_sky(engine::World& w, engine::GameObject& environment) {
  auto& sky = w.create_object("Sky", &environment).add_component<game::SkyBox_Active>();
  sky.Classic = "sky_classic";
  sky.Day = "sky_day";
  sky.Clude = "sky_cloudy";
  sky.Rain = "sky_rain";
  sky.Night = "sky_night";
  sky.SB_6 = "sky_sunset";
}

// A windmill on the hill behind the ride; its sails turn a fixed step every frame.
void add_windmill(engine::World& w, engine::GameObject& environment) {
  engine::GameObject& mill = w.create_object("Windmill", &environment);
  mill.transform().set_local_position({9, 0, 30});
  look(mill, engine::Primitive::Box, {0.6f, 9, 0.6f}, {0.85f, 0.82f, 0.75f, 1}, "windmill_tower", {0, 4.5f, 0});
  engine::GameObject& sails = w.create_object("Sails", &mill);
  sails.transform().set_local_position({0, 9, -0.5f});
  look(sails, engine::Primitive::Box, {0.5f, 8, 0.1f}, {0.95f, 0.95f, 0.95f, 1}, "windmill_sail");
  look(sails, engine::Primitive::Box, {8, 0.5f, 0.1f}, {0.95f, 0.95f, 0.95f, 1}, "windmill_sail");
  auto& turn = sails.add_component<game::SG_10FanRotate>();
  turn.RotateAxis = game::SG_10FanRotate::Axis::Z;
  turn.speed = 1;
}

// The background ride crosses the menu camera's view from left to right.
void add_cyclist(engine::World& w, engine::GameObject& environment, game::GameMenu& menu) {
  engine::GameObject& ride = w.create_object("MenuRide", &environment);
  ride.transform().set_local_position({-18, 0, 12});
  ride.transform().set_local_euler_angles({0, 90, 0});
  engine::GameObject& bike = add_menu_cyclist(w, ride);
  menu.Cycle = engine::Ref<platform::BicycleController>(bike.get_component<platform::BicycleController>());
  engine::GameObject* start = ride.find_child("StartPointInMM");
  if (!start) {
    // Without a restart point of its own the bicycle restarts where it was placed.
    start = &w.create_object("StartPointInMM", &ride);
    start->transform().set_position_and_rotation(bike.transform().position(), bike.transform().rotation());
  }
  menu.StartPointInMM = start->ref();
}

void add_cameras(engine::World& w, engine::GameObject& root, engine::GameObject& garage, game::GameMenu& menu) {
  menu.mainmenucam = add_main_camera(w).ref();
  engine::GameObject& cam = w.create_object("carselectioncam", &root);
  cam.transform().set_position(garage.transform().position() + engine::Vec3{0, 1.5f, -6});
  cam.transform().look_at(garage.transform().position() + engine::Vec3{0, 0.5f, 0});
  cam.add_component<engine::Camera>().depth = 1;
  cam.set_active(false);
  menu.carselectioncam = cam.ref();
}

void add_canvas(engine::World& w, engine::GameObject& root, engine::GameObject& garage, game::GameMenu& menu) {
  engine::GameObject& canvas = w.create_object("Canvas", &root);
  // Later children draw over earlier ones: the start panel at the bottom, popups on top.
  MainPanel main = add_main_panel(w, canvas, menu);
  LevelGrids grids = add_level_panel(w, canvas, menu);
  add_mode_panel(w, canvas, menu, grids);
  add_car_selection_panel(w, canvas, garage, menu);

  menu.settingpanel = add_settings_panel(w, canvas).ref();
  engine::GameObject& rating = add_rating_popup(w, canvas);
  menu.later = {rating.ref()};
  main.daily_reward.on_click = {set_active(add_daily_reward_panel(w, canvas), true)};
  engine::GameObject& card = add_reward_card_panel(w, canvas);
  // Back from a level with Next, the car selection opens with the reward card over it.
  menu.carselectionpanel->add_component<game::RewardCardOnNext>().Card = card.ref();
  main.profile.on_click = {set_active(add_profile_editor(w, canvas), true)};
  add_first_start_screen(w, canvas);

  main.quit.on_click = {set_active(add_quit_panel(w, canvas, menu), true)};
  add_coming_soon(w, canvas, menu);
  add_coin_bar(w, canvas, menu);
  // One balance on screen: the garage writes its coins into the menu's coin bar.
  menu.carselectionpanel->get_component<game::carsel>()->cash = menu.Cashin;
}

}  // namespace

void build_main_menu(engine::World& w) {
  engine::GameObject& root = add_scene_root(w, kMainMenu);
  auto& menu = root.add_component<game::GameMenu>();

  engine::GameObject& environment = w.create_object("Environment", &root);
  add_sky(w, environment);
  add_windmill(w, environment);
  add_cyclist(w, environment, menu);
  engine::GameObject& garage = w.create_object("Garage", &root);
  garage.transform().set_position({40, 0, 0});

  add_cameras(w, root, garage, menu);
  add_canvas(w, root, garage, menu);
  quiet_music_on_panels(root, add_music(w));
  placements::place_main_menu(w, root, menu);
}

}  // namespace content::scenes
