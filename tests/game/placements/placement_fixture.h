#pragma once
// The ad manager booted as the start-up scene places it, then a scene of play in which
// a test builds its panels: hidden at first, so that their fields are set before the
// placements on them wake. What the SDK was asked is counted from a mark.
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/store/prefs_store.h"
#include "game/ads/manager_fixture.h"

namespace placements_test {

using admanager_test::kHigh;
using admanager_test::kLow;
using admanager_test::kMedium;
using admanager_test::ManagerWorld;
using admanager_test::Setup;
using What = platform::AdRecord::What;

// Full-screen adverts close by themselves after `seconds` (the fixture's default keeps
// them up until close_ad()).
inline Setup adverts_up_for(double seconds) {
  Setup s;
  s.show_time = seconds;
  return s;
}

class PlacementWorld : public ManagerWorld {
 public:
  explicit PlacementWorld(Setup setup) : PlacementWorld({}, setup) {}
  // `refused`: formats that find no fill from the start ("rewarded").
  explicit PlacementWorld(std::initializer_list<const char*> refused = {}, Setup setup = {}) : ManagerWorld(setup) {
    for (const char* format : refused) refuse_all(format);
    boot();
    settle();
    leave_start_scene();
    // A refused format's first request steps down all three tiers before it is idle.
    run(refused.size() ? 2.0 : 0.6);
    mark_records();
  }

  engine::GameObject& panel(const std::string& name, engine::GameObject* parent = nullptr) {
    engine::GameObject& o = w->create_object(name, parent);
    o.set_active(false);
    return o;
  }
  template <class T>
  T& add(engine::GameObject& o) {
    return o.add_component<T>();
  }

  // A panel carrying a T with its defaults, opened; `set` fills the fields first.
  template <class T, class Set>
  T& open_with(const std::string& name, Set&& set) {
    engine::GameObject& o = panel(name);
    T& t = o.add_component<T>();
    set(t);
    o.set_active(true);
    frames(1);
    return t;
  }
  template <class T>
  T& open_with(const std::string& name) {
    return open_with<T>(name, [](T&) {});
  }

  void mark_records() { record_mark_ = sdk->records().size(); }
  // Requests or shows since the mark of one format ("rewarded", "interstitial",
  // "medium_banner", "small_banner"), any tier.
  std::size_t since(What what, std::string_view format) const {
    const std::string part = "/" + std::string(format) + "/";
    std::size_t n = 0;
    const auto& all = sdk->records();
    for (std::size_t i = record_mark_; i < all.size(); ++i)
      n += all[i].what == what && all[i].unit_id.find(part) != std::string::npos;
    return n;
  }
  std::size_t since(What what, platform::AdKind kind) const {
    std::size_t n = 0;
    const auto& all = sdk->records();
    for (std::size_t i = record_mark_; i < all.size(); ++i) n += all[i].what == what && all[i].kind == kind;
    return n;
  }
  bool shown(game::BannerFormat f) const { return manager->banner_on_screen(f); }
  void refuse_all(const char* format) {
    for (int tier : {kHigh, kMedium, kLow}) refuse(format, tier);
  }
  void fill_all(const char* format) {
    for (int tier : {kHigh, kMedium, kLow}) no_fill.erase(unit(format, tier));
  }
  std::int32_t pref(const std::string& key) { return w->prefs().get_int(key); }

 private:
  std::size_t record_mark_ = 0;
};

}  // namespace placements_test
