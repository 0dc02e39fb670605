#pragma once
// A small rig for the score component: the component with its result panel's stars
// and texts, the in-level panel, the time trial's clock and the "Counter" sound; and,
// when asked, a level controller with its level holders and dancers, which the
// completion puts away.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/reflect/registry.h"
#include "engine/ui/text.h"
#include "game/ads/AdmobAdsManager.h"
#include "game/car_levels/GCParkingbarScrip.h"
#include "game/car_levels/GamePlayUI.h"
#include "game/game_types.h"
#include "platform/analytics/analytics.h"
#include "support/test_world.h"

namespace car_score_test {

struct ScoreRig : ::testing::Test {
  using ObjRef = engine::Ref<engine::GameObject>;

  testing_support::TestWorld w;
  engine::GameObject* root = nullptr;
  game::GCParkingbarScrip* score = nullptr;
  game::GamePlayUI* ui = nullptr;
  engine::AudioSource* counter = nullptr;
  platform::Analytics* sdk = nullptr;

  ScoreRig() {
    game::register_types();
    game::AdmobAdsManager::Check_Firebase = true;
    auto a = std::make_shared<platform::Analytics>(w.world());
    sdk = a.get();
    w->set_service(a);
    engine::console().clear();
  }
  ~ScoreRig() override { game::AdmobAdsManager::Check_Firebase = false; }

  void prefs(const char* key, int v) { w.prefs().set_int(key, v); }
  int pref(const char* key) { return w.prefs().get_int(key); }
  bool has_pref(const std::string& key) { return w.prefs().has_key(key); }

  engine::GameObject& obj(const std::string& name, bool active = true, engine::GameObject* parent = nullptr) {
    auto& o = w->create_object(name, parent ? parent : root);
    o.set_active(active);
    return o;
  }
  engine::Ref<engine::Text> text(const std::string& name) {
    return engine::Ref<engine::Text>(obj(name).add_component<engine::Text>());
  }

  // The level; with `with_ui` also a level controller holding the level holders and
  // the dance cameras and dancers. Runs one frame, so the draws of the run are made.
  void build(bool with_ui = false, bool with_counter = true) {
    {
      engine::World::BuildScope scope(w.world());
      root = &w->create_object("GamePlay");
      if (with_ui) {
        ui = &obj("GamePlayUI").add_component<game::GamePlayUI>();
        ui->levels_handler = obj("levels_handler").ref();
        ui->levelsdeadly_handler = obj("levelsdeadly_handler").ref();
        ui->levels2_handler = obj("levels2_handler").ref();
        ui->dancecam = {obj("dancecam").ref()};
        ui->danceboy = {obj("danceboy1").ref(), obj("danceboy2").ref()};
      }
      if (with_counter) {
        counter = &obj("Counter").add_component<engine::AudioSource>();
        counter->clip = {"count_up", 0.1f};
      }
      score = &obj("ScoreSystem").add_component<game::GCParkingbarScrip>();
      auto& s = *score;
      s.Rewards_panel = obj("Rewards_panel", false).ref();
      s.rcpanel = obj("RcPanel").ref();
      for (int i = 0; i < 3; ++i) s.stars.push_back(obj("star" + std::to_string(i + 1), false).ref());
      s.TTimeText = text("TTimeText");
      s.SStuntsText = text("SStuntsText");
      s.BBonusText = text("BBonusText");
      s.totalbonus = text("totalbonus");
      s.lvlnumb = text("lvlnumb");
      s.timeoflvl = text("timeoflvl");
      s.stunts = text("stunts");
      s.lvlnumb1 = text("lvlnumb1");
      s.timeoflvl1 = text("timeoflvl1");
      s.stunts1 = text("stunts1");
      s.timer_txt = obj("timer_txt", false).ref();
      s.timer_text = text("timer_text");
      s.number_of_stunts = 7;
    }
    w.frames(1);
  }

  bool shown(const ObjRef& o) const { return o && o->active_in_hierarchy(); }
  std::size_t events(const std::string& name) const { return sdk->count(name); }
  std::size_t all_events() const { return sdk->events().size(); }
};

}  // namespace car_score_test
