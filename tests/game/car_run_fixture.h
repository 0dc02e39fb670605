#pragma once
// A small car level for the run's tests: the controller with its panels, markers,
// level holders and templates, two car models (body, box, wreck piece, track
// triggers, player component) and the level's score, fail and start components.
// Completions are counted by watching the score component hide its panel.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ads/AdmobAdsManager.h"
#include "game/car_levels/GCFailScript.h"
#include "game/car_levels/GCParkingbarScrip.h"
#include "game/car_levels/GamePlayUI.h"
#include "game/car_levels/OnLevelStart.h"
#include "game/car_levels/player_Car.h"
#include "game/car_levels/rotationset.h"
#include "game/game_types.h"
#include "platform/analytics/analytics.h"
#include "support/test_world.h"

namespace car_run_test {

// The level completions the run asked for since the last reset.
inline int completions = 0;

// The real score component hides its in-level panel on every completion: the watch
// counts each hiding and shows the panel again for the next one.
class CompletionWatch : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> panel;
  void late_update() override {
    engine::GameObject* p = panel.get();
    if (!p || p->active_self()) return;
    ++completions;
    p->set_active(true);
  }
};

struct Car {
  engine::GameObject* obj = nullptr;
  engine::Rigidbody* body = nullptr;
  engine::GameObject* wreck = nullptr;
  game::player_Car* player = nullptr;
};

inline const engine::Vec3 kCarPos{10, 0, 5};
inline const engine::Vec3 kCheckpoint{20, 3, 0};
inline const engine::Vec3 kResetPoint{-4, 2, 8};

struct CarRun : ::testing::Test {
  using ObjRef = engine::Ref<engine::GameObject>;

  testing_support::TestWorld w;
  engine::GameObject* root = nullptr;
  game::GamePlayUI* ui = nullptr;
  std::vector<Car> cars;
  platform::Analytics* sdk = nullptr;
  CarRun() {
    game::register_types();
    completions = 0;
    game::AdmobAdsManager::Check_Firebase = true;
    auto a = std::make_shared<platform::Analytics>(w.world());
    sdk = a.get();
    w->set_service(a);
  }
  ~CarRun() override { game::AdmobAdsManager::Check_Firebase = false; }

  void prefs(const char* key, int v) { w.prefs().set_int(key, v); }
  int pref(const char* key) { return w.prefs().get_int(key); }

  engine::GameObject& obj(const std::string& name, bool active = true, engine::GameObject* parent = nullptr) {
    auto& o = w->create_object(name, parent ? parent : root);
    o.set_active(active);
    return o;
  }
  ObjRef ref(const std::string& name, bool active = true) { return obj(name, active).ref(); }
  template <class T>
  engine::Ref<T> widget(const std::string& name) {
    return engine::Ref<T>(obj(name).add_component<T>());
  }

  // A level template whose root carries a start point when `start_at` is given.
  static engine::TemplatePtr level(const std::string& name, const engine::Vec3* start_at = nullptr) {
    engine::Vec3 p = start_at ? *start_at : engine::Vec3{};
    bool with_start = start_at != nullptr;
    return std::make_shared<engine::Template>(name, [p, with_start](engine::GameObject& r) {
      r.transform().set_local_position({0, 0, 100});
      if (!with_start) return;
      auto& point = r.world().create_object("start", &r);
      point.transform().set_position(p);
      point.transform().set_euler_angles({0, 45, 0});
      r.add_component<game::OnLevelStart>().InitialPoint = point.ref();
    });
  }

  Car& make_car(int i) {
    Car c;
    c.obj = &obj("car" + std::to_string(i), false);
    c.obj->set_tag("Player");
    c.wreck = &obj("wreck", false, c.obj);
    c.obj->add_component<engine::BoxCollider>().size = {2, 1, 4};
    c.body = &c.obj->add_component<engine::Rigidbody>();
    c.body->use_gravity = false;
    c.obj->add_component<game::rotationset>();
    c.player = &c.obj->add_component<game::player_Car>();
    cars.push_back(c);
    return cars.back();
  }

