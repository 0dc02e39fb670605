#include <cstdint>

#include "platform/ads/mobile_ads_impl.h"

namespace platform {

struct BannerView::State : AdState {
  BannerView* owner = nullptr;
  AdSize size;
  AdPosition position = AdPosition::Bottom;
  bool visible = false;
  bool has_loaded = false;         // refreshes begin once a first advert is on the strip
  std::uint64_t refresh_round = 0;  // a new round (hide, new load) drops the pending refresh
  std::string unit_id;

  std::optional<VisibleBanner> visible_banner() const override {
    if (!usable() || !visible || !has_loaded) return std::nullopt;
    return VisibleBanner{unit_id, size, position};
  }
};

namespace {

// Templates, because the state is private to BannerView: the type is deduced.
template <class S>
void arm_refresh(MobileAds::Impl* sdk, const std::shared_ptr<S>& s, const std::string& unit_id);

// A load's answer, or a refresh, at the service tick: raises loaded (then paid) or
// failed on the SDK thread, then starts the next refresh round if the strip is up.
template <class S>
void answer(MobileAds::Impl* sdk, const std::shared_ptr<S>& s, const std::string& unit_id, bool is_refresh) {
  {
    std::lock_guard lock(s->mutex);
    if (!s->usable()) return;
  }
  bool filled = sdk->fills(AdKind::Banner, unit_id);
  AdValue paid = sdk->paid_value(AdKind::Banner);
  sdk->raise([&] {
    {
      std::lock_guard lock(s->mutex);
      if (!s->usable()) return;
      if (!is_refresh) s->loading = false;
      s->loaded = filled || (is_refresh && s->loaded);
      s->has_loaded = s->has_loaded || filled;
    }
    if (filled) {
      with_owner(s, [](BannerView& b) { b.on_banner_ad_loaded.raise(); });
      with_owner(s, [&](BannerView& b) { b.on_ad_paid.raise(paid); });
    } else {
      with_owner(s, [](BannerView& b) { b.on_banner_ad_load_failed.raise(AdError{}); });
    }
  });
  std::lock_guard lock(s->mutex);
  if (s->usable() && s->visible && s->has_loaded && !s->loading) arm_refresh(sdk, s, unit_id);
}

// Call with the state locked.
template <class S>
void arm_refresh(MobileAds::Impl* sdk, const std::shared_ptr<S>& s, const std::string& unit_id) {
  std::uint64_t round = ++s->refresh_round;
  sdk->after(BannerView::refresh_seconds, [sdk, s, round, unit_id] {
    {
      std::lock_guard lock(s->mutex);
      // A load in flight re-arms the refresh when it answers.
      if (!s->usable() || round != s->refresh_round || !s->visible || s->loading) return;
    }
    answer(sdk, s, unit_id, true);
  });
}

}  // namespace

BannerView::BannerView(MobileAds& sdk, std::string unit_id, AdSize size, AdPosition position)
    : sdk_(sdk), unit_id_(std::move(unit_id)), state_(std::make_shared<State>()) {
  state_->owner = this;
  state_->unit_id = unit_id_;
  state_->size = size;
  state_->position = position;
  sdk_.impl().adopt(state_);
}

BannerView::~BannerView() { destroy(); }

// As with the full-screen formats, a load while one is in flight is ignored.
void BannerView::load_ad(const AdRequest&) {
  std::lock_guard lock(state_->mutex);
  auto* sdk = state_->sdk;
  if (!state_->usable()) return;
  sdk->record(AdRecord::What::Request, AdKind::Banner, unit_id_);
  if (state_->loading) return;
  state_->loading = true;
  ++state_->refresh_round;
  sdk->after(sdk->latency(), [sdk, s = state_, unit = unit_id_] { answer(sdk, s, unit, false); });
}

void BannerView::show() {
  std::lock_guard lock(state_->mutex);
  if (!state_->usable()) return;
  state_->sdk->record(AdRecord::What::Show, AdKind::Banner, unit_id_);
  if (state_->visible) return;
  state_->visible = true;
  if (state_->has_loaded && !state_->loading) arm_refresh(state_->sdk, state_, unit_id_);
}

void BannerView::hide() {
  std::lock_guard lock(state_->mutex);
  state_->visible = false;
  ++state_->refresh_round;
}

void BannerView::set_position(AdPosition p) {
  std::lock_guard lock(state_->mutex);
  state_->position = p;
}

void BannerView::destroy() {
  {
    std::lock_guard lock(state_->mutex);
    state_->visible = false;
  }
  retire(*state_);
}

bool BannerView::visible() const {
  std::lock_guard lock(state_->mutex);
  return state_->visible;
}

bool BannerView::on_screen() const {
  std::lock_guard lock(state_->mutex);
  return state_->visible_banner().has_value();
}

AdPosition BannerView::position() const {
  std::lock_guard lock(state_->mutex);
  return state_->position;
}

AdSize BannerView::size() const {
  std::lock_guard lock(state_->mutex);
  return state_->size;
}

}  // namespace platform
