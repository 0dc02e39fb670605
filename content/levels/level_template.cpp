#include "content/levels/level_template.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "content/levels/piece_builders.h"
#include "content/levels/piece_kinds.h"
#include "content/scenes/look_parts.h"
#include "engine/anim/animator.h"
#include "engine/math/quat.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/reflect/registry.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/binding.h"
#include "engine/ui/button.h"
#include "game/bicycle_levels/road_layer.h"
#include "game/car_levels/Car_Active.h"
#include "game/car_levels/ExplosionForce.h"
#include "game/car_levels/GCFailScript.h"
#include "game/car_levels/HammerSc.h"
#include "game/car_levels/OnHitSound.h"
#include "game/car_levels/OnLevelStart.h"
#include "game/car_levels/chk_triggers.h"
#include "game/car_levels/coin_magnet.h"
#include "game/car_levels/cpgetter.h"
#include "game/car_levels/magnet.h"
#include "game/car_levels/rotation.h"
#include "game/car_levels/rotation1.h"
#include "game/car_levels/track_tags.h"
#include "game/car_levels/trackcamani2.h"
#include "game/scene_behaviours/DestroyObjectDelay.h"
#include "platform/timeline/TimelinePlayer.h"

namespace content::levels {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Primitive;
using engine::Vec3;
using engine::World;
namespace tags = game::track_tags;

constexpr Color kRoad{0.27f, 0.27f, 0.3f, 1};
constexpr Color kRamp{0.85f, 0.45f, 0.1f, 1};
constexpr Color kLanding{0.2f, 0.55f, 0.85f, 1};
constexpr Color kHurdle{0.9f, 0.15f, 0.1f, 1};
constexpr Color kBarrier{0.95f, 0.95f, 0.95f, 1};
constexpr Color kGold{1, 0.8f, 0.1f, 1};

GameObject& place(World& w, GameObject& parent, const std::string& name, Vec3 at, Vec3 rot) {
  GameObject& o = w.create_object(name, &parent);
  o.transform().set_local_position(at);
  o.transform().set_local_euler_angles(rot);
  return o;
}

using content::scenes::look;

engine::BoxCollider& box(GameObject& o, Vec3 size, bool trigger, Vec3 center = {}) {
  auto& c = o.add_component<engine::BoxCollider>();
  c.size = size;
  c.center = center;
  c.is_trigger = trigger;
  return c;
}

void sphere_trigger(GameObject& o, float radius) {
  auto& c = o.add_component<engine::SphereCollider>();
  c.radius = radius;
  c.is_trigger = true;
}

// The objects of the loaded scenes by name, in the order a search of the scene meets
// them. A level build makes one at its first look and asks it for every checkpoint,
// walk-up and intro, rather than searching the whole scene for each.
class SceneIndex {
 public:
  explicit SceneIndex(World& w) : world_(w) {}
  World& world() const { return world_; }
  const std::vector<GameObject*>& all(const std::string& name) {
    if (!built_) {
      built_ = true;
      world_.for_each_object([&](GameObject& o) {
        if (!o.is_prototype()) by_name_[o.name()].push_back(&o);
        return true;
      });
    }
    auto it = by_name_.find(name);
    return it == by_name_.end() ? none_ : it->second;
  }
  // An object the build made that a later piece looks for.
  void add(GameObject& o) {
    if (built_) by_name_[o.name()].push_back(&o);
  }

 private:
  World& world_;
  bool built_ = false;
  std::unordered_map<std::string, std::vector<GameObject*>> by_name_;
  const std::vector<GameObject*> none_;
};

SceneIndex* g_building = nullptr;  // the index of the level build under way

// The level build under way has its index for as long as this lives.
class IndexScope {
 public:
  explicit IndexScope(World& w) : index_(w), outer_(g_building) { g_building = &index_; }
  ~IndexScope() { g_building = outer_; }
  IndexScope(const IndexScope&) = delete;
  IndexScope& operator=(const IndexScope&) = delete;

