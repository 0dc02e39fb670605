// The car selection panel and the garage stand. Layout on the 1920 x 1080 canvas: the
// car's name at the top, Previous and Next at the sides, the rating bars on the left,
// the price and the buy / advert / select buttons bottom right, customise bottom left.
#include <string>

#include "content/levels/car_catalogue.h"
#include "content/scenes/car_looks.h"
#include "content/scenes/look_parts.h"
#include "content/scenes/main_menu/garage_parts.h"
#include "content/scenes/main_menu/menu_panels.h"
#include "engine/anim/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/render/camera.h"
#include "game/garage/HangarCamera.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/garage/ResetMenuCar.h"
#include "game/garage/ShownCarInfo.h"
#include "game/garage/StoreCamera.h"
#include "game/garage/car_camon.h"
#include "game/garage/carPABC.h"
#include "game/garage/carsel.h"
#include "game/garage/zu_customization.h"
#include "game/scene_behaviours/SG_10FanRotate.h"
#include "platform/path/SplineMover.h"

namespace content::scenes::main_menu {
namespace {

using engine::GameObject;
using engine::Vec3;

// Binds an operation of the garage controller, which sits on the car selection panel.
engine::Binding garage_call(game::carsel& cars, const char* operation) {
  return scenes::call(cars.game_object(), "carsel", operation);
}

engine::Ref<engine::Text> text_of(GameObject& o) { return engine::Ref<engine::Text>(o.get_component<engine::Text>()); }

// A labelled bar: its frame and, over it, the fill the ratings move.
engine::Ref<engine::Image> add_rating_bar(engine::World& w, GameObject& parent, const char* name, const char* caption,
                                          float y) {
  // The row groups label, frame and fill under one name. Frame and fill share one rectangle, so a
  // full bar covers its frame exactly.
  GameObject& row = w.create_object(name, &parent);
  scenes::add_text(w, row, "label", caption, 30, {40, y, 280, 50}).game_object();
  scenes::add_image(w, row, "frame", "bar_frame", {330, y + 5, 400, 40});
  engine::Image& fill = scenes::add_image(w, row, "fill", "bar_fill", {330, y + 5, 400, 40});
  // Starts empty; the controller gets the fill and sets it from the shown car's ratings, which
  // add_stand scales down by ten.
  fill.set_fill_amount(0);
  return engine::Ref<engine::Image>(fill);
}

// The turntable's two turns, started by the controller's "front" and "back".
void add_turntable_states(engine::Animator& anim) {
  // Only Idle reacts to "front" and "back". A turn has no transition to the other turn; it goes
  // back to Idle without a condition, and the next turn starts from there.
  anim.add_state({"Idle", 1, true, {}});
  anim.add_state({"TurnFront", 0.45f, false, {}});
  anim.add_state({"TurnBack", 0.45f, false, {}});
  anim.default_state = "Idle";
  anim.add_transition({"Idle", "TurnFront", {{"front", engine::ConditionMode::If, 0}}, false, false});
  anim.add_transition({"Idle", "TurnBack", {{"back", engine::ConditionMode::If, 0}}, false, false});
  anim.add_transition({"TurnFront", "Idle", {}, true, false});
  anim.add_transition({"TurnBack", "Idle", {}, true, false});
}

// The stand: a platform, and on its turntable one display car per catalogue car, all
// hidden until the controller shows the one it starts on.
void add_stand(engine::World& w, GameObject& stand, game::carsel& cars, std::vector<engine::MeshRenderer*>& bodies) {
  // The platform hangs from the stand and not from the turntable, so it doesn't turn with the
  // cars. It is 0.2 thick and set 0.1 down, which puts its top at height 0, where the wheels
  // touch.
  GameObject& platform = w.create_object("Platform", &stand);
  look(platform, engine::Primitive::Cylinder, {6, 0.2f, 6}, {0.25f, 0.25f, 0.3f, 1}, "stand", {0, -0.1f, 0});
  GameObject& table = w.create_object("Turntable", &stand);
  add_turntable_states(table.add_component<engine::Animator>());
  cars.anim = engine::Ref<engine::Animator>(table.get_component<engine::Animator>());
  // The car turns slowly on its stand while it is shown.
  auto& spin = table.add_component<game::SG_10FanRotate>();
  spin.RotateAxis = game::SG_10FanRotate::Axis::Y;
  spin.speed = 0.3f;
  const auto& catalogue = cars::all_cars();
  // The catalogue index ties everything together: the saved paint, the parts, the place in
  // `bodies` and the place in `CarModle`. No entry may be skipped or reordered in just one of
  // them.
  for (std::size_t i = 0; i < catalogue.size(); ++i) {
    const cars::CarInfo& info = catalogue[i];
    GameObject& car = w.create_object("GarageCar" + std::to_string(i), &table);
    CarLooks looks = add_car_body(w, car, info);
    wear_saved_paint(w.prefs(), *looks.body, static_cast<int>(i));
    bodies.push_back(looks.body);
    add_car_parts(w, car, info, static_cast<int>(i), 0.35f);
    for (float x : {-0.8f, 0.8f})
      for (float z : {-1.35f, 1.35f}) {
        // Wheels are 0.7 across with their centres at 0.35, so they just reach height 0. They are
        // children of the car and are hidden and turned with it.
        GameObject& wheel = w.create_object("Wheel", &car);
        wheel.transform().set_local_position({x, 0.35f, z});
        look(wheel, engine::Primitive::Cylinder, {0.3f, 0.7f, 0.7f}, {0.08f, 0.08f, 0.08f, 1}, "tyre");
      }
    auto& ratings = car.add_component<game::carPABC>();
    // Ratings become bar fractions, so a rating of 7 gives 0.7. The cast comes before the division
    // to keep the fraction.
    ratings.Pwrr = static_cast<float>(info.ratings.speed) / 10;
    ratings.Acc = static_cast<float>(info.ratings.acceleration) / 10;
    ratings.Brk = static_cast<float>(info.ratings.braking) / 10;
    ratings.Cnt = static_cast<float>(info.ratings.handling) / 10;
    car.set_active(false);
    cars.CarModle.push_back(car.ref());
  }
}

// Where the garage camera stands: 0 beside the car (paint), 1 in front (and rims),
// 2 unused, 3 behind and above (spoiler).
void add_camera_stands(engine::World& w, GameObject& garage, game::GameMenu& menu) {
  // The cameras aim 0.6 above the garage's origin, at the body of the car and not at the floor.
  const Vec3 centre = garage.transform().position() + Vec3{0, 0.6f, 0};
  // The position in this list is the view's number, and the spare entry is there so that the
  // spoiler view stays at 3, the number its tab passes.
  const Vec3 at[] = {{-5.5f, 1.4f, 0.5f}, {0, 1.5f, -6}, {0, 1.5f, -6}, {0, 3, 5.5f}};
  const char* names[] = {"PaintView", "FrontView", "SpareView", "SpoilerView"};
  GameObject* cam = menu.carselectioncam.get();
  // Without a selection camera there is nothing to hold the stands, so none are built; add_garage
  // then skips the strip links as well.
  if (!cam) return;
  auto& store = cam->add_component<game::StoreCamera>();
  for (int i = 0; i < 4; ++i) {
    GameObject& p = w.create_object(names[i], &garage);
    // The position is set before look_at, because the direction to the centre depends on where the
    // stand is. The offsets are added in world axes, so a rotated garage would not turn them.
    p.transform().set_position(garage.transform().position() + at[i]);
    p.transform().look_at(centre);
    store.targets.push_back(p.ref());
  }
  store.main_cam = menu.mainmenucam;
}

// The orbit view of the customisation screen: over the stand cameras while shown,
// circling the car between 5 and 9 units away (the car is some 4.5 long).
GameObject& add_orbit_camera(engine::World& w, GameObject& garage, GameObject& stand) {
  // Depth 2 puts this view over the stand camera and the close-up rigs at 1.5, so hiding it is
  // enough to bring those back into view.
  GameObject& cam = w.create_object("camrotate", &garage);
  cam.add_component<engine::Camera>().depth = 2;
  auto& orbit = cam.add_component<game::HangarCamera>();
  orbit._distanceMin = 5;
  orbit._distanceMax = 9;
  // The focus hangs from the stand and not from the turntable, so the car's slow spin doesn't
  // carry it along.
  GameObject& focus = w.create_object("OrbitFocus", &stand);
  focus.transform().set_local_position({0, 0.6f, 0});
  orbit._cameraTarget = focus.ref();
  cam.set_active(false);
  return cam;
}

// A car of the garage driving past in the menu's background, back to the start of its
// road each time it reaches the trigger at the end.
void add_display_car(engine::World& w, GameObject& parent) {
  const Vec3 from{-30, 0, 30}, to{30, 0, 30};
  GameObject& car = w.create_object("DisplayCar", &parent);
  // Takes the fifth catalogue entry without a check, so the catalogue must hold at least five
  // cars.
  add_car_body(w, car, cars::all_cars()[4]);
  auto& body = car.add_component<engine::Rigidbody>();
  // Kinematic, because the spline mover sets the car's position and forces must not push it off
  // its road.
  body.set_kinematic(true);
  car.add_component<engine::BoxCollider>().size = {1.8f, 1.2f, 4.2f};
  auto& mover = car.add_component<platform::SplineMover>();
  mover.points = {from, to};
  mover.speed = 8;
  GameObject& end = w.create_object("DisplayCarEnd", &parent);
  // The trigger is centred on the road's last point and 3 wide, so it reaches from x = 28.5 to
  // 31.5 and the car meets it before its road runs out.
  end.transform().set_position(to);
  auto& trigger = end.add_component<engine::BoxCollider>();
  trigger.is_trigger = true;
  trigger.size = {3, 3, 3};
  end.add_component<game::ResetMenuCar>().Car = engine::Ref<platform::SplineMover>(mover);
}

// Gives the caption the names in catalogue order, the same order as the cars on the stand, so one
// index serves both. The two texts start empty for ShownCarInfo to fill.
void add_caption(engine::World& w, GameObject& panel) {
  auto& info = panel.add_component<game::ShownCarInfo>();
  for (const cars::CarInfo& c : cars::all_cars()) info.names.push_back(c.name);
  info.CarName = text_of(scenes::add_text(w, panel, "CarName", "", 72, {560, 140, 800, 100}).game_object());
  info.CarState = text_of(scenes::add_text(w, panel, "CarState", "", 40, {760, 240, 400, 60}).game_object());
}

// The bars are 70 apart, from 300 down to 510. Each one goes to its own field of the controller,
// so the order here only affects the layout.
void add_bars(engine::World& w, GameObject& panel, game::carsel& cars) {
  GameObject& bars = w.create_object("Ratings", &panel);
  cars.power = add_rating_bar(w, bars, "power", "POWER", 300);
  cars.acceleration = add_rating_bar(w, bars, "acceleration", "ACCELERATION", 370);
  cars.brake = add_rating_bar(w, bars, "brake", "BRAKE", 440);
  cars.control = add_rating_bar(w, bars, "control", "CONTROL", 510);
}

void add_buttons(engine::World& w, GameObject& panel, game::carsel& cars, GameObject& loading, game::GameMenu& menu) {
  // Icon and amount are children of the price frame, so switching `cashprice` shows or hides all
  // three together.
  GameObject& price = scenes::add_image(w, panel, "cashprice", "price_frame", {1460, 770, 400, 110}).game_object();
  scenes::add_image(w, price, "icon", "coin_icon", {1480, 795, 60, 60});
  cars.cashprice = price.ref();
  cars.CashRequired = text_of(scenes::add_text(w, price, "CashRequired", "", 56, {1560, 790, 280, 70}).game_object());

  // An empty holder for the two ways to get a locked car, so that the controller switches Buy and
  // WatchAd as one. After a purchase the menu is told to update its coins.
  GameObject& locked = w.create_object("buybtn", &panel);
  scenes::add_caption_button(w, locked, "Buy", {1460, 900, 400, 140}, "BUY").on_click = {garage_call(cars, "buyCars"),
                                                                         menu_call(menu, "coinsupdate")};
  scenes::add_caption_button(w, locked, "WatchAd", {1000, 900, 420, 140}, "WATCH AD").on_click = {garage_call(cars, "Get_Car")};
  cars.buybtn = locked.ref();

  // Lies exactly where Buy does, so `buybtn` and `Selectbtn` are alternatives: one for a locked
  // car, the other for an owned one.
  engine::Button& select = scenes::add_caption_button(w, panel, "Selectbtn", {1460, 900, 400, 140}, "SELECT");
  // The controller's selection comes before the menu's, and the loading screen is shown last.
  select.on_click = {garage_call(cars, "ModleSelctionBtn"), menu_call(menu, "carselected"),
                     scenes::set_active(loading, true)};
  cars.Selectbtn = select.game_object().ref();

  // Coins for an advert; its placement binds it.
  scenes::add_caption_button(w, panel, "FreeCoins", {1500, 190, 380, 80}, "+100 COINS (AD)");

  // Gets no click binding yet, because the screen it opens is built later; add_garage sets it.
  engine::Button& custom = scenes::add_caption_button(w, panel, "customization", {220, 900, 440, 140}, "CUSTOMISE");
  cars.customization = custom.game_object().ref();

  // A turn hides customise until the controller has checked the next car.
  scenes::add_caption_button(w, panel, "Previous", {60, 600, 150, 180}, "<").on_click = {garage_call(cars, "PreviousModleBtn"),
                                                                         scenes::set_active(custom.game_object(), false)};
  scenes::add_caption_button(w, panel, "Next", {1710, 600, 150, 180}, ">").on_click = {garage_call(cars, "NextModleBtn"),
                                                                       scenes::set_active(custom.game_object(), false)};
}

// The low cash notice starts hidden, with its label as a child so both appear together. The advert
// overlays are handed to the controller in the same way.
void add_notices(engine::World& w, GameObject& panel, game::carsel& cars) {
  GameObject& low = scenes::add_image(w, panel, "lowcashtext", "popup_box", {560, 440, 800, 160}).game_object();
  scenes::add_text(w, low, "label", "NOT ENOUGH COINS", 56, {600, 480, 720, 80}).game_object();
  low.set_active(false);
  cars.lowcashtext = low.ref();

  AdvertOverlays overlays = add_advert_overlays(w, panel, "CAR UNLOCKED");
  cars.Reward = overlays.wait.ref();
  cars.CongratsPanel = overlays.congrats.ref();
}

}  // namespace

// Shared by the garage and the customisation screen, which differ only in the text of what was
// unlocked. The result holds plain references, so callers that keep the overlays take a ref() of
// each.
AdvertOverlays add_advert_overlays(engine::World& w, engine::GameObject& panel, const char* unlocked) {
  GameObject& wait = scenes::add_waiting_overlay(w, panel);
  GameObject& congrats = add_panel(w, panel, "CongratsPanel", "dim_background", false);
  scenes::add_image(w, congrats, "Box", "popup_box", {560, 300, 800, 480}).game_object();
  scenes::add_text(w, congrats, "label", "CONGRATULATIONS!", 64, {600, 380, 720, 120}).game_object();
  scenes::add_text(w, congrats, "detail", unlocked, 48, {600, 500, 720, 80}).game_object();
  scenes::add_caption_button(w, congrats, "Ok", {810, 640, 300, 110}, "OK").on_click = {scenes::set_active(congrats, false)};
  return {wait, congrats};
}

// Order matters here. The controller goes on first, the controls are then linked to it, the stand
// fills the car list and `bodies`, and only then can the customisation screen copy them. The click
// bindings and camera rigs come last because they need that finished screen.
void add_garage(engine::World& w, engine::GameObject& panel, engine::GameObject& garage, engine::GameObject& stand,
                engine::GameObject& loading, game::GameMenu& menu) {
  auto& cars = panel.add_component<game::carsel>();
  auto& cams = panel.add_component<game::car_camon>();
  cams.maincam = menu.mainmenucam;
  cams.selection_cam = menu.carselectioncam;
  add_caption(w, panel);
  add_bars(w, panel, cars);
  add_buttons(w, panel, cars, loading, menu);
  add_notices(w, panel, cars);
  std::vector<engine::MeshRenderer*> bodies;
  add_stand(w, stand, cars, bodies);
  add_camera_stands(w, garage, menu);
  // The passing car belongs to the garage's parent, so hiding the garage doesn't hide it. A garage
  // without a parent gets no such car.
  if (GameObject* root = garage.parent()) add_display_car(w, *root);
  // The screen is made a sibling of `panel`, so it can stay open while `panel` is hidden. `panel`
  // must therefore have a parent. The orbit camera is built first, as an argument.
  GameObject& custom = add_customization_panel(w, *panel.parent(), cars, bodies, loading, add_orbit_camera(w, garage, stand));
  if (auto* cam = menu.carselectioncam.get())
    if (auto* store = cam->get_component<game::StoreCamera>()) {
      // The store camera gets the three strips, which exist only now, after it was created itself.
      auto* screen = custom.get_component<game::zu_customization>();
      store->paint = screen->paintslider;
      store->rim = screen->rimslider;
      store->spoiler = screen->spoilerslider;
    }
  // Each opening shows the car now on the stand with its stored items (the screen's
  // creation does so only the first time).
  cars.customization->get_component<engine::Button>()->on_click = {
      scenes::set_active(custom, true), scenes::call(custom, "zu_customization", "customizationreset"),
      scenes::set_active(panel, false)};
  // Going back also hides the orbit view, which may still be on and would otherwise cover the
  // garage camera. This assignment replaces the whole click list, so it has to run before
  // add_camera_rigs appends its own bindings to the same button.
  custom.find_child("Back")->get_component<engine::Button>()->on_click = {
      scenes::set_active(custom, false), scenes::set_active(panel, true),
      scenes::set_active(*custom.get_component<game::zu_customization>()->camrotate.get(), false)};
  // Needs the strips, tabs and Back button already stored in the screen's controller; without the
  // rim or spoiler strip it adds nothing.
  add_camera_rigs(w, *custom.get_component<game::zu_customization>(), stand);
}

}  // namespace content::scenes::main_menu
