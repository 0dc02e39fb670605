// The three-camera intro and its skip, the end of the count animation, the number
// count and the camera shake.
#include "car_intro_rig.h"
#include "engine/audio/audio_source.h"
#include "game/car_levels/shakeeffect.h"

namespace {

using car_intro_test::IntroRun;

// Checks the timed sequences around the start of a race by sampling which objects are active at
// chosen moments. CameraIntro attaches the camera sequence to the level and either lets it finish
// or skips it, CountEnd checks how the driving view comes back, and Count follows the numbers,
// cameras and drop sounds. These three build on IntroRun, whose ui shows whether the camera,
// buttons and car have been handed over. The shake test needs no level and runs on a bare camera
// object. In the timed tests the checks follow one another on one running clock, so their order
// matters.
struct CameraIntro : IntroRun {
  ObjRef cams;
  game::trackcamani* intro = nullptr;

  // The intro goes onto the level's existing "ani cams" object with its cameras as children. Cam3
  // alone starts active, since it is the first view.
  void begin(int mode = 0) {
    start_level(mode);
    engine::World::BuildScope scope(w.world());
    auto& o = *w->find("GamePlay/ani cams");
    cams = o.ref();
    intro = &o.add_component<game::trackcamani>();
    intro->cam3 = obj("cam3", true, &o).ref();
    intro->cam2 = obj("cam2", false, &o).ref();
    intro->cam1 = obj("cam1", false, &o).ref();
  }
  // Joins the names of the active cameras, so two left on together give "cam3cam2" and fail a
  // comparison with a single name.
  std::string showing() const {
    std::string s;
    for (auto* c : {&intro->cam3, &intro->cam2, &intro->cam1})
      if ((*c)->active_self()) s += (*c)->name();
    return s;
  }
};

TEST_F(CameraIntro, Cam3ThenCam2ThenCam1ThenTheEnd) {
  begin();
  struct Step {
    double at;
    const char* cams;
    bool running;
  };
  // The samples sit just before and just after the changes at 2, 4 and 6 s. The last one expects
  // no camera and the intro's object switched off.
  const Step steps[] = {{0.25, "cam3", true}, {1.9, "cam3", true}, {2.1, "cam2", true},
                        {3.9, "cam2", true},  {4.1, "cam1", true}, {5.9, "cam1", true},
                        {6.1, "", false}};
  double now = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.at);
    // Runs just the time since the previous sample: from 1.9 to 2.1 that is 0.2 s.
    w.run_for(s.at - now);
    now = s.at;
    EXPECT_EQ(showing(), s.cams);
    EXPECT_EQ(cams->active_self(), s.running);
    EXPECT_EQ(shown(ui->Startraceview), s.running && s.at > 0.5);
  }
  EXPECT_EQ(game::trackcamani::inst.get(), intro);
  EXPECT_EQ(intro->i, 3);
  EXPECT_TRUE(w.logged("off rcc cam"));
  EXPECT_FALSE(shown(ui->rcc_cam)) << "the natural end leaves the driving view to the count's end";
  EXPECT_FALSE(shown(ui->rcc_btns));
  EXPECT_TRUE(held());
  // Four seconds would hold two more steps at the same two-second pace, so i staying at 3 shows
  // that the steps have ended.
  w.run_for(4);
  EXPECT_EQ(intro->i, 3) << "the repetition stopped";
}

// Mode 0 shows the stunts caption and mode 1 the deadly one; mode 2 shows neither.
TEST_F(CameraIntro, CaptionByMode) {
  for (int mode : {0, 1, 2}) {
    SCOPED_TRACE(mode);
    begin(mode);
    w.run_for(0.6);
    EXPECT_EQ(ui->Stuntstxt_startview->active_self(), mode == 0);
    EXPECT_EQ(ui->Deadlytxt_startview->active_self(), mode == 1);
  }
}

// The skip comes at 2.5 s, while cam2 is showing. Unlike the natural end, it shows the driving
// view and releases the car itself.
TEST_F(CameraIntro, SkipEndsItAtOnceAndHandsOverTheCar) {
  begin();
  w.run_for(2.5);
  ui->skipsanicall();
  EXPECT_FALSE(cams->active_self());
  EXPECT_FALSE(shown(ui->Startraceview));
  EXPECT_TRUE(shown(ui->rcc_cam));
  EXPECT_TRUE(shown(ui->rcc_btns));
  EXPECT_FALSE(held());
  // This runs to 7.5 s, beyond the natural end at 6 s, which must not hide the driving view again.
  w.run_for(5);
  EXPECT_EQ(intro->i, 3) << "the steps run on behind the hidden intro";
  EXPECT_FALSE(cams->active_self());
  EXPECT_TRUE(shown(ui->rcc_cam)) << "and change nothing the player sees";
}

