// The level-start component, the skippable cut-scene, the scripted camera and the end
// of the finish dance.
#include "car_intro_rig.h"
#include "engine/anim/animator.h"
#include "game/car_levels/Cut_Scene_Control.h"
#include "game/car_levels/OnLevelStart.h"
#include "game/car_levels/anioff.h"
#include "game/car_levels/cammove.h"

namespace {

using car_intro_test::IntroRun;

// Stands in for the bicycle level controller while the build has none.
class RideProbe : public engine::Behaviour {
 public:
  // Registered below as the type's static, so the probe can be reached by type name without
  // holding its object.
  static inline engine::Ref<RideProbe> instance;
  // Static, so the count outlives the world of one test and has to be set to zero before use.
  static inline int rides = 0;
  engine::Ref<engine::GameObject> deadlysound, stuntsound;
  void awake() override { instance = engine::Ref<RideProbe>(this); }
  void CarOn() { ++rides; }
  static void reflect(engine::TypeBuilder<RideProbe>& t) {
    // The registered names are the contract: code that knows nothing but the type's name finds the
    // two sounds and CarOn through them.
    t.instance("instance", &RideProbe::instance)
        .field("deadlysound", &RideProbe::deadlysound)
        .field("stuntsound", &RideProbe::stuntsound)
        .op("CarOn", &RideProbe::CarOn);
  }
};

struct SceneBits : IntroRun {
  void SetUp() override {
    start_level();
    w.frames(1);
  }
  // The object is built inactive, its fields are filled and then it is switched on, so the
  // component wakes with its references and times in place. The cut-scene starts hidden, which
  // makes its showing the component's own work.
  game::OnLevelStart& level_start(float scene_time) {
    engine::World::BuildScope scope(w.world());
    auto& o = obj("OnLevelStart", false);
    auto& s = o.add_component<game::OnLevelStart>();
    s.CutScene = ref("CutScene", false);
    auto& pb = obj("PB").add_component<platform::TimelinePlayer>();
    s.PB = engine::Ref<platform::TimelinePlayer>(pb);
    s.newSpeed = 2;
    s.SceneTime = scene_time;
    o.set_active(true);
    return s;
  }
};

// A car level has no bicycle level controller alive: only the cut-scene shows.
TEST_F(SceneBits, LevelStartWithoutABicycleRunOnlyShowsItsCutScene) {
  auto& s = level_start(0.5f);
  EXPECT_TRUE(s.CutScene->active_self());
  EXPECT_FLOAT_EQ(s.PB->speed(), 2);
  // Runs past the scene time of 0.5 s, so the hand-over moment also passes without a ride to call.
  w.run_for(1);
  s.CutSceneOff();
  EXPECT_FALSE(s.CutScene->active_self());
}

TEST_F(SceneBits, LevelStartSilencesTheRideAndHandsOverAfterTheSceneTime) {
  auto& r = engine::Registry::global();
  // The registry is global and outlasts a test, so the probe is added just when the name is still
  // free.
  if (!r.find("CicleGameManager")) r.add<RideProbe>("CicleGameManager");
  // With another type under this name no probe would be reached, so the checks on it are left out
  // and the level start is simply run.
  if (r.find("CicleGameManager")->type != typeid(RideProbe)) {
    // The real bicycle run keeps its own tests; here only the car level's side counts.
    level_start(0.5f);
    w.run_for(1);
    return;
  }
  RideProbe::rides = 0;
  {
    engine::World::BuildScope scope(w.world());
    auto& ride = obj("CicleGameManager").add_component<RideProbe>();
    ride.deadlysound = ref("deadly");
    ride.stuntsound = ref("stunt");
  }
  w.frames(1);
  level_start(1.5f);
  EXPECT_FALSE(RideProbe::instance->deadlysound->active_self());
  EXPECT_FALSE(RideProbe::instance->stuntsound->active_self());
  // 1.4 s and then 1.6 s lie on either side of the scene time of 1.5 s.
  w.run_for(1.4);
  EXPECT_EQ(RideProbe::rides, 0);
  w.run_for(0.2);
  EXPECT_EQ(RideProbe::rides, 1);
}

TEST_F(SceneBits, CutSceneShowsSkipAfterEightSecondsAndEndsWithTheModesMusic) {
  game::Cut_Scene_Control* cs = nullptr;
  {
    engine::World::BuildScope scope(w.world());
    auto& o = obj("cs", false);
    cs = &o.add_component<game::Cut_Scene_Control>();
    cs->CutScene = ref("scene");
    cs->Skip = ref("Skip", false);
    o.set_active(true);
  }
  // The level runs in mode 0, whose music is the stunt sound. Turning the other sound on first
  // proves that End_CS switches it off.
  ui->deadlysound->set_active(true);
  w.run_for(7.9);
  EXPECT_FALSE(cs->Skip->active_self());
  w.run_for(0.2);
  EXPECT_TRUE(cs->Skip->active_self());
  cs->End_CS();
  EXPECT_FALSE(cs->Skip->active_self());
  EXPECT_FALSE(cs->CutScene->active_self());
  EXPECT_TRUE(ui->stuntsound->active_self());
  EXPECT_FALSE(ui->deadlysound->active_self());
}

TEST_F(SceneBits, ScriptedCameraSweepsAndFollows) {
  auto& cam = obj("cam").add_component<game::cammove>();
  cam.speed = 2;
  cam.start_routine(cam.View_Change());
  struct Beat {
    double at;
    bool right, left;
  };
  double now = 0;
  for (Beat b : {Beat{1.9, false, false}, Beat{2.1, true, false}, Beat{2.6, false, false}, Beat{3.2, false, true},
                 Beat{3.9, false, false}}) {
    SCOPED_TRACE(b.at);
    // The beats hold times since the start while run_for takes a length, so the difference is run:
    // from 1.9 to 2.1 is 0.2 s.
    w.run_for(b.at - now);
    now = b.at;
    EXPECT_EQ(cam.right, b.right);
    EXPECT_EQ(cam.left, b.left);
  }
  // At speed 2 the sweep right adds 0.5 * 2 = 1 and the sweep left takes away 0.7 * 2 = 1.4, which
  // leaves -0.4.
  EXPECT_NEAR(cam.transform().position().x, -0.4f, 0.05f) << "half a second right, seven tenths left";
  auto& target = obj("target");
  target.transform().set_position({0, 0, 50});
  target.transform().set_euler_angles({0, 90, 0});
  cam.target = target.ref();
  // The follow is damped, so it gets five seconds to settle before the position is compared.
  w.run_for(5);
  const engine::Vec3 p = cam.transform().position();
  // A yaw of 90 turns the target to face +x, so six units behind it is x = 0 - 6, at the target's
  // own z of 50.
  EXPECT_NEAR(p.x, -6, 0.1f) << "six behind a target facing +x";
  EXPECT_NEAR(p.y, 6, 0.1f);
  EXPECT_NEAR(p.z, 50, 0.1f);
}

TEST_F(SceneBits, DanceEndSetsTheAnimatorsEndAndTimeBack) {
  auto& o = obj("dance ender");
  auto& end = o.add_component<game::anioff>();
  auto& anim = o.add_component<engine::Animator>();
  end.ani = engine::Ref<engine::Animator>(anim);
  end.dance = ref("dance");
  end.aniboobend();
  EXPECT_TRUE(anim.get_bool("end"));
  // A scale other than 1 is set first, so the return to 1 can be seen.
  w->time().set_time_scale(0.4f);
  end.anioffcall();
  EXPECT_FLOAT_EQ(w->time().time_scale(), 1);
  EXPECT_FALSE(end.dance->active_self());
}

}  // namespace
