#pragma once
// What the window draws this frame, read from the World without any GL: the camera,
// the meshes with their world placement and the UI widgets in scene order.
//
// Pointers in a DrawList (mesh data, source widgets) belong to the world and are only
// good until its next frame: build the list, draw it, then let the world run on.
#include <optional>
#include <string>
#include <vector>

#include "app/view/advert_layout.h"
#include "app/view/environment.h"
#include "app/view/hud_gauges.h"
#include "app/view/mat4.h"
#include "app/view/pictures.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/widget.h"

namespace app::view {

// The reference canvas every layout rectangle is given in.
inline constexpr float kCanvasWidth = 1920;
inline constexpr float kCanvasHeight = 1080;

struct CameraView {
  // The scene's own start-up camera placement, for scenes that have none.
  engine::Vec3 position{0, 1, -10};
  engine::Quat rotation{};
  float field_of_view = 60;
  float near_clip = 0.3f;
  float far_clip = 1000;
  bool orthographic = false;
  float orthographic_size = 5;
  bool from_scene = false;  // false: the scene has no camera to draw through

  Mat4 view() const { return view_matrix(position, rotation); }
  Mat4 projection(float aspect) const;
};

struct MeshItem {
  engine::Primitive shape = engine::Primitive::Box;
  // Unit shape (or the mesh's own vertices) to world: placement, offset and size.
  Mat4 model;
  engine::Color color;
  const std::string* material = nullptr;
  // Primitive::Mesh only.
  const std::vector<engine::Vec3>* vertices = nullptr;
  const std::vector<int>* triangles = nullptr;
  // A checkpoint's or the finish's mark: the object it marks, and the height of that
  // object's trigger box (the mark's gate stands that high).
  const engine::GameObject* marks = nullptr;
  float marked_height = 0;
  const engine::GameObject* owner = nullptr;  // the object it is drawn for
  bool casts_shadow = false;  // into the shadow map (the car, the props near it)
};

enum class WidgetKind { Image, Text, Field, Button, Slider };

struct UiItem {
  WidgetKind kind = WidgetKind::Image;
  const engine::Widget* source = nullptr;
  engine::LayoutRect rect;
  engine::Color color;     // Image: its picture's colour after the game's own colour of it
  std::string sprite;      // Image
  Picture picture;         // Image: how its sprite is drawn
  float fill = 1;          // Image: fill amount; Slider: where the value sits, 0..1
  std::string text;        // Text and Field
  bool placeholder = false;  // Field: it shows only the game's stand-in name
  float font_size = 0;     // Text, in canvas pixels
  bool pressable = false;  // Button and Slider: the player can use it
  bool held = false;       // a driving button that is pressed now (by mouse, key or bot)
  bool has_picture = false;  // Button: its object shows a picture of its own under it
  bool chosen = false;       // Image: the choice it stands for is the stored one
};

// A soft shadow on the surface under a body.
struct Shadow {
  engine::Vec3 point, normal{0, 1, 0};
  float radius = 1.5f;
  float darkness = 0.5f;
  bool mapped = false;  // its body casts into the shadow map: the disc is for when there is none
};

// The sun's shadow map covers this far round the car (metres from its middle to an edge).
inline constexpr float kShadowMapHalf = 8;
// Towards the sun, in the world (not of unit length).
inline constexpr engine::Vec3 kTowardsSun{0.35f, 1.0f, -0.55f};

// A checkpoint or the finish as a gate over the road: two posts from the ground up to a
// beam between their tops, painted in bands (the finish in black and white squares).
struct Gate {
  engine::Vec3 left_top, right_top;
  float height = 3;       // from the ground to the tops
  engine::Color paint, stripe;
  bool checkered = false;  // the finish's beam
};

struct DrawList {
  CameraView camera;
  Environment environment;
  // The ground far below the tracks (none in scenes without a road).
  std::optional<float> ground_y;
  std::vector<Shadow> shadows;  // filled by add_shadows
  // Where the shadow map is centred (the car being driven); none: no shadow map.
  std::optional<engine::Vec3> shadow_focus;
  std::vector<MeshItem> meshes;
  std::vector<Gate> gates;
  std::vector<UiItem> ui;  // back to front
  std::optional<Gauges> gauges;  // a car level's speedometer and nitro light
  // The text field the keyboard types into (set by the window), and whether its last
  // key was refused because the field is full.
  const engine::Widget* focused_field = nullptr;
  bool field_full = false;
  // Over the game's own UI, as a phone's ads SDK draws its views over the app. The
  // simulated SDK does not tell yet what it has on screen, so this stays empty.
  std::vector<AdvertItem> adverts;
};

DrawList build_draw_list(const engine::World& world);

// The shadows of the car being driven and of the loose props near the camera on what
// lies under them (a ray down through the physics world, so it needs the world itself),
// and which meshes cast into the shadow map round the car.
void add_shadows(engine::World& world, DrawList& list);

// The gates of the checkpoints and the finish, from their marks among `list.meshes`.
std::vector<Gate> gates_of(const std::vector<MeshItem>& meshes);

// How far below the lowest road the ground lies.
inline constexpr float kGroundBelowRoad = 40;

// Active, enabled widgets of the loaded scenes, back to front: depth first in scene
// order, so children draw over their parents and later objects over earlier ones.
std::vector<engine::Widget*> widgets_back_to_front(const engine::World& world);

// A control that carries its own words (a child text) shows them, not its picture's.
bool has_own_caption(const engine::GameObject& o);

// A steady colour of a picture's own, for the pictures the window has no look for, so
// panels and icons stay apart on screen.
engine::Color sprite_tint(const std::string& sprite);

}  // namespace app::view