  // Builds the level scene; `setup` may change designer fields before creation.
  void build(const std::function<void(game::GamePlayUI&)>& setup = {}) {
    engine::World::BuildScope scope(w.world());
    cars.clear();
    root = &w->create_object("GamePlay");
    auto& car_pos = obj("Car Pos");
    car_pos.transform().set_position(kCarPos);
    car_pos.transform().set_euler_angles({0, 90, 0});
    obj("ani cams");
    ui = &obj("GamePlayUI").add_component<game::GamePlayUI>();
    auto& g = *ui;
    for (int i = 0; i < 2; ++i) g.CarModle.push_back(make_car(i).obj->ref());
    for (int i = 0; i < 5; ++i) {
      g.levels.push_back(level("stunt" + std::to_string(i)));
      g.levelsdeadly.push_back(level("deadly" + std::to_string(i)));
      g.levels2.push_back(level("third" + std::to_string(i)));
    }
    g.levels_handler = ref("levels_handler");
    g.levelsdeadly_handler = ref("levelsdeadly_handler");
    g.levels2_handler = ref("levels2_handler");
    g.dummy = ref("dummy");
    g.dummypnt4reset = ref("dummypnt4reset");
    g.dummypnt4reset->transform().set_position(kResetPoint);
    g.dummypnt4reset->transform().set_euler_angles({0, 30, 0});
    g.rcc_cam = ref("rcc_cam", false);
    g.rcc_btns = ref("rcc_btns", false);
    g.rccam = ref("rccam");
    g.RcPanel = ref("RcPanel", false);
    g.PausePanel = ref("PausePanel", false);
    g.Startraceview = ref("Startraceview");
    g.StartButton = ref("StartButton", false);
    g.deadlysound = ref("deadlysound");
    g.stuntsound = ref("stuntsound");
    g.timersound = widget<engine::AudioSource>("timersound");
    g.coins = widget<engine::Text>("coins");
    g.coinsfinal = widget<engine::Text>("coinsfinal");
    g.lives_txt = widget<engine::Text>("lives_txt");
    g.heart1 = ref("heart1", false);
    g.heart2 = ref("heart2", false);
    g.timertxt = widget<engine::Text>("timertxt");
    g.timerimage = ref("timerimage", false);
    g.bonusins = ref("bonusins", false);
    g.LevelNoTxt = widget<engine::Text>("LevelNoTxt");
    g.Nos = ref("Nos");
    g.Nos->add_component<engine::Button>();
    g.fill = widget<engine::Image>("fill");
    g.dancecam = {ref("dancecam1", false), ref("dancecam2", false)};
    g.danceboy = {ref("danceboy", false)};
    obj("dancepos").set_tag("dancepos");
    w->find("GamePlay/dancepos")->transform().set_position({50, 1, 50});
    add_score();
    obj("fail").add_component<game::GCFailScript>();
    if (setup) setup(g);
  }

  // The score component hides its own panel at completion, which the watch counts.
  void add_score() {
    auto& panel = obj("score_rcpanel");
    obj("score").add_component<game::GCParkingbarScrip>().rcpanel = panel.ref();
    obj("completion_watch").add_component<CompletionWatch>().panel = panel.ref();
  }

  // The scene under the name "GamePlay" in the build list, with a menu to go home to.
  void use_build_list(const std::function<void(game::GamePlayUI&)>& setup = {}) {
    w->set_build_list({{"GamePlay", [this, setup](engine::World&) { build(setup); }},
                       {"MainMenu", [](engine::World& wd) { wd.create_object("MainMenu"); }}});
    w->load_scene_now(0);
  }

  Car& active() { return cars.at(static_cast<std::size_t>(ui->ModleNum)); }
  bool shown(const ObjRef& o) const { return o && o->active_in_hierarchy(); }
  float scale() { return w->time().time_scale(); }
};

}  // namespace car_run_test
