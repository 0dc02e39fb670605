/*
 * Small worlds are filled by hand, turned into a draw list, and the list is compared with what the
 * player should see: camera, widgets, meshes, sky, ground, labels and gates. The list is a picture
 * of one moment, so a test that changes a camera, a preference or an object builds it again before
 * looking. Its entries point back at the widgets and mesh data of the world, which lets the tests
 * check identity as well as values. Two tests build no world and check the arithmetic alone: the
 * camera's projection and the placing of banners.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/view/draw_list.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "support/test_world.h"

using app::view::build_draw_list;
using app::view::DrawList;
using engine::Vec3;
using testing_support::TestWorld;

namespace {

// Reduces the list to its widget pointers in drawing order, so one comparison proves which widgets
// are drawn, that nothing else is, and in what order.
std::vector<const engine::Widget*> sources(const DrawList& d) {
  std::vector<const engine::Widget*> out;
  for (auto& u : d.ui) out.push_back(u.source);
  return out;
}

// The camera with the greater depth wins: 5 beats 1, although the other was created first. With no
// usable camera the list still carries a view, marked by from_scene being false.
TEST(ViewDrawList, DrawsThroughTheDeepestActiveEnabledCameraElseADefaultView) {
  TestWorld w;
  EXPECT_FALSE(build_draw_list(w.world()).camera.from_scene);

  auto& near_obj = w->create_object("Near");
  near_obj.transform().set_position({1, 2, 3});
  auto& near_cam = near_obj.add_component<engine::Camera>();
  near_cam.depth = 1;
  auto& far_obj = w->create_object("Far");
  far_obj.transform().set_position({9, 9, 9});
  auto& far_cam = far_obj.add_component<engine::Camera>();
  far_cam.depth = 5;
  far_cam.field_of_view = 40;

  DrawList d = build_draw_list(w.world());
  EXPECT_TRUE(d.camera.from_scene);
  EXPECT_TRUE(near(d.camera.position, Vec3{9, 9, 9}));
  EXPECT_FLOAT_EQ(d.camera.field_of_view, 40);

  // The two ways to lose a camera are tried one at a time: first the component is disabled, then
  // it is enabled again and its object made inactive. Each alone must hand the view to the camera
  // of depth 1. Without switching it back on in between, the second check would pass for the first
  // reason.
  far_cam.set_enabled(false);
  EXPECT_TRUE(near(build_draw_list(w.world()).camera.position, Vec3{1, 2, 3}));
  far_cam.set_enabled(true);
  far_obj.set_active(false);
  EXPECT_TRUE(near(build_draw_list(w.world()).camera.position, Vec3{1, 2, 3}));
  near_obj.set_active(false);
  EXPECT_FALSE(build_draw_list(w.world()).camera.from_scene);
}

// The expected order is the background, its child's label, then the slider of the next root
// object. A later entry is painted over an earlier one, so a parent has to come before its
// children or it would cover them.
TEST(ViewDrawList, OnlyActiveEnabledThingsInSceneOrderChildrenOverParents) {
  TestWorld w;
  auto& panel = w->create_object("Panel");
  auto& background = panel.add_component<engine::Image>();
  auto& hidden = w->create_object("Hidden", &panel);
  hidden.add_component<engine::Button>();
  hidden.set_active(false);
  // This object is active itself and is left out only because its parent is not; a check of the
  // object's own flag would wrongly draw its text.
  auto& under_hidden = w->create_object("UnderHidden", &hidden);
  under_hidden.add_component<engine::Text>();
  auto& label_obj = w->create_object("Label", &panel);
  auto& label = label_obj.add_component<engine::Text>();
  // The second text sits on the same object as the visible label, so only the component's own
  // switch can tell them apart.
  auto& off_text = label_obj.add_component<engine::Text>();
  off_text.set_enabled(false);
  auto& later = w->create_object("Later");
  auto& bar = later.add_component<engine::Slider>();

  auto& off_mesh_obj = w->create_object("OffMesh");
  off_mesh_obj.add_component<engine::MeshRenderer>().set_enabled(false);
  auto& mesh_obj = w->create_object("Mesh");
  auto& mesh = mesh_obj.add_component<engine::MeshRenderer>();
  mesh.color = {1, 0, 0, 1};
  auto& gone_obj = w->create_object("Gone");
  gone_obj.add_component<engine::MeshRenderer>();
  gone_obj.add_component<engine::Image>();
  // A frame runs between the destroy and the build, so the check is about an object already gone,
  // not one destroyed within the same frame.
  w->destroy(gone_obj);
  w.frames(1);

  DrawList d = build_draw_list(w.world());
  EXPECT_EQ(sources(d), (std::vector<const engine::Widget*>{&background, &label, &bar}));
  ASSERT_EQ(d.meshes.size(), 1u);
  EXPECT_FLOAT_EQ(d.meshes[0].color.r, 1);
  EXPECT_FLOAT_EQ(d.meshes[0].color.g, 0);
}

// All six widgets sit on one object, so the indices below are the order in which the components
// were added: image, text, two buttons, two sliders. Inserting a widget in the middle shifts every
// index after it.
TEST(ViewDrawList, CarriesWhatEachWidgetShows) {
  TestWorld w;
  auto& o = w->create_object("Ui");
  auto& img = o.add_component<engine::Image>();
  img.set_fill_amount(0.4f);
  img.set_rect({10, 20, 300, 40});
  auto& txt = o.add_component<engine::Text>();
  txt.set_text("57%");
  txt.font_size = 40;
  auto& off = o.add_component<engine::Button>();
  off.set_interactable(false);
  o.add_component<engine::Button>();
  auto& slider = o.add_component<engine::Slider>();
  slider.min_value = 10;
  slider.max_value = 20;
  slider.set_value_without_notify(12.5f);
  auto& flat = o.add_component<engine::Slider>();
  flat.min_value = flat.max_value = 3;  // no range: the bar shows empty, never NaN

  DrawList d = build_draw_list(w.world());
  ASSERT_EQ(d.ui.size(), 6u);
  EXPECT_EQ(d.ui[0].kind, app::view::WidgetKind::Image);
  EXPECT_FLOAT_EQ(d.ui[0].fill, 0.4f);
  EXPECT_FLOAT_EQ(d.ui[0].rect.width, 300);
  EXPECT_EQ(d.ui[1].text, "57%");
  EXPECT_FLOAT_EQ(d.ui[1].font_size, 40);
  EXPECT_FALSE(d.ui[2].pressable);
  EXPECT_TRUE(d.ui[3].pressable);
  // A slider's fill is its share of the range, not its raw value: (12.5 - 10) / (20 - 10) = 0.25.
  EXPECT_FLOAT_EQ(d.ui[4].fill, 0.25f);
  EXPECT_FLOAT_EQ(d.ui[5].fill, 0);
}

// The model matrix must do in one step what size, offset and the object's transform do in turn.
// The parent is moved, turned and scaled and the wheel turned again, so a step left out or taken
// in the wrong order moves the corners.
TEST(ViewDrawList, MeshPlacementMatchesTheObjectsTransform) {
  TestWorld w;
  auto& parent = w->create_object("Car");
  parent.transform().set_position({5, 0, 2});
  parent.transform().set_euler_angles({0, 90, 0});
  parent.transform().set_local_scale({2, 2, 2});
  auto& wheel = w->create_object("Wheel", &parent);
  wheel.transform().set_local_position({1, 0, 0});
  wheel.transform().set_local_euler_angles({30, 0, 10});
  auto& r = wheel.add_component<engine::MeshRenderer>();
  r.shape = engine::Primitive::Cylinder;
  r.size = {0.5f, 0.2f, 0.5f};
  r.offset = {0, 0.1f, 0};
  auto& track = w->create_object("Track", &parent).add_component<engine::MeshRenderer>();
  track.shape = engine::Primitive::Mesh;
  track.size = {7, 7, 7};  // means nothing to a mesh, whose vertices carry their own size
  track.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
  track.triangles = {0, 1, 2};

  DrawList d = build_draw_list(w.world());
  ASSERT_EQ(d.meshes.size(), 2u);
  for (Vec3 corner : {Vec3{0.5f, 0.5f, 0.5f}, Vec3{-0.5f, 0.5f, -0.5f}, Vec3{0.5f, -0.5f, 0}}) {
    // Shapes span -0.5 to 0.5 before sizing. The first corner becomes (0.25, 0.1, 0.25) by the
    // size, then (0.25, 0.2, 0.25) by the offset, and only then goes through the wheel's and the
    // car's transforms. Offsetting before scaling would shrink the offset too.
    Vec3 expected = wheel.transform().transform_point(r.offset + engine::scale(r.size, corner));
    EXPECT_TRUE(near(d.meshes[0].model.transform_point(corner), expected, 1e-4f));
  }
  // The list refers to the renderer's own vertices instead of holding a copy, so this pointer is
  // good only while the renderer lives.
  EXPECT_EQ(d.meshes[1].vertices, &track.vertices);
  Vec3 v{1, 0, 0};
  // Had the size of 7 been applied, the point at x = 1 would land where x = 7 belongs.
  EXPECT_TRUE(near(d.meshes[1].model.transform_point(v), track.transform().transform_point(v), 1e-4f));
}

// Fixes the handedness of the picture: unturned, the camera looks along +z with +x on the right. A
// turn of 90 about y makes +x ahead and -z right, as the second case says. A mirrored view matrix
// would still centre the point ahead but fail the check to the right.
TEST(ViewDrawList, CameraProjectionKeepsForwardRightAndUpOnScreen) {
  struct Case {
    Vec3 camera_euler;
    Vec3 ahead, right, up;
  };
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
      {{0, 90, 0}, {1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
      {{30, 0, 0}, engine::Quat::euler(30, 0, 0) * Vec3{0, 0, 1}, {1, 0, 0}, engine::Quat::euler(30, 0, 0) * Vec3{0, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "camera euler y " << c.camera_euler.y << " x " << c.camera_euler.x);
    app::view::CameraView cam;
    cam.position = {3, 1, -4};
    cam.rotation = engine::Quat::euler(c.camera_euler);
    for (bool ortho : {false, true}) {
      cam.orthographic = ortho;
      // The view is applied first and the projection second, since the matrix on the right acts on
      // the point first.
      const app::view::Mat4 vp = cam.projection(16.f / 9.f) * cam.view();
      const Vec3 centre = cam.position + c.ahead * 10;
      // A point straight ahead lands in the middle, with its depth strictly between -1 and 1, the
      // range that is kept. One unit to the right or up must then give a positive x or y, in
      // perspective and orthographic alike.
      Vec3 p = vp.transform_point(centre);
      EXPECT_NEAR(p.x, 0, 1e-4f);
      EXPECT_NEAR(p.y, 0, 1e-4f);
      EXPECT_GT(p.z, -1);
      EXPECT_LT(p.z, 1);
      EXPECT_GT(vp.transform_point(centre + c.right).x, 0.01f);
      EXPECT_GT(vp.transform_point(centre + c.up).y, 0.01f);
    }
    cam.orthographic = false;
    // Behind the camera lies outside the clip range.
    const app::view::Mat4 vp = cam.projection(16.f / 9.f) * cam.view();
    // The absolute value accepts a depth beyond either end of the range, as being outside is all
    // that counts.
    EXPECT_GT(std::fabs(vp.transform_point(cam.position - c.ahead * 10).z), 1);
  }
}

}  // namespace

namespace {

// Places are measured from the canvas's top left corner with y growing downwards, so Top has y = 0
// and Bottom has 1080 - h. A centred banner leaves half of the remaining width on each side.
TEST(ViewDrawList, BannersSitAtTheirSidesOfTheCanvas) {
  using P = platform::AdPosition;
  const platform::AdSize standard{320, 50};
  const float w = 320 * app::view::kCanvasUnitsPerPoint, h = 50 * app::view::kCanvasUnitsPerPoint;
  struct Case {
    P position;
    float x, y;
  };
  const Case cases[] = {
      {P::Top, (1920 - w) / 2, 0},         {P::Bottom, (1920 - w) / 2, 1080 - h},
      {P::TopLeft, 0, 0},                  {P::TopRight, 1920 - w, 0},
      {P::BottomLeft, 0, 1080 - h},        {P::BottomRight, 1920 - w, 1080 - h},
      {P::Center, (1920 - w) / 2, (1080 - h) / 2},
  };
  for (const Case& c : cases) {
    engine::LayoutRect r = app::view::banner_rect(standard, c.position);
    EXPECT_NEAR(r.x, c.x, 0.01f) << static_cast<int>(c.position);
    EXPECT_NEAR(r.y, c.y, 0.01f) << static_cast<int>(c.position);
    EXPECT_NEAR(r.width, w, 0.01f);
    EXPECT_NEAR(r.height, h, 0.01f);
  }
  // The full-width banner spans the canvas; nothing is ever larger than it.
  EXPECT_NEAR(app::view::banner_rect(platform::AdSize::anchored_adaptive_full_width(true), P::Bottom).width, 1920,
              0.01f);
  // The size is cut to the canvas before the banner is centred: (1920 - 1920) / 2 gives x = 0,
  // where centring the full size would push the corner off the canvas.
  engine::LayoutRect huge = app::view::banner_rect({5000, 5000}, P::Center);
  EXPECT_FLOAT_EQ(huge.width, 1920);
  EXPECT_FLOAT_EQ(huge.height, 1080);
  EXPECT_FLOAT_EQ(huge.x, 0);
}

}  // namespace

namespace {

// The air of a scene: the menu's sky dome or the level panel's stored choice, and the
// ground far below the lowest road.
TEST(ViewDrawList, SkyFromTheChoiceAndGroundBelowTheLowestRoad) {
  TestWorld w;
  EXPECT_EQ(build_draw_list(w.world()).environment.name, "classic");
  EXPECT_FALSE(build_draw_list(w.world()).ground_y.has_value()) << "no road, no ground";
  // Pairs of stored value and resulting sky. The last one is a value nobody knows, which falls
  // back to the same sky as no choice at all.
  const std::pair<const char*, const char*> choices[] = {
      {"cla", "classic"}, {"day", "day"}, {"clu", "cloudy"}, {"rai", "rain"},
      {"nig", "night"},   {"fre", "free"}, {"sky_sunset", "sunset"}, {"odd", "classic"}};
  for (const auto& [stored, name] : choices) {
    w.prefs().set_string("SkyBox", stored);
    EXPECT_EQ(build_draw_list(w.world()).environment.name, name) << stored;
  }
  // The higher road is made first, so taking the first road found, or the highest, would give 5
  // and fail; the lowest, -2, sets the ground.
  for (float y : {5.f, -2.f}) {
    auto& road = w->create_object("Road");
    road.transform().set_position({0, y, 0});
    auto& r = road.add_component<engine::MeshRenderer>();
    r.material = "road";
  }
  ASSERT_TRUE(build_draw_list(w.world()).ground_y.has_value());
  EXPECT_FLOAT_EQ(*build_draw_list(w.world()).ground_y, -2 - app::view::kGroundBelowRoad);
}

// A 3D text (a car's plate) shows as a label where it sits in the picture, smaller
// farther off; behind the camera or off the picture it is not drawn.
TEST(ViewDrawList, WorldTextIsALabelWhereItSitsInThePicture) {
  TestWorld w;
  w->create_object("Camera").add_component<engine::Camera>();
  struct Case {
    Vec3 at;
    bool drawn;
  };
  // Zero means no label measured yet. The case at distance 5 has to stay before the one at 10,
  // because the first drawn size is the one the next is halved from.
  float near_size = 0;
  for (Case c : {Case{{0, 0, 5}, true}, Case{{0, 0, 10}, true}, Case{{0, 0, -5}, false}, Case{{50, 0, 5}, false}}) {
    auto& o = w->create_object("Plate");
    o.transform().set_position(c.at);
    o.add_component<engine::TextMesh>().set_text("Rosa");
    DrawList d = build_draw_list(w.world());
    ASSERT_EQ(d.ui.size(), c.drawn ? 1u : 0u) << c.at.x << " " << c.at.z;
    if (c.drawn) {
      const app::view::UiItem& u = d.ui.front();
      EXPECT_EQ(u.text, "Rosa");
      EXPECT_NEAR(u.rect.x + u.rect.width / 2, app::view::kCanvasWidth / 2, 0.5f);
      EXPECT_NEAR(u.rect.y + u.rect.height / 2, app::view::kCanvasHeight / 2, 0.5f);
      if (near_size == 0) near_size = u.font_size;
      else EXPECT_NEAR(u.font_size, near_size / 2, 0.01f) << "twice as far, half as tall";
    }
    // The plate is removed and a frame run before the next case, otherwise its label would still
    // be counted there.
    w->destroy(o);
    w.frames(1);
  }
  // A camera with no height to its view (scene data gone wrong) draws no label.
  auto* cam = w->find_object_of_type<engine::Camera>();
  // A plate at this same spot was drawn in the first case, so the camera's zero height is what
  // takes the label away. Scaling to that height would mean dividing by zero.
  cam->orthographic = true;
  cam->orthographic_size = 0;
  auto& plate = w->create_object("Plate");
  plate.transform().set_position({0, 0, 5});
  plate.add_component<engine::TextMesh>().set_text("Rosa");
  EXPECT_TRUE(build_draw_list(w.world()).ui.empty());
}

// A control that makes a stored choice (a control scheme, an avatar) shows whether it is
// the one stored; a picture that only shows the choice stays plain.
TEST(ViewDrawList, TheStoredChoiceShowsOnItsControl) {
  TestWorld w;
  auto& tilt = w->create_object("TiltBtn");
  tilt.add_component<engine::Image>().set_sprite("controls_tilt");
  tilt.add_component<engine::Button>();
  w->create_object("Big").add_component<engine::Image>().set_sprite("avatar_4");
  auto& avatar = w->create_object("Choice4");
  avatar.add_component<engine::Image>().set_sprite("avatar_4");
  avatar.add_component<engine::Button>();
  // Looks only at the image entry, since a control's button makes an entry of its own under the
  // same object name. The list is built anew on each call, so a changed preference shows at once.
  auto chosen = [&](const char* name) {
    for (const auto& u : build_draw_list(w.world()).ui)
      if (u.kind == app::view::WidgetKind::Image && u.source->game_object().name() == name) return u.chosen;
    return false;
  };
  w.prefs().set_int("controlsset", 2);
  w.prefs().set_int("avatar", 4);
  EXPECT_TRUE(chosen("TiltBtn"));
  EXPECT_TRUE(chosen("Choice4"));
  // It has the same sprite as the chosen avatar but no button, and that is the whole difference.
  EXPECT_FALSE(chosen("Big"));
  w.prefs().set_int("controlsset", 0);
  w.prefs().set_int("avatar", 3);
  EXPECT_FALSE(chosen("TiltBtn"));
  EXPECT_FALSE(chosen("Choice4"));
}

// A tyre is a disc on its axle: its size is the width across the car, then the
// diameter, and its round faces sideways (the unit cylinder's caps end up on x).
TEST(ViewDrawList, TyresAreDiscsFacingSideways) {
  TestWorld w;
  auto& r = w->create_object("Wheel").add_component<engine::MeshRenderer>();
  r.shape = engine::Primitive::Cylinder;
  r.material = "tyre";
  r.size = {0.3f, 0.8f, 0.8f};
  const app::view::Mat4 model = build_draw_list(w.world()).meshes.at(0).model;
  // The cap's centre, half a unit up the cylinder, must end half the width from the middle: 0.3 /
  // 2 = 0.15 along x. Either sign will do, as the two caps are alike.
  EXPECT_TRUE(engine::near(model.transform_point({0, 0.5f, 0}), {-0.15f, 0, 0}, 1e-4f) ||
              engine::near(model.transform_point({0, 0.5f, 0}), {0.15f, 0, 0}, 1e-4f));
  // A point on the rim goes to half the diameter, 0.8 / 2 = 0.4, now up or down.
  EXPECT_NEAR(std::fabs(model.transform_point({0.5f, 0, 0}).y), 0.4f, 1e-4f) << "the round, 0.8 across";
}

// The finish's banner and a checkpoint's two flags stand as gates over the road: posts
// from the bottom of the box they mark up to a beam; other meshes make none.
TEST(ViewDrawList, CheckpointsAndTheFinishStandAsGates) {
  TestWorld w;
  // The return type is written out because a lambda would otherwise deduce a plain object and not
  // a reference to the one in the world.
  auto marked = [&](const char* name, Vec3 at, Vec3 size) -> engine::GameObject& {
    auto& o = w->create_object(name);
    o.transform().set_position(at);
    o.add_component<engine::BoxCollider>().size = size;
    return o;
  };
  // Positions here are relative to the marked object: a flag at x = -5 follows its checkpoint to z
  // = 90.
  auto mark = [&](engine::GameObject& parent, const char* name, engine::Primitive shape, Vec3 at, Vec3 size,
                  const char* material) {
    auto& o = w->create_object(name, &parent);
    o.transform().set_local_position(at);
    auto& r = o.add_component<engine::MeshRenderer>();
    r.shape = shape;
    r.size = size;
    r.material = material;
  };
  auto& finish = marked("Finish", {0, 2.5f, 300}, {12, 6, 2});
  mark(finish, "Banner", engine::Primitive::Box, {0, 3, 0}, {12, 0.8f, 0.2f}, "finish");
  auto& cp = marked("Checkpoint", {0, 1.5f, 90}, {10, 4, 1});
  mark(cp, "FlagLeft", engine::Primitive::Cylinder, {-5, 0, 0}, {0.2f, 3, 0.2f}, "checkpoint");
  mark(cp, "FlagRight", engine::Primitive::Cylinder, {5, 0, 0}, {0.2f, 3, 0.2f}, "checkpoint");
  auto& road = w->create_object("Road");
  road.add_component<engine::MeshRenderer>().material = "road";
  road.add_component<engine::BoxCollider>();

  const DrawList d = build_draw_list(w.world());
  // Three marks make two gates, because the two flags share one. The road has a box too, and that
  // alone earns no gate.
  ASSERT_EQ(d.gates.size(), 2u);
  const app::view::Gate& f = d.gates[0];
  EXPECT_TRUE(engine::near(f.left_top, {-6, 5.5f, 300}, 1e-4f));
  EXPECT_TRUE(engine::near(f.right_top, {6, 5.5f, 300}, 1e-4f));
  // The banner hangs at 2.5 + 3 = 5.5 and the box ends at 2.5 - 6 / 2 = -0.5, so the posts are 6
  // long.
  EXPECT_FLOAT_EQ(f.height, 6) << "down to the bottom of the finish box, under the road's top";
  EXPECT_TRUE(f.checkered);
  const app::view::Gate& c = d.gates[1];
  EXPECT_TRUE(engine::near(c.left_top, {-5, 3, 90}, 1e-4f));
  EXPECT_TRUE(engine::near(c.right_top, {5, 3, 90}, 1e-4f));
  // The flags are 3 tall and centred at 1.5, so they reach from 0 to 3: the beam lies at their
  // tops and the posts are as long as the flags.
  EXPECT_FLOAT_EQ(c.height, 3);
  EXPECT_FALSE(c.checkered);
}

}  // namespace
