// The places of the level's score, fail and intro pieces.
//
// The start sequence of a car level:
//   ani cams      the three-camera fly-over (trackcamani): cam3, then cam2 at 2 s, cam1
//                 at 4 s, hidden at 6 s. A level with its own camera path (its
//                 "new_zu_camera ani track") switches it off when the level is built.
//   CountAni      the count animation, a timeline of 6 s (as long as the fly-over; a
//                 level's camera path sets its own length): at its end it calls `off`
//                 of countaniend, which brings back the driving camera, canvas and
//                 buttons and lets the car go. countaniend itself stays hidden.
//   countdown     the "three, two, one, go" count with a camera per number, ready for
//                 the levels that show it (hidden).
#include "content/scenes/game_play/game_play_parts.h"
#include "content/scenes/look_parts.h"
#include "content/scenes/widget_parts.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "game/car_levels/countaniend.h"
#include "game/car_levels/countdown.h"
#include "game/car_levels/trackcamani.h"
#include "platform/timeline/TimelinePlayer.h"

namespace content::scenes::game_play {

namespace {

using engine::GameObject;
using ObjRef = engine::Ref<GameObject>;

// The fly-over takes 6 s; the count animation ends with it.
constexpr float kIntroLength = 6.f;
constexpr engine::Vec3 kCountStage{0, 3, 12};

GameObject& add_camera(engine::World& w, GameObject& parent, const std::string& name, engine::Vec3 at,
                       engine::Vec3 look_to, float depth, bool shown) {
  GameObject& cam = w.create_object(name, &parent);
  cam.transform().set_position(at);
  cam.transform().look_at(look_to);
  cam.add_component<engine::Camera>().depth = depth;
  cam.set_active(shown);
  return cam;
}

void add_ani_cams(engine::World& w, GameObject& root) {
  GameObject& cams = w.create_object("ani cams", &root);
  auto& intro = cams.add_component<game::trackcamani>();
  intro.cam3 = add_camera(w, cams, "cam3", {20, 15, 200}, {0, 0, 100}, 5, true).ref();
  intro.cam2 = add_camera(w, cams, "cam2", {-15, 8, 100}, {0, 0, 100}, 5, false).ref();
  intro.cam1 = add_camera(w, cams, "cam1", {0, 4, -12}, {0, 0, 100}, 5, false).ref();
}

// The count: a number, its camera and its landing puff for each of three, two, one, go.
void add_countdown(engine::World& w, GameObject& root, game::GamePlayUI& ui) {
  GameObject& count = w.create_object("countdown", &root);
  count.transform().set_position(kCountStage);
  auto& drop = count.add_component<engine::AudioSource>();
  drop.clip = {"number_drop", 0};
  auto& c = count.add_component<game::countdown>();
  c.dropsound = engine::Ref<engine::AudioSource>(drop);
  c.rcccam = ui.rcc_cam;
  c.rcccanvas = ui.rcc_canvas;
  const char* numbers[] = {"three", "two", "one", "go"};
  const char* cams[] = {"threecam", "twocam", "onecam", "gocam"};
  const char* puffs[] = {"thredropefect", "twodropefect", "onedropefect", "godropefect"};
  ObjRef* number_slots[] = {&c.three, &c.two, &c.one, &c.go};
  ObjRef* cam_slots[] = {&c.threecam, &c.twocam, &c.onecam, &c.gocam};
  ObjRef* puff_slots[] = {&c.thredropefect, &c.twodropefect, &c.onedropefect, &c.godropefect};
  for (int i = 0; i < 4; ++i) {
    const engine::Vec3 at = kCountStage + engine::Vec3{0, 0, 6.f * static_cast<float>(i)};
    GameObject& number = w.create_object(numbers[i], &count);
    number.transform().set_position(at);
    look(number, engine::Primitive::Box, {1.5f, 2.5f, 0.4f}, {1, 0.85f, 0.1f, 1}, "number");
    number.set_active(false);
    GameObject& puff = w.create_object(puffs[i], &number);
    look(puff, engine::Primitive::Sphere, {2.5f, 0.5f, 2.5f}, {0.8f, 0.8f, 0.75f, 0.6f}, "dust", {0, -1.2f, 0});
    puff.set_active(false);
    *number_slots[i] = number.ref();
    *puff_slots[i] = puff.ref();
    *cam_slots[i] = add_camera(w, count, cams[i], at + engine::Vec3{0, 1, -7}, at, 6, false).ref();
  }
  count.set_active(false);
}

// The count animation ("CountAni") ends by handing the car over through countaniend;
// the intro's skip button does the same at once.
void add_count_end(engine::World& w, GameObject& root, game::GamePlayUI& ui) {
  GameObject& end = w.create_object("countaniend", &root);
  auto& c = end.add_component<game::countaniend>();
  c.rcccam = ui.rcc_cam;
  c.rcccanvas = ui.rcc_canvas;
  c.rccbtns = ui.rcc_btns;
  end.set_active(false);
  GameObject& ani = w.create_object("CountAni", &root);
  auto& clip = ani.add_component<platform::TimelinePlayer>();
  clip.clip = "CountAni";
  clip.duration = kIntroLength;
  clip.signals = {{kIntroLength, "off", end.ref()}};
  if (auto* b = ui.skip ? ui.skip->get_component<engine::Button>() : nullptr)
    b->on_click.push_back(call(end, "countaniend", "off"));
}

}  // namespace

void add_level_systems(engine::World& w, engine::GameObject& root, engine::GameObject& canvas, game::GamePlayUI& ui) {
  add_score_system(w, root, canvas, ui);
  add_fail_system(w, root, canvas, ui);
  // The player has not skipped anything yet: the intro plays and hands over at its end.
  ui.skipbool = false;
  add_ani_cams(w, root);
  add_countdown(w, root, ui);
  add_count_end(w, root, ui);
}

}  // namespace content::scenes::game_play
