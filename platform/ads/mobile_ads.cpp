/*
 * Forwards the public SDK calls to Impl, which owns the schedule, the records and the full-screen
 * slot. Two things stay here: posting work to the world's main loop, and turning the SDK's clock
 * into a UTC time. The settings object also lives in MobileAds, and Impl reads it by reference, so
 * a change made through simulation() takes effect the next time Impl reads that setting.
 */
#include "platform/ads/mobile_ads.h"

#include "engine/core/world.h"
#include "platform/ads/mobile_ads_impl.h"

namespace platform {

namespace {
// 2026-01-01T00:00:00Z: a fixed start keeps every run's dates the same.
constexpr double kUtcStart = 1767225600.0;
}  // namespace

InitializationStatus default_adapters() {
  return {{
      {"com.ads.mediation.applovin.ApplovinMediationAdapter", {AdapterState::Ready, "Partner adapter ready."}},
      {"com.ads.sdk.MobileAds", {AdapterState::Ready, "Ads SDK ready."}},
  }};
}

// Impl keeps the reference to sim_, so sim_ must stay declared before impl_: it is then built
// first and destroyed last.
MobileAds::MobileAds(engine::World& world) : world_(world), impl_(std::make_unique<Impl>(*this, world, sim_)) {}

MobileAds::~MobileAds() = default;

void MobileAds::initialize(std::function<void(const InitializationStatus&)> on_complete) {
  impl_->initialize(std::move(on_complete));
}

void MobileAds::set_partner_consent(const std::string& partner, bool consent) {
  impl_->set_partner_consent(partner, consent);
}

void MobileAds::run_on_main_thread(std::function<void()> fn) { world_.post(std::move(fn)); }

// The clock moves only at a service tick, so calls between two ticks get the same answer: 90 s
// into the clock gives 1767225690.
double MobileAds::utc_now() const { return kUtcStart + impl_->now(); }

const std::vector<AdRecord>& MobileAds::records() const { return impl_->records(); }

std::size_t MobileAds::count(AdRecord::What what, const std::string& unit_id) const {
  return impl_->count(what, unit_id);
}

const std::vector<std::pair<std::string, bool>>& MobileAds::consents() const { return impl_->consents(); }

void MobileAds::close_full_screen() { impl_->close_full_screen(); }

bool MobileAds::full_screen_showing() const { return impl_->full_screen_showing(); }
std::optional<OnScreenAdvert> MobileAds::full_screen_advert() const { return impl_->full_screen_advert(); }
std::vector<VisibleBanner> MobileAds::visible_banners() const { return impl_->visible_banners(); }

std::size_t MobileAds::live_objects() const { return impl_->live_objects(); }

}  // namespace platform