struct CountEnd : IntroRun {
  game::countaniend& add_count_end() {
    engine::World::BuildScope scope(w.world());
    return obj("countaniend").add_component<game::countaniend>();
  }
};

TEST_F(CountEnd, WithSkipboolItRestoresCameraButtonsAndCarAtOnce) {
  start_level(0, 0, true);
  w.frames(1);
  // Camera, buttons and canvas are switched off by hand first, so finding them on again proves
  // that the new component restored them.
  ui->rcc_cam->set_active(false);
  ui->rcc_btns->set_active(false);
  ui->rcc_canvas->set_active(false);
  auto& end = add_count_end();
  w.frames(1);
  EXPECT_TRUE(shown(ui->rcc_cam));
  EXPECT_TRUE(shown(ui->rcc_btns));
  EXPECT_TRUE(shown(ui->rcc_canvas));
  EXPECT_FALSE(held());
  EXPECT_FALSE(end.game_object().active_self());
  for (auto& l : ui->carlights) EXPECT_FALSE(l->active_self());
}

// Three seconds pass with the camera hidden and the car held: time alone does not end this state,
// the call to off() does. The canvas reference was not set here, so the component has found the
// level's own.
TEST_F(CountEnd, WithoutSkipboolItHidesTheCameraUntilOff) {
  start_level(0, 0, false);
  w.frames(1);
  auto& end = add_count_end();
  w.run_for(3);
  EXPECT_FALSE(shown(ui->rcc_cam));
  EXPECT_TRUE(held());
  EXPECT_EQ(end.rcccanvas.get(), ui->rcc_canvas.get());
  end.off();
  EXPECT_TRUE(shown(ui->rcc_cam));
  EXPECT_FALSE(held());
  EXPECT_FALSE(ui->carlights[0]->active_self());
}

struct Count : IntroRun {
  game::countdown* c = nullptr;
  engine::AudioSource* drop = nullptr;
  void SetUp() override {
    start_level();
    w.frames(1);
    engine::World::BuildScope scope(w.world());
    auto& o = obj("countdown");
    drop = &o.add_component<engine::AudioSource>();
    c = &o.add_component<game::countdown>();
    c->dropsound = engine::Ref<engine::AudioSource>(*drop);
    c->rcccam = ui->rcc_cam;
    c->rcccanvas = ui->rcc_canvas;
    // The slots and the names run in the same order, and the puffs reuse the first four names,
    // giving "puffthree" to "puffgo". These objects start hidden, so what is active later was
    // shown by the countdown.
    ObjRef* slots[] = {&c->three, &c->two, &c->one, &c->go, &c->threecam, &c->twocam, &c->onecam, &c->gocam};
    const char* names[] = {"three", "two", "one", "go", "threecam", "twocam", "onecam", "gocam"};
    for (int i = 0; i < 8; ++i) *slots[i] = obj(names[i], false, &o).ref();
    ObjRef* puffs[] = {&c->thredropefect, &c->twodropefect, &c->onedropefect, &c->godropefect};
    for (int i = 0; i < 4; ++i) *puffs[i] = obj(std::string("puff") + names[i], false, &o).ref();
  }
  // Lists the active objects in the order given, separated by spaces, so one comparison catches a
  // missing object as well as an extra one.
  std::string on(std::initializer_list<ObjRef*> list) const {
    std::string s;
    for (auto* r : list)
      if ((*r)->active_self()) s += (s.empty() ? "" : " ") + (*r)->name();
    return s;
  }
  std::string numbers() const { return on({&c->three, &c->two, &c->one, &c->go}); }
  std::string cameras() const { return on({&c->threecam, &c->twocam, &c->onecam, &c->gocam}); }
  std::string puffs() const { return on({&c->thredropefect, &c->twodropefect, &c->onedropefect, &c->godropefect}); }
};

