// The nitro and brake assistant and what the driving buttons do besides driving. The
// vehicle controller reads the buttons' pressed state itself; their bindings add the
// game's part:
//   gas     pressed: the race sound swells (Race_UpDown.Speed_inc)
//   brake   pressed: the assisted brake (aircontrol.Spddown) and the race sound fades
//           (Race_UpDown.Speed_dec); released: aircontrol.Spddown1
//   nitro   pressed: aircontrol.Spdup, the button's flame (nos) and pressed state
//           (NoS_On), the race sound's nitro; released: aircontrol.Spdup1 and the rest
//
// There is one assistant per level and it acts on the car it is given: the builder
// gives it the car the stored "MNum" picks, the same one the controller shows.
#include "content/scenes/game_play/game_play_parts.h"
#include "content/scenes/widget_parts.h"
#include "game/car_levels/NoS_On.h"
#include "game/car_levels/aircontrol.h"
#include "game/car_levels/nos.h"
#include "platform/vehicle/DriveButton.h"

namespace content::scenes::game_play {

void add_air_control(engine::World& w, engine::GameObject& root, game::GamePlayUI& ui, engine::GameObject& car,
                     const DrivingButtons& buttons) {
  engine::GameObject& holder = w.create_object("aircontrol", &root);
  auto& air = holder.add_component<game::aircontrol>();
  air.Car = car.ref();
  air.rcccanvas = ui.rcc_canvas;
  air.carrrr = ui.nitrospeedefct;
  if (engine::GameObject* s = root.find_child("Sounds/nossound")) air.nossound = s->ref();
  engine::GameObject* race = root.find_child("Sounds/RaceSound");

  auto drive_button = [](engine::GameObject* o) { return o ? o->get_component<platform::DriveButton>() : nullptr; };
  if (auto* gas = drive_button(buttons.gas); gas && race) gas->on_press = {call(*race, "Race_UpDown", "Speed_inc")};
  if (auto* brake = drive_button(buttons.brake)) {
    brake->on_press = {call(holder, "aircontrol", "Spddown")};
    if (race) brake->on_press.push_back(call(*race, "Race_UpDown", "Speed_dec"));
    brake->on_release = {call(holder, "aircontrol", "Spddown1")};
  }
  if (auto* nitro = drive_button(buttons.nitro)) {
    engine::GameObject& b = nitro->game_object();
    auto& flame = b.add_component<game::nos>();
    flame.NOSButton = engine::Ref<platform::DriveButton>(nitro);
    flame.afterburn = ui.nitrospeedefct;
    b.add_component<game::NoS_On>().rcc = engine::Ref<platform::DriveButton>(nitro);
    nitro->on_press = {call(holder, "aircontrol", "Spdup"), call(b, "nos", "OnPointerDown"),
                       call(b, "NoS_On", "Press_N")};
    if (race) nitro->on_press.push_back(call(*race, "Race_UpDown", "NoSs"));
    nitro->on_release = {call(holder, "aircontrol", "Spdup1"), call(b, "nos", "OnPointerUp"),
                         call(b, "NoS_On", "unPress_N")};
  }
}

}  // namespace content::scenes::game_play