 private:
  SceneIndex index_;
  SceneIndex* outer_;
};

// Every object of the loaded scenes of this name, shown or hidden.
std::vector<GameObject*> scene_objects(World& w, const std::string& name) {
  if (g_building && &g_building->world() == &w) return g_building->all(name);
  std::vector<GameObject*> found;
  w.for_each_object([&](GameObject& o) {
    if (!o.is_prototype() && o.name() == name) found.push_back(&o);
    return true;
  });
  return found;
}

// The first object of the loaded scenes by name, shown or hidden (the captions and
// buttons a level's components switch start hidden).
GameObject* scene_object(World& w, const std::string& name) {
  if (g_building && &g_building->world() == &w) {
    const auto& all = g_building->all(name);
    return all.empty() ? nullptr : all.front();
  }
  GameObject* found = nullptr;
  w.for_each_object([&](GameObject& o) {
    if (!o.is_prototype() && o.name() == name) found = &o;
    return found == nullptr;
  });
  return found;
}

engine::Ref<GameObject> ref_of(GameObject* o) { return o ? o->ref() : engine::Ref<GameObject>(); }

engine::AudioSource& sound(GameObject& o, const char* clip) {
  auto& s = o.add_component<engine::AudioSource>();
  s.clip = {clip, 0};
  return s;
}

}  // namespace

// ---- the pieces --------------------------------------------------------------------

