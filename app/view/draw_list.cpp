#include "app/view/draw_list.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/camera.h"
#include "app/view/text_entry.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/car_levels/GamePlayUI.h"
#include "game/car_levels/trackcamani.h"
#include "game/car_levels/trackcamani2.h"
#include "game/menu/Profile_Chnage.h"
#include "app/bot/driver_bot.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/store/prefs_store.h"
#include "engine/physics/rigidbody.h"
#include "platform/ads/mobile_ads.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/effects/ColorGrading.h"
#include "platform/vehicle/DriveButton.h"

namespace app::view {
namespace {

CameraView camera_view(const engine::World& world) {
  CameraView v;
  const engine::Camera* cam = engine::Camera::main(world);
  if (!cam) return v;
  const engine::Transform& t = cam->transform();
  v.position = t.position();
  v.rotation = t.rotation();
  v.field_of_view = cam->field_of_view;
  v.near_clip = cam->near_clip;
  v.far_clip = cam->far_clip;
  v.orthographic = cam->orthographic;
  v.orthographic_size = cam->orthographic_size;
  v.from_scene = true;
  return v;
}

MeshItem mesh_item(const engine::MeshRenderer& r) {
  const engine::Transform& t = r.transform();
  MeshItem m;
  m.shape = r.shape;
  m.color = r.color;
  m.material = &r.material;
  m.owner = &r.game_object();
  Mat4 placement = model_matrix(t.position(), t.rotation(), t.lossy_scale());
  if (r.shape == engine::Primitive::Mesh) {
    // A mesh's vertices are already in the object's units; only the offset applies.
    m.model = placement * Mat4::translation(r.offset);
    m.vertices = &r.vertices;
    m.triangles = &r.triangles;
  } else {
    m.model = placement * Mat4::translation(r.offset) * Mat4::scaling(r.size);
    // A tyre's size is given as width across the car, then its diameter twice: the
    // round of the cylinder turns to face sideways, so the wheel is a disc on its axle.
    if (r.shape == engine::Primitive::Cylinder && r.material == "tyre")
      m.model = m.model * Mat4::rotation(engine::Quat::axis_angle({0, 0, 1}, 90));
  }
  if (r.material == "checkpoint" || r.material == "finish")
    if (const engine::GameObject* marked = r.game_object().parent())
      if (const auto* box = marked->get_component<engine::BoxCollider>()) {
        m.marks = marked;
        m.marked_height = box->size.y * marked->transform().lossy_scale().y;
      }
  return m;
}

float slider_position(const engine::Slider& s) {
  const float span = s.max_value - s.min_value;
  if (span == 0) return 0;
  return std::clamp((s.value() - s.min_value) / span, 0.f, 1.f);
}

UiItem ui_item(const engine::World& world, const engine::Widget& w) {
  UiItem u;
  u.source = &w;
  u.rect = w.rect();
  if (auto* img = dynamic_cast<const engine::Image*>(&w)) {
    u.kind = WidgetKind::Image;
    u.sprite = img->sprite();
    u.fill = img->fill_amount();
    u.picture = u.sprite.empty() ? Picture{Look::Plain, Icon::None, "", {}} : picture(u.sprite);
    // Its own words replace the picture's face whole: an icon would sit under them.
    // Only a control that makes the choice shows it as made; the pictures that only show
    // the choice (the big avatar, the menu's badge) stay plain.
    if (const Choice c = choice_of(u.sprite); c.key && w.game_object().get_component<engine::Button>())
      u.chosen = const_cast<engine::World&>(world).prefs().get_int(c.key) == c.value;  // a read only
    if (has_own_caption(w.game_object())) {
      u.picture.caption.clear();
      u.picture.icon = Icon::None;
    }
    const engine::Color& tint = u.picture.color;
    u.color = {img->color_r * tint.r, img->color_g * tint.g, img->color_b * tint.b, img->color_a * tint.a};
  } else if (auto* field = dynamic_cast<const engine::InputField*>(&w)) {
    u.kind = WidgetKind::Field;
    u.placeholder = field->text().empty() || is_placeholder(field->text());
    u.text = u.placeholder ? std::string(game::kNoName) : field->text();
    u.font_size = field->font_size;
    u.pressable = field->interactable;
  } else if (auto* txt = dynamic_cast<const engine::Text*>(&w)) {
    u.kind = WidgetKind::Text;
    u.text = txt->text();
    u.font_size = txt->font_size;
  } else if (auto* btn = dynamic_cast<const engine::Button*>(&w)) {
    u.kind = WidgetKind::Button;
    u.pressable = btn->interactable();
    u.has_picture = w.game_object().get_component<engine::Image>() != nullptr;
  } else if (auto* hold = dynamic_cast<const platform::DriveButton*>(&w)) {
    // Drawn as a button; a held one shows as pressed (the renderer's pressed look).
    u.kind = WidgetKind::Button;
    u.pressable = hold->interactable;
    u.held = hold->pressed;
    u.has_picture = w.game_object().get_component<engine::Image>() != nullptr;
  } else if (auto* sl = dynamic_cast<const engine::Slider*>(&w)) {
    u.kind = WidgetKind::Slider;
    u.fill = slider_position(*sl);
    u.pressable = sl->interactable;
  }
  return u;
}

// World-space letters as tall as a plate's (metres); they face the screen.
constexpr float kWorldTextHeight = 0.16f;

// A 3D text (the name on a car's plate) is drawn as a label where it sits in the
// picture, under the game's own UI; one that is behind the camera or off the picture
// is left out.
void add_world_labels(const engine::World& world, const CameraView& cam, std::vector<UiItem>& out) {
  const Mat4 view = cam.view();
  const Mat4 projection = cam.projection(kCanvasWidth / kCanvasHeight);
  world.for_each_active_object([&](engine::GameObject& o) {
    for (engine::TextMesh* t : o.get_components<engine::TextMesh>()) {
      if (!t->is_active_and_enabled() || t->text().empty()) continue;
      const engine::Vec3 in_view = view.transform_point(t->transform().position());
      const float distance = -in_view.z;
      if (distance <= cam.near_clip) continue;
      const engine::Vec3 ndc = projection.transform_point(in_view);
      if (std::fabs(ndc.x) > 1 || std::fabs(ndc.y) > 1) continue;
      const float span = cam.orthographic ? 2 * cam.orthographic_size
                                          : 2 * distance * std::tan(cam.field_of_view * 3.14159265f / 360.f);
      // A camera of nonsense settings (no height to its view) draws no label.
      if (!(span > 1e-4f)) continue;
      UiItem u;
      u.kind = WidgetKind::Text;
      u.text = t->text();
      u.font_size = std::min(kWorldTextHeight / span * kCanvasHeight, kCanvasHeight);
      // Wide enough that the renderer keeps the name on one line; it is drawn centred.
      const float width = u.font_size * 0.7f * static_cast<float>(u.text.size() + 2);
      const float x = (ndc.x + 1) / 2 * kCanvasWidth, y = (1 - ndc.y) / 2 * kCanvasHeight;
      u.rect = {x - width / 2, y - u.font_size / 2, width, u.font_size};
      u.color = {0.1f, 0.1f, 0.12f, 1};
      out.push_back(std::move(u));
    }
    return true;
  });
}

bool is_known_widget(const engine::Widget& w) {
  return dynamic_cast<const engine::Image*>(&w) || dynamic_cast<const engine::Text*>(&w) ||
         dynamic_cast<const engine::Button*>(&w) || dynamic_cast<const engine::Slider*>(&w) ||
         dynamic_cast<const platform::DriveButton*>(&w);
}

// The moment between a level coming up and its intro taking the screen (the intro waits
// half a second before it hides the driving buttons).
template <class Intro>
bool intro_due(const engine::World& world) {
  for (const Intro* i : world.find_objects_of_type<Intro>())
    if (i->is_active_and_enabled() && i->is_invoking("set")) return true;
  return false;
}

UiItem film_bars() {
  UiItem bars;
  bars.rect = {0, 0, kCanvasWidth, kCanvasHeight};
  bars.sprite = "intro_frame";
  bars.picture = picture(bars.sprite);
  bars.color = bars.picture.color;
  return bars;
}

bool path_intro_flying(const engine::World& world) {
  for (const game::trackcamani2* i : world.find_objects_of_type<game::trackcamani2>())
    if (i->is_active_and_enabled()) return true;
  return false;
}

bool within(const engine::GameObject& o, const engine::GameObject& root) {
  for (const engine::GameObject* p = &o; p; p = p->parent())
    if (p == &root) return true;
  return false;
}

// While either intro flies, the read-outs and buttons of the driving panel wait under the
// film bars: the intro shows only its bars, its caption and its skip button.
const engine::GameObject* hud_hidden_by_intro(const engine::World& world, bool path_intro) {
  const game::GamePlayUI* game_ui = game::GamePlayUI::inst.get();
  if (!game_ui) return nullptr;
  bool flying = path_intro;
  for (const game::trackcamani* i : world.find_objects_of_type<game::trackcamani>())
    flying = flying || i->is_active_and_enabled();
  return flying ? game_ui->RcPanel.get() : nullptr;
}

// The level's own intro flight is filmed like the three-camera one: the film bars over
// the picture with the set's caption (the intro switched it on), and the skip button
// over the bars where it shows.
void add_path_intro_frame(const engine::World& world, const std::vector<engine::Widget*>& widgets,
                          std::vector<UiItem>& ui) {
  ui.push_back(film_bars());
  const game::GamePlayUI* game_ui = game::GamePlayUI::inst.get();
  if (!game_ui) return;
  for (const game::GamePlayUI::ObjRef* caption : {&game_ui->Stuntstxt_startview, &game_ui->Deadlytxt_startview})
    if (const engine::GameObject* o = caption->get(); o && o->active_self())
      if (const auto* t = o->get_component<engine::Text>()) ui.push_back(ui_item(world, *t));
  if (const engine::GameObject* skip = game_ui->skip.get())
    for (const engine::Widget* w : widgets)
      if (within(w->game_object(), *skip)) ui.push_back(ui_item(world, *w));
}

}  // namespace

Mat4 CameraView::projection(float aspect) const {
  return orthographic ? view::orthographic(orthographic_size, aspect, near_clip, far_clip)
                      : perspective(field_of_view, aspect, near_clip, far_clip);
}

bool has_own_caption(const engine::GameObject& o) {
  for (const auto& child : o.children())
    if (const auto* t = child->get_component<engine::Text>(); t && !t->text().empty()) return true;
  return false;
}

std::vector<engine::Widget*> widgets_back_to_front(const engine::World& world) {
  std::vector<engine::Widget*> out;
  world.for_each_active_object([&](engine::GameObject& o) {
    for (engine::Widget* w : o.get_components<engine::Widget>())
      if (w->is_active_and_enabled() && is_known_widget(*w)) out.push_back(w);
    return true;
  });
  return out;
}

// The scene seen through a switched-on colour-grading effect: washed out and tinted.
engine::Color graded(engine::Color c, const platform::ColorGrading& g) {
  const float grey = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
  auto one = [&](float v, float tint) { return std::clamp((grey + (v - grey) * g.saturation) * tint * 1.5f, 0.f, 1.f); };
  return {one(c.r, g.tint.r), one(c.g, g.tint.g), one(c.b, g.tint.b), c.a};
}

const platform::ColorGrading* grading_on(const engine::World& world) {
  for (const platform::ColorGrading* g : world.find_objects_of_type<platform::ColorGrading>())
    if (g->enabled()) return g;
  return nullptr;
}

DrawList build_draw_list(const engine::World& world) {
  DrawList list;
  list.camera = camera_view(world);
  list.environment = scene_environment(world);
  world.for_each_active_object([&](engine::GameObject& o) {
    for (engine::MeshRenderer* r : o.get_components<engine::MeshRenderer>())
      if (r->is_active_and_enabled()) list.meshes.push_back(mesh_item(*r));
    return true;
  });
  for (const MeshItem& m : list.meshes)
    if (m.material && (*m.material == "road" || *m.material == "ramp")) {
      const float y = m.model.at(1, 3) - kGroundBelowRoad;
      list.ground_y = list.ground_y ? std::min(*list.ground_y, y) : y;
    }
  if (const platform::ColorGrading* g = grading_on(world))
    for (MeshItem& m : list.meshes) m.color = graded(m.color, *g);
  list.gates = gates_of(list.meshes);
  if (intro_due<game::trackcamani>(world) || intro_due<game::trackcamani2>(world)) {
    // The intro's film bars show from the level's first frame, not the driving buttons
    // that it is about to hide.
    list.ui.push_back(film_bars());
  } else {
    add_world_labels(world, list.camera, list.ui);
    const std::vector<engine::Widget*> widgets = widgets_back_to_front(world);
    const bool path_intro = path_intro_flying(world);
    const engine::GameObject* hidden = hud_hidden_by_intro(world, path_intro);
    for (engine::Widget* w : widgets)
      if (!hidden || !within(w->game_object(), *hidden)) list.ui.push_back(ui_item(world, *w));
    list.gauges = read_gauges(world, list.ui);
    if (path_intro) add_path_intro_frame(world, widgets, list.ui);
  }
  // Adverts sit over the game, as the phone's ads SDK draws them: banners as strips,
  // a full-screen advert as a card over everything.
  if (const auto* sdk = world.service<platform::MobileAds>()) {
    for (const platform::VisibleBanner& b : sdk->visible_banners())
      list.adverts.push_back(banner_strip(b.size, b.position, b.unit_id));
    if (auto shown = sdk->full_screen_advert()) list.adverts.push_back(full_screen_card(shown->unit_id));
  }
  return list;
}

namespace {

// The shadow of one body on the first thing under it that is not the body itself.
void add_shadow(engine::World& world, const engine::GameObject& body, float size, DrawList& list, bool mapped) {
  const engine::Vec3 p = body.transform().position();
  const engine::Rigidbody* own = body.get_component<engine::Rigidbody>();
  for (const engine::RaycastHit& hit : world.physics().raycast_all({p.x, p.y + 1, p.z}, {0, -1, 0}, 60,
                                                                  engine::kAllLayers, engine::QueryTriggers::Ignore)) {
    if (hit.rigidbody == own || hit.game_object == &body) continue;
    // Fainter and wider the higher it flies.
    const float height = std::max(0.f, hit.distance - 1);
    Shadow s;
    s.point = hit.point;
    s.normal = hit.normal;
    s.radius = size + height * 0.05f;
    s.darkness = std::clamp(0.55f - height * 0.02f, 0.12f, 0.55f);
    s.mapped = mapped;
    list.shadows.push_back(s);
    return;
  }
}

// Props further than this from the camera cast no shadow worth the ray.
constexpr float kShadowReach = 80;

}  // namespace

bool part_of(const engine::GameObject* o, const std::vector<const engine::GameObject*>& bodies) {
  for (; o; o = o->parent())
    if (std::find(bodies.begin(), bodies.end(), o) != bodies.end()) return true;
  return false;
}

void add_shadows(engine::World& world, DrawList& list) {
  const platform::VehicleController* car = bot::active_car(world);
  std::vector<const engine::GameObject*> casters;
  if (car && car->game_object().active_in_hierarchy()) {
    list.shadow_focus = car->game_object().transform().position();
    casters.push_back(&car->game_object());
    add_shadow(world, car->game_object(), 1.8f, list, true);
  }
  auto in_map = [&](engine::Vec3 p) {
    if (!list.shadow_focus) return false;
    const engine::Vec3 d = p - *list.shadow_focus;
    return std::max({std::fabs(d.x), std::fabs(d.y), std::fabs(d.z)}) < kShadowMapHalf * 0.8f;
  };
  // The props the car knocks about: barrels, balls, bottles.
  for (const engine::Rigidbody* body : world.find_objects_of_type<engine::Rigidbody>()) {
    const engine::GameObject& o = body->game_object();
    if (body->is_kinematic() || (car && &o == &car->game_object()) || !o.active_in_hierarchy()) continue;
    if (o.get_component<platform::VehicleController>()) continue;  // parked cars are cars, not props
    const engine::Vec3 d = o.transform().position() - list.camera.position;
    if (d.x * d.x + d.y * d.y + d.z * d.z > kShadowReach * kShadowReach) continue;
    const auto* look = o.get_component<engine::MeshRenderer>();
    const float size = look ? std::max(0.3f, std::max(look->size.x, look->size.z) * 0.6f) : 0.6f;
    const bool mapped = in_map(o.transform().position());
    if (mapped) casters.push_back(&o);
    add_shadow(world, o, size, list, mapped);
  }
  for (MeshItem& m : list.meshes) m.casts_shadow = part_of(m.owner, casters);
}

std::vector<Gate> gates_of(const std::vector<MeshItem>& meshes) {
  std::vector<Gate> out;
  constexpr engine::Color kWhite{0.95f, 0.95f, 0.95f, 1};
  for (std::size_t i = 0; i < meshes.size(); ++i) {
    const MeshItem& m = meshes[i];
    if (!m.marks || !m.material) continue;
    const engine::Vec3 centre = m.model.transform_point({0, 0, 0});
    if (m.shape == engine::Primitive::Box) {
      // A beam over the road (the finish's banner, a chained checkpoint's arch) at the
      // top of the box it marks: the posts go down to the box's bottom.
      const engine::Vec3 half = m.model.transform_point({0.5f, 0, 0}) - centre;
      Gate g{centre - half, centre + half, m.marked_height, m.color, kWhite, *m.material == "finish"};
      if (g.checkered) g.paint = {0.85f, 0.1f, 0.1f, 1};
      out.push_back(g);
    } else if (m.shape == engine::Primitive::Cylinder && i + 1 < meshes.size() && meshes[i + 1].marks == m.marks &&
               meshes[i + 1].shape == engine::Primitive::Cylinder) {
      // A checkpoint's two flags become the posts of one gate.
      const engine::Vec3 top_a = m.model.transform_point({0, 0.5f, 0});
      const engine::Vec3 top_b = meshes[i + 1].model.transform_point({0, 0.5f, 0});
      const float height = top_a.y - m.model.transform_point({0, -0.5f, 0}).y;
      out.push_back({top_a, top_b, height, m.color, kWhite, false});
      ++i;
    }
  }
  return out;
}

engine::Color sprite_tint(const std::string& sprite) {
  if (sprite.empty()) return {};
  // FNV-1a: the same name gives the same colour on every run and machine.
  std::uint32_t h = 2166136261u;
  for (unsigned char c : sprite) h = (h ^ c) * 16777619u;
  // Muted, mid-dark colours, so white labels stay readable on any picture.
  auto channel = [&](int shift) { return 0.25f + 0.35f * static_cast<float>((h >> shift) & 0xFF) / 255.f; };
  return {channel(0), channel(8), channel(16), 1};
}

}  // namespace app::view