TEST_F(Count, NumbersCamerasAndDropsOnTheirBeats) {
  struct Beat {
    double at;
    const char* numbers;
    const char* cameras;
    const char* puffs;
    int drops;
  };
  // A new number comes every two seconds and stays on, while the camera changes with it and the
  // old one goes off. The puff and its drop sound follow a second later: "two" is there at 3.6 s,
  // its puff at 4.6 s.
  const Beat beats[] = {
      {0.1, "", "threecam", "", 0},
      {1.6, "three", "threecam", "", 0},
      {2.6, "three", "threecam", "puffthree", 1},
      {3.6, "three two", "twocam", "puffthree", 1},
      {4.6, "three two", "twocam", "puffthree pufftwo", 2},
      {5.6, "three two one", "onecam", "puffthree pufftwo", 2},
      {6.6, "three two one", "onecam", "puffthree pufftwo puffone", 3},
      {7.6, "three two one go", "gocam", "puffthree pufftwo puffone", 3},
      {8.6, "three two one go", "gocam", "puffthree pufftwo puffone puffgo", 4},
  };
  int plays = 0;
  double now = 0;
  for (const Beat& b : beats) {
    SCOPED_TRACE(b.at);
    const double until = b.at;
    // The margin absorbs the rounding of repeated additions of 0.05. Without it a sum a hair below
    // the target would run one step too many.
    while (now < until - 1e-9) {
      w.frames(1, 0.05);
      now += 0.05;
      // Stopping the sound as soon as it is counted keeps a long drop from being counted again in
      // the next step, and lets the next play be noticed.
      if (drop->is_playing()) {
        ++plays;
        drop->stop();
      }
    }
    EXPECT_EQ(numbers(), b.numbers);
    EXPECT_EQ(cameras(), b.cameras);
    EXPECT_EQ(puffs(), b.puffs);
    EXPECT_EQ(plays, b.drops);
    EXPECT_FALSE(shown(ui->rcc_cam));
    EXPECT_FALSE(shown(ui->rcc_canvas));
  }
  // Whoever shows the driving view during the count, the next beat takes it away again.
  ui->rcc_cam->set_active(true);
  // The two runs bracket the end of the count between 9.4 and 9.6 s, when the driving view returns
  // and the countdown switches off its own object.
  w.run_for(0.8);  // 9.4 s
  EXPECT_TRUE(c->game_object().active_self());
  w.run_for(0.2);  // 9.6 s
  EXPECT_TRUE(shown(ui->rcc_cam));
  EXPECT_TRUE(shown(ui->rcc_canvas));
  EXPECT_FALSE(c->game_object().active_self());
}

TEST(CarIntroShake, OneSecondAtDecreaseFactorOneEndsAfterOneSecondAtTheRestingPlace) {
  game::register_types();
  testing_support::TestWorld w;
  auto& cam = w->create_object("cam");
  cam.transform().set_local_position({1, 2, 3});
  auto& shake = cam.add_component<game::shakeeffect>();
  // This frame comes before the shake is set, so the resting place is recorded while the camera is
  // still at it.
  w.frames(1, 0.25);
  EXPECT_TRUE(engine::near(shake.originalPos, {1, 2, 3}));
  shake.shakeDuration = 1;
  float farthest = 0;
  // Four frames of 0.25 s take the duration from 1 through 0.75, 0.5 and 0.25 to 0. In each the
  // camera may stray from rest by no more than shakeAmount.
  for (int f = 0; f < 4; ++f) {
    w.frames(1, 0.25);
    farthest = std::max(farthest, engine::distance(cam.transform().local_position(), {1, 2, 3}));
    EXPECT_LE(engine::distance(cam.transform().local_position(), {1, 2, 3}), shake.shakeAmount + 1e-5f);
  }
  // Guards against a shake that does nothing, which would pass the distance limit as well.
  EXPECT_GT(farthest, 0.f);
  EXPECT_FLOAT_EQ(shake.shakeDuration, 0);
  // The frame after the duration has run out puts the camera back. The position is compared
  // exactly, so a small leftover offset would fail.
  w.frames(1, 0.25);
  EXPECT_EQ(cam.transform().local_position().x, 1.f);
  EXPECT_EQ(cam.transform().local_position().y, 2.f);
  EXPECT_EQ(cam.transform().local_position().z, 3.f);
  EXPECT_EQ(shake.camTransform.get(), &cam) << "the shaken camera defaults to its own object";
}

}  // namespace