namespace pieces {

void build_surface(World& w, GameObject& root, const Piece& p) {
  GameObject& o = place(w, root, p.name, p.at, p.rot);
  // The rider's landing blend looks for the road on its own layer.
  o.set_layer(game::kRoadLayer);
  box(o, p.size, false);
  const bool ramp = p.kind == PieceKind::Ramp;
  look(o, Primitive::Box, p.size, ramp ? (p.landing ? kLanding : kRamp) : kRoad, ramp ? "ramp" : "road");
}

void build_zone(World& w, GameObject& root, const Piece& p) {
  GameObject& o = place(w, root, p.name, p.at, p.rot);
  o.set_tag(p.tag);
  box(o, p.size, true);
}

void build_obstacle(World& w, GameObject& root, const Piece& p) {
  GameObject& o = place(w, root, p.name, p.at, p.rot);
  o.set_tag(p.tag);
  box(o, p.size, false);
  look(o, Primitive::Box, p.size, p.tag == tags::kHurdle ? kHurdle : kBarrier, p.tag == tags::kHurdle ? "hurdle" : "barrier");
}

void build_prop(World& w, GameObject& root, const Piece& p) {
  GameObject& o = place(w, root, p.name, p.at, p.rot);
  o.set_tag(p.tag);
  o.add_component<engine::Rigidbody>().mass = p.mass;
  if (p.tag == tags::kFootball) {
    auto& c = o.add_component<engine::SphereCollider>();
    c.radius = p.size.x / 2;
    look(o, Primitive::Sphere, p.size, {0.95f, 0.95f, 0.95f, 1}, "football");
  } else {
    box(o, p.size, false);
    look(o, Primitive::Cylinder, p.size, p.tag == tags::kBottle ? Color{0.2f, 0.7f, 0.3f, 1} : Color{0.5f, 0.3f, 0.15f, 1},
         p.tag == tags::kBottle ? "bottle" : "barrel");
  }
}

namespace {

// Coins, stars, hearts and magnets: a trigger ball the car drives through.
// A standing pick-up (a coin) wears its look on its edge, so the turn shows: the disc
// flashes face-on and edge-on as it spins about the upright.
GameObject& build_pickup(World& w, GameObject& root, const Piece& p, const char* tag, Primitive shape, Vec3 size,
                         Color color, bool standing = false) {
  GameObject& o = place(w, root, p.name, p.at, p.rot);
  o.set_tag(tag);
  sphere_trigger(o, 1.0f);
  GameObject& spin = w.create_object("Look", &o);
  GameObject* face = &spin;
  if (standing) {
    face = &w.create_object("Face", &spin);
    face->transform().set_local_rotation(engine::Quat::euler({90, 0, 0}));
  }
  look(*face, shape, size, color, tag);
  auto& turn = spin.add_component<game::rotation1>();
  turn.y = true;
  turn.speed = 90;
  return o;
}

}  // namespace

void build_coin(World& w, GameObject& root, const Piece& p) {
  GameObject& coin = build_pickup(w, root, p, tags::kCoin, Primitive::Cylinder, {0.8f, 0.1f, 0.8f}, kGold, true);
  coin.get_component<engine::SphereCollider>()->radius = 0.8f;
  coin.add_component<game::coin_magnet>().speed = p.speed;
}

void build_star(World& w, GameObject& root, const Piece& p) {
  build_pickup(w, root, p, tags::kStar, Primitive::Sphere, {0.9f, 0.9f, 0.9f}, {1, 0.95f, 0.3f, 1});
}

void build_magnet(World& w, GameObject& root, const Piece& p) {
  build_pickup(w, root, p, tags::kMagnet, Primitive::Box, {0.8f, 0.8f, 0.3f}, {0.8f, 0.1f, 0.1f, 1})
      .add_component<game::magnet>();
}

void build_heart(World& w, GameObject& root, const Piece& p) {
  build_pickup(w, root, p, tags::kLifeHeart, Primitive::Sphere, {0.8f, 0.8f, 0.4f}, {0.95f, 0.2f, 0.4f, 1});
}

void build_checkpoint(World& w, GameObject& root, const Piece& p) {
  GameObject& o = place(w, root, p.name, p.at, p.rot);
  o.set_tag(p.kind == PieceKind::Checkpoint ? tags::kCheckpoint : tags::kReset);
  box(o, p.size, true);
  if (p.kind == PieceKind::Checkpoint) {
    // Two flags at the road's edges mark it.
    for (float side : {-1.f, 1.f}) {
      GameObject& flag = w.create_object(side < 0 ? "FlagLeft" : "FlagRight", &o);
      flag.transform().set_local_position({side * p.size.x / 2, 0, 0});
      look(flag, Primitive::Cylinder, {0.2f, 3, 0.2f}, {0.1f, 0.8f, 0.2f, 1}, "checkpoint");
    }
  }
}

void build_cpgetter(World& w, GameObject& root, const Piece& p) {
  GameObject& o = place(w, root, p.name, p.at, p.rot);
  box(o, p.size, true);
  GameObject& arch = w.create_object("Arch", &o);
  look(arch, Primitive::Box, {p.size.x, 0.3f, 0.3f}, {0.1f, 0.6f, 0.95f, 1}, "checkpoint", {0, p.size.y / 2, 0});
  auto& cp = o.add_component<game::cpgetter>();
  cp.thiscp = o.ref();
  cp.pointsavedtext = ref_of(scene_object(w, "pointsavedtext"));
  cp.cpsound = ref_of(scene_object(w, "cpsound"));
  // A checkpoint further down a chain shows up once the one before it is passed.
  if (p.chained) o.set_active(false);
}

void build_hammer(World& w, GameObject& root, const Piece& p) {
  GameObject& o = place(w, root, p.name, p.at, p.rot);
  box(o, p.size, true);
  auto& hammer = o.add_component<game::HammerSc>();
  hammer.HitSound = engine::Ref<engine::AudioSource>(sound(o, "hammer_hit"));
  // The arm turns once a swing; it comes down on the road half way through, where the
  // swing's event sounds the hit.
  auto& swing = o.add_component<engine::Animator>();
  swing.add_state({"Swing", p.period, true, {{p.period / 2, "HitSoundOn"}}});
  swing.default_state = "Swing";
  GameObject& pivot = w.create_object("Pivot", &o);
  pivot.transform().set_local_position({0, p.size.y / 2, 0});
  auto& turn = pivot.add_component<game::rotation1>();
  turn.z = true;
  turn.speed = 360 / p.period;
  GameObject& arm = w.create_object("Arm", &pivot);
  look(arm, Primitive::Box, {0.3f, p.size.y * 0.6f, 0.3f}, {0.4f, 0.3f, 0.2f, 1}, "hammer", {0, p.size.y * 0.3f, 0});
  GameObject& head = w.create_object("Head", &pivot);
  head.transform().set_local_position({0, p.size.y * 0.6f, 0});
  look(head, Primitive::Box, {1.6f, 1, 1}, {0.35f, 0.35f, 0.4f, 1}, "hammer");
  // The posts at either side of the road carry the pivot.
  for (float side : {-1.f, 1.f}) {
    GameObject& post = w.create_object(side < 0 ? "PostLeft" : "PostRight", &o);
    post.transform().set_local_position({side * p.size.x / 2, 0, 0});
    look(post, Primitive::Box, {0.4f, p.size.y, 0.4f}, {0.4f, 0.3f, 0.2f, 1}, "hammer");
  }
}

void build_explosive_barrel(World& w, GameObject& root, const Piece& p) {
  GameObject& o = place(w, root, p.name, p.at, p.rot);
  box(o, p.size, false);
  look(o, Primitive::Cylinder, p.size, {0.85f, 0.1f, 0.1f, 1}, "explosive");
  sound(o, "barrel_hit");
  auto& hit = o.add_component<game::OnHitSound>();
  hit.Explode = true;
  hit.ExplodeDelay = p.delay;
  hit.ExplosionEffect = explosion_template(p.radius, p.power);
}

void build_deco_car(World& w, GameObject& root, const Piece& p) {
  static constexpr Color kLooks[5] = {{0.8f, 0.2f, 0.2f, 1},
                                      {0.2f, 0.4f, 0.8f, 1},
                                      {0.9f, 0.9f, 0.9f, 1},
                                      {0.15f, 0.15f, 0.15f, 1},
                                      {0.9f, 0.7f, 0.1f, 1}};
  GameObject& o = place(w, root, p.name, p.at, p.rot);
  box(o, {1.8f, 1.2f, 4.2f}, false);
  auto& pick = o.add_component<game::Car_Active>();
  engine::Ref<GameObject>* slots[5] = {&pick.car1, &pick.car2, &pick.car3, &pick.car4, &pick.car5};
  // Every slot is filled (an empty one would show no car at all); with fewer looks the
  // looks take turns in the slots.
  std::vector<GameObject*> looks;
  for (int i = 0; i < p.cars; ++i) {
    GameObject& car = w.create_object("car" + std::to_string(i + 1), &o);
    look(car, Primitive::Box, {1.8f, 1.2f, 4.2f}, kLooks[i], "paint");
    car.set_active(false);
    looks.push_back(&car);
  }
  for (std::size_t i = 0; i < 5; ++i) *slots[i] = looks[i % looks.size()]->ref();
}

void build_rotator(World& w, GameObject& root, const Piece& p) {
  GameObject& centre = place(w, root, p.name + "Centre", p.target, {});
  GameObject& o = place(w, root, p.name, p.at, p.rot);
  look(o, Primitive::Sphere, p.size, kGold, "decoration");
  o.add_component<game::rotation>().target = centre.ref();
}

void build_spinner(World& w, GameObject& root, const Piece& p) {
  GameObject& o = place(w, root, p.name, p.at, p.rot);
  look(o, Primitive::Box, p.size, {0.6f, 0.2f, 0.8f, 1}, "decoration");
  auto& turn = o.add_component<game::rotation1>();
  turn.x = p.axes.find('x') != std::string::npos;
  turn.y = p.axes.find('y') != std::string::npos;
  turn.z = p.axes.find('z') != std::string::npos;
  turn.speed = p.speed;
}

void build_finish(World& w, GameObject& root, const Piece& p) {
  GameObject& o = place(w, root, p.name, p.at, p.rot);
  o.set_tag(tags::kFinish);
  box(o, p.size, true);
  GameObject& banner = w.create_object("Banner", &o);
  look(banner, Primitive::Box, {p.size.x, 0.8f, 0.2f}, {0.1f, 0.1f, 0.1f, 1}, "finish", {0, p.size.y / 2, 0});
  if (p.dancepos) {
    GameObject& spot = place(w, root, "dancepos", *p.dancepos, p.rot);
    spot.set_tag(tags::kDancePos);
  }
}

// The level's start point: an "OnLevelStart" object whose "InitialPoint" child is where
// the checkpoint marker starts.
void build_start(World& w, GameObject& root, const Piece& p) {
  GameObject& o = place(w, root, "OnLevelStart", {}, {});
  GameObject& point = place(w, o, "InitialPoint", p.at, p.rot);
  auto& start = o.add_component<game::OnLevelStart>();
  start.InitialPoint = point.ref();
  // A bicycle level opens on the scene's cut-scene camera for `scene_time`, then hands
  // the bicycle over; a car level has neither.
  if (p.scene_time > 0) {
    start.SceneTime = p.scene_time;
    if (GameObject* cut = root.is_prototype() ? nullptr : scene_object(w, "CutScene")) start.CutScene = cut->ref();
  }
}

void build_walkup(World& w, GameObject& root, const Piece& p) {
  GameObject& o = place(w, root, p.name, p.at, p.rot);
  auto& body = o.add_component<engine::Rigidbody>();
  body.set_kinematic(true);
  body.use_gravity = false;
  box(o, p.size, true);
  auto& anim = o.add_component<engine::Animator>();
  anim.add_state({"Krell_walk", 1, true, {}});
  anim.add_state({"Krell_idle", 1, true, {}});
  anim.default_state = "Krell_walk";
  GameObject& figure = w.create_object("Krell", &o);
  look(figure, Primitive::Capsule, {0.6f, 1.8f, 0.6f}, {0.3f, 0.7f, 0.4f, 1}, "character");
  auto& zone = o.add_component<game::chk_triggers>();
  zone.Interact = ref_of(scene_object(w, "Interact"));
  zone.jump = ref_of(scene_object(w, "jump"));
  zone.followarrow = ref_of(scene_object(w, "followarrow"));
  zone.fade = ref_of(scene_object(w, "fade"));
  // The scene's interaction button goes in through this zone (not through a copy kept
  // only to be looked at).
  auto* b = zone.Interact ? zone.Interact->get_component<engine::Button>() : nullptr;
  if (b && !root.is_prototype()) {
    engine::Binding go_in;
    go_in.target = o.ref();
    go_in.component = "chk_triggers";
    go_in.operation = "go_in";
    b->on_click = {go_in};
  }
}

// A volume under the track where whatever falls off lands: the fail component decides
// what a fall costs.
void build_fail_zone(World& w, GameObject& root, const Piece& p) {
  GameObject& o = place(w, root, p.name, p.at, p.rot);
  box(o, p.size, true);
  o.add_component<game::GCFailScript>();
}

// The level's own intro: a camera flying the level's path and back. The points stay put
// under "IntroPath" while the camera moves. The camera sits in the level's own "ani
// cams", so whatever puts the intro cameras away (a restart with skip) puts the flight
// away too. A level built for play takes over the scene's start sequence: the scene's
// three-camera fly-over stays off and the count animation lasts as long as this flight.
void build_intro(World& w, GameObject& root, const Piece& p) {
  GameObject& path = place(w, root, "IntroPath", {}, {});
  GameObject& cams = place(w, root, "ani cams", {}, {});
  if (g_building && !root.is_prototype()) g_building->add(cams);
  GameObject& cam = place(w, cams, p.name, p.at, p.rot);
  cam.add_component<engine::Camera>().depth = 5;
  auto& flight = cam.add_component<game::trackcamani2>();
  flight.speed = p.speed;
  flight.rotation = p.rotation;
  for (std::size_t i = 0; i < p.path.size(); ++i)
    flight.targets.push_back(place(w, path, "Point" + std::to_string(i), p.path[i].at, p.path[i].rot).ref());
  if (root.is_prototype()) return;
  for (GameObject* o : scene_objects(w, "ani cams"))
    if (o != &cams) o->set_active(false);
  if (GameObject* ani = scene_object(w, "CountAni"))
    if (auto* clip = ani->get_component<platform::TimelinePlayer>()) {
      // A few frames after the flight has turned for home, whatever the frame rate.
      const float length = intro_flight_seconds(p) + 0.1f;
      clip->duration = length;
      for (auto& s : clip->signals) s.time = length;
    }
}

}  // namespace pieces

