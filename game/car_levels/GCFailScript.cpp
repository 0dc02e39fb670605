#include "game/car_levels/GCFailScript.h"

#include <functional>
#include <string>

#include "engine/core/world.h"
#include "engine/log/console.h"
#include "engine/physics/collider.h"
#include "engine/store/prefs_store.h"
#include "engine/ui/text.h"
#include "game/ads/AnalyticsGate.h"
#include "game/car_levels/GamePlayUI.h"
#include "game/car_levels/car_run_util.h"
#include "game/car_levels/level_hooks.h"

namespace game {

using car_run::show;

namespace {

constexpr const char* kCycleManager = "CicleGameManager";
// The player reads the fail panel before the game speeds up again behind it.
constexpr double kDelayedFailSeconds = 3;
constexpr double kFailSeconds = 0.1;
constexpr double kCountdownDelaySeconds = 0.5;

GamePlayUI* ui() { return GamePlayUI::inst.get(); }

// The bicycle level controller of the loaded level, when there is one.
engine::Component* cycle_manager(engine::World& w) { return level_hooks::live(w, kCycleManager); }

void show_lives(const engine::Ref<engine::Text>& text, int lives) {
  if (auto* t = text.get()) t->set_text(std::to_string(lives));
}

void empty_fill(const engine::Ref<engine::Image>& fill) {
  if (auto* f = fill.get()) f->set_fill_amount(0);
}

// Every fail component of the loaded scenes: the scene's own and one per fail zone.
void for_each_fail(engine::World& w, const std::function<void(GCFailScript&)>& fn) {
  for (GCFailScript* f : w.find_objects_of_type<GCFailScript>()) fn(*f);
}

// The first behaviour on the object a camera reference of the bicycle controller holds.
engine::Ref<engine::Behaviour> camera_on(engine::GameObject* o) {
  engine::Behaviour* b = o ? o->get_component<engine::Behaviour>() : nullptr;
  return b ? engine::Ref<engine::Behaviour>(b) : engine::Ref<engine::Behaviour>();
}

}  // namespace

void GCFailScript::awake() { awake_.push_back(this); }

void GCFailScript::on_destroy() { std::erase(awake_, this); }

void GCFailScript::on_enable() {
  inst = engine::Ref<GCFailScript>(this);
  Rsldr = false;
  borrow_scene_refs();
  invoke("set", 0.5f);
}

// A fail zone built from level data knows no panel of the scene: it uses the ones the
// scene's own fail component was given, so every zone shows the same panel.
void GCFailScript::borrow_scene_refs() {
  for (GCFailScript* each : awake_) {
    GCFailScript& other = *each;
    if (&other == this || &other.world() != &world() || !other.game_object().active_in_hierarchy() ||
        !other.game_object().scene())
      continue;
    if (!FailPanel && other.FailPanel) FailPanel = other.FailPanel;
    if (!CycleControlpanel && other.CycleControlpanel) CycleControlpanel = other.CycleControlpanel;
    if (!CyccleCam && other.CyccleCam) CyccleCam = other.CyccleCam;
    if (!revivefill && other.revivefill) revivefill = other.revivefill;
    if (!revivebtn && other.revivebtn) revivebtn = other.revivebtn;
    if (FailPanel && CycleControlpanel && CyccleCam && revivefill && revivebtn) return;
  }
}

void GCFailScript::set() {
  if (engine::Component* cycle = cycle_manager(world())) {
    // A reference the controller leaves empty keeps the scene's value.
    if (engine::GameObject* p = level_hooks::reference(*cycle, "FailPanel")) FailPanel = p->ref();
    if (engine::GameObject* c = level_hooks::reference(*cycle, "CycleControls")) CycleControlpanel = c->ref();
    if (auto cam = camera_on(level_hooks::reference(*cycle, "CycleCamera"))) CyccleCam = cam;
  }
  borrow_scene_refs();
}

void GCFailScript::failcallcrash() {
  GamePlayUI* g = ui();
  if (!g) return;
  const int lives = g->lifes_int;
  if (lives == 0) {
    countdown_ = start_routine(countdown_after_crash());
  } else if (lives >= 1 && lives <= 3) {
    revider();
    g->Resetorg();
    g->lifes_int -= 1;
    show_lives(g->lives_txt, g->lifes_int);
  }
}

engine::Routine GCFailScript::countdown_after_crash() {
  co_await engine::wait_real_seconds(kCountdownDelaySeconds);
  start_countdown();
}

void GCFailScript::start_countdown() {
  Rsldr = true;
  if (GamePlayUI* g = ui()) g->rslider = true;
  countdown_left_ = kReviveSeconds;
  if (auto* f = revivefill.get()) f->set_fill_amount(1);
  show(revivebtn, true);
}

// The countdown drains the fill in real time; when it is empty the revive is gone and
// the panel keeps only restart and home.
void GCFailScript::update() {
  if (!Rsldr) return;
  GamePlayUI* g = ui();
  if (g && !g->rslider) {
    end_countdown();
    return;
  }
  countdown_left_ -= world().time().unscaled_delta_time();
  if (auto* f = revivefill.get()) f->set_fill_amount(countdown_left_ / kReviveSeconds);
  if (countdown_left_ <= 0) end_countdown();
}

void GCFailScript::end_countdown() {
  Rsldr = false;
  countdown_left_ = 0;
  if (GamePlayUI* g = ui()) g->rslider = false;
  empty_fill(revivefill);
  show(revivebtn, false);
}

void GCFailScript::show_cam() {
  if (auto* cam = CyccleCam.get()) {
    cam->game_object().set_active(true);
    // The car's crash switches the follow camera off; after a revive it follows again.
    cam->set_enabled(true);
  }
}

void GCFailScript::revider() {
  show(FailPanel, false);
  show(CycleControlpanel, true);
  show_cam();
  if (engine::Component* cycle = cycle_manager(world())) level_hooks::call_on(*cycle, "Resetorg");
}

void GCFailScript::on_trigger_enter(engine::Collider& other) {
  engine::GameObject& o = other.game_object();
  if (o.tag() == "Player") {
    engine::console().log("nameTrigger" + o.name());
    if (engine::Component* cycle = cycle_manager(world())) rider_zone(*cycle);
    else car_zone();
  } else if (o.tag() == "Krelly") {
    start_routine(fail_after(kDelayedFailSeconds, true));
  }
}

void GCFailScript::rider_zone(engine::Component& cycle) {
  int lives = 0;
  if (!level_hooks::get_int(cycle, "lifes_int", lives)) return;
  if (lives == 0) {
    levelfail();
    return;
  }
  if (lives < 1 || lives > 3) return;
  revider();
  level_hooks::call_on(cycle, "Resetorg");
  level_hooks::set_int(cycle, "lifes_int", lives - 1);
  if (engine::GameObject* t = level_hooks::reference(cycle, "lives_txt"))
    if (auto* text = t->get_component<engine::Text>()) text->set_text(std::to_string(lives - 1));
  if (lives == 3) start_routine(fail_after(kDelayedFailSeconds, true));
}

// A car level has no rider to count: a car that falls into a fail zone spends one of
// its own lives and goes back to the reset marker, as after a crash; with none left the
// fail panel opens with its revive, as for a crash with no life left. Any life counts,
// hearts raise them without limit and a car left falling could never come back.
void GCFailScript::car_zone() {
  GamePlayUI* g = ui();
  if (!g || g->lifes_int < 0) return;
  if (g->lifes_int == 0) {
    levelfail();
    countdown_ = start_routine(countdown_after_crash());
    return;
  }
  if (g->lifes_int == 2) show(g->heart2, false);
  if (g->lifes_int == 1) show(g->heart1, false);
  revider();
  g->Resetorg();
  g->lifes_int -= 1;
  show_lives(g->lives_txt, g->lifes_int);
}

void GCFailScript::levelfail() { start_routine(fail_after(kFailSeconds, false)); }

void GCFailScript::levelfaildelaycall() {
  if (auto* score = car_run::live(world(), GCParkingbarScrip::inst)) score->set_stats();
  start_routine(fail_after(kDelayedFailSeconds, true));
}

engine::Routine GCFailScript::fail_after(double real_seconds, bool reset_time) {
  co_await engine::wait_real_seconds(real_seconds);
  if (reset_time) world().time().set_time_scale(1);
  show(FailPanel, true);
  send_fail_event();
}

// The level-fail event is the level controller's own (FB_fail); a bicycle level
// without the car controller sends the same event from here.
void GCFailScript::send_fail_event() {
  if (GamePlayUI* g = ui()) return g->FB_fail();
  auto& prefs = world().prefs();
  const int mode = prefs.get_int("modeset");
  const char* key = mode == 0 ? "level_number1" : (mode == 1 ? "level_number" : nullptr);
  if (key) AnalyticsGate::Send(world(), "Fail_Level_" + std::to_string(prefs.get_int(key)));
}

void GCFailScript::revivefunctionality(int) {
  GamePlayUI* g = ui();
  // A countdown still on its way, here or on another zone, must not start behind the
  // player's back once they are driving again.
  for_each_fail(world(), [](GCFailScript& f) { f.stop_countdowns(); });
  Rsldr = false;
  if (g) {
    g->rslider = false;
    g->filamou = false;
  }
  world().time().set_time_scale(1);
  revider();
  rewardSuccessfull();
  empty_fill(revivefill);
  show(CycleControlpanel, true);
  show_cam();
  if (g) g->cointextupdate();
}

void GCFailScript::rewardSuccessfull() {
  GamePlayUI* g = ui();
  if (g) g->Resetorg();
  show(FailPanel, false);
  show(CycleControlpanel, true);
  Rsldr = false;
  if (g) g->rslider = false;
  empty_fill(revivefill);
  revider();
}

void GCFailScript::slideroff() {
  if (GamePlayUI* g = ui()) g->rslider = false;
  for_each_fail(world(), [](GCFailScript& f) {
    if (f.Rsldr) f.end_countdown();
  });
}

void GCFailScript::stop_countdowns() {
  if (countdown_) stop_routine(countdown_);
  countdown_ = {};
  Rsldr = false;
  countdown_left_ = 0;
}

}  // namespace game