namespace {

void link_cpgetters(GameObject& root, const std::vector<Piece>& pieces) {
  // The level's pieces by name, the first of a name as find_child would give it, so a
  // level of many checkpoints links in one pass over its pieces.
  const bool links = std::any_of(pieces.begin(), pieces.end(),
                                 [](const Piece& p) { return p.kind == PieceKind::CpGetter && !p.next.empty(); });
  if (!links) return;
  std::unordered_map<std::string_view, GameObject*> by_name;
  for (const auto& child : root.children())
    if (!child->destroyed()) by_name.emplace(child->name(), child.get());
  auto piece = [&](const std::string& name) -> GameObject* {
    if (name.find('/') != std::string::npos) return root.find_child(name);
    auto it = by_name.find(name);
    return it == by_name.end() ? nullptr : it->second;
  };
  for (const Piece& p : pieces) {
    if (p.kind != PieceKind::CpGetter || p.next.empty()) continue;
    GameObject* self = piece(p.name);
    GameObject* next = piece(p.next);
    if (self && next) self->get_component<game::cpgetter>()->NExtcp = next->ref();
  }
}

}  // namespace

std::string template_name(int mode, int index) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "Level_M%d_%02d", mode, index + 1);
  return buf;
}

// A checkpoint of the second kind that another one names as its next waits hidden.
std::vector<Piece> with_chains_marked(std::vector<Piece> pieces) {
  std::set<std::string> chained;
  for (const Piece& p : pieces)
    if (p.kind == PieceKind::CpGetter && !p.next.empty()) chained.insert(p.next);
  for (Piece& p : pieces) p.chained = chained.count(p.name) > 0;
  return pieces;
}

engine::TemplatePtr make_level_template(const LevelInfo& level) {
  auto pieces = std::make_shared<const std::vector<Piece>>(with_chains_marked(level.pieces));
  return std::make_shared<engine::Template>(template_name(level.mode, level.index), [pieces](GameObject& root) {
    World& w = root.world();
    World::BuildScope scope(w);
    IndexScope names(w);
    for (const Piece& p : *pieces) piece_kind_info(p.kind).build(w, root, p);
    link_cpgetters(root, *pieces);
  });
}

std::vector<engine::TemplatePtr> level_templates(int mode, int count) {
  std::vector<engine::TemplatePtr> out(static_cast<std::size_t>(count < 0 ? 0 : count));
  for (int i = 0; i < count; ++i)
    if (const LevelInfo* l = find_level(mode, i)) out[static_cast<std::size_t>(i)] = make_level_template(*l);
  return out;
}

engine::TemplatePtr coin_effect_template() {
  static const engine::TemplatePtr sparkle = std::make_shared<engine::Template>("CoinSparkle", [](GameObject& root) {
    World::BuildScope scope(root.world());
    look(root, Primitive::Sphere, {1.2f, 1.2f, 1.2f}, {1, 0.9f, 0.4f, 0.7f}, "sparkle");
    root.add_component<game::DestroyObjectDelay>().DelayDestroy = 0.4f;
  });
  return sparkle;
}

engine::TemplatePtr explosion_template(float radius, float power) {
  return std::make_shared<engine::Template>("BarrelExplosion", [radius, power](GameObject& root) {
    World::BuildScope scope(root.world());
    look(root, Primitive::Sphere, {3, 3, 3}, {1, 0.55f, 0.1f, 0.8f}, "explosion");
    auto& push = root.add_component<game::ExplosionForce>();
    push.radius = radius;
    push.power = power;
    root.add_component<game::DestroyObjectDelay>().DelayDestroy = 1.5f;
  });
}

}  // namespace content::levels
