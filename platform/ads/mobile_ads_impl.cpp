/*
 * Runs the simulated SDK from the world's service tick: calls from the game add steps to a
 * schedule, and each tick runs the due ones on the main thread, raising events on the SDK thread.
 * A full-screen advert takes the single slot under a fresh id, then goes through open, perhaps
 * earn, and close, each of which checks that id again. One mutex guards the clock, records, slot
 * and advert list, and is released before a handler runs or an advert's own mutex is taken.
 */
#include "platform/ads/mobile_ads_impl.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/world.h"
#include "engine/log/console.h"

namespace platform {

MobileAds::Impl::Impl(MobileAds& owner_sdk, engine::World& world, AdsSimulation& sim)
    : owner(owner_sdk), world_(world), sim_(sim), gate_(std::make_shared<std::atomic<Impl*>>(this)) {
  now_ = world_.time().unscaled_time();
  // The tick captures the gate and not `this`, because the world may still call it after this
  // object has gone.
  world_.add_service_tick([gate = gate_] {
    if (Impl* self = gate->load()) self->tick();
  });
}

MobileAds::Impl::~Impl() {
  // The world's service tick holds the other reference to the gate; once the world has
  // let its ticks go, it is being torn down and there is no app left to resume.
  const bool world_alive = gate_.use_count() > 1;
  // From here a service tick finds null and does nothing.
  gate_->store(nullptr);
  std::vector<std::weak_ptr<AdState>> states;
  {
    // The list is moved out first so that no advert's mutex is taken while mutex_ is held.
    std::lock_guard lock(mutex_);
    states.swap(states_);
  }
  // Adverts the game still holds turn inert: their calls and pending answers do nothing.
  for (auto& weak : states)
    if (auto s = weak.lock()) {
      std::lock_guard lock(s->mutex);
      s->sdk = nullptr;
    }
  // Pending steps capture `this`, so they must not outlive it.
  schedule_.clear();
  // An advert that was up when the SDK went will never close: the app comes back now,
  // or it would stay in the background for good.
  bool resume = false;
  {
    std::lock_guard lock(mutex_);
    resume = paused_app_ && current_;
    paused_app_ = false;
    current_.reset();
  }
  if (resume && world_alive) world_.set_app_paused(false);
}

// ---- time and the timetable ----

double MobileAds::Impl::now() const {
  std::lock_guard lock(mutex_);
  return now_;
}

// Delays count from the last tick's time, not from the moment of the call. now() takes mutex_, so
// callers must not hold it.
void MobileAds::Impl::after(double delay, AdSchedule::Step step) {
  schedule_.add(now() + std::max(0.0, delay), std::move(step));
}

void MobileAds::Impl::tick() {
  double now = world_.time().unscaled_time();
  {
    std::lock_guard lock(mutex_);
    now_ = now;
  }
  // Taken before any step runs, so a step that adds another with delay 0 leaves it for the next
  // tick instead of prolonging this loop.
  auto mark = schedule_.mark();
  while (auto step = schedule_.take_due(now, mark)) {
    // A throwing fill rule from a test or script must not take the frame loop down.
    try {
      (*step)();
    } catch (const std::exception& e) {
      engine::console().error(std::string("exception in the ads SDK's schedule: ") + e.what());
    }
  }
}

double MobileAds::Impl::latency() const { return std::max(0.0, sim_.latency); }

bool MobileAds::Impl::fills(AdKind kind, const std::string& unit_id) const {
  return !sim_.fill || sim_.fill(kind, unit_id);
}

// ---- the game's calls ----

void MobileAds::Impl::initialize(std::function<void(const InitializationStatus&)> on_complete) {
  {
    std::lock_guard lock(mutex_);
    // A repeated call returns here, and its on_complete is dropped without being called.
    if (initialize_called_) return;
    initialize_called_ = true;
  }
  after(sim_.init_latency, [this, done = std::move(on_complete)] {
    // The adapter map is copied when the answer is due, so edits made during the latency are still
    // reported.
    InitializationStatus status = sim_.adapters;
    if (done) raise([&] { done(status); });
  });
}

void MobileAds::Impl::set_partner_consent(const std::string& partner, bool consent) {
  std::lock_guard lock(mutex_);
  consents_.emplace_back(partner, consent);
}

void MobileAds::Impl::record(AdRecord::What what, AdKind kind, const std::string& unit_id) {
  std::lock_guard lock(mutex_);
  // Reads now_ directly: now() would lock mutex_ a second time and deadlock.
  records_.push_back({what, kind, unit_id, now_});
}

std::size_t MobileAds::Impl::count(AdRecord::What what, const std::string& unit_id) const {
  std::lock_guard lock(mutex_);
  return static_cast<std::size_t>(std::count_if(records_.begin(), records_.end(), [&](const AdRecord& r) {
    return r.what == what && r.unit_id == unit_id;
  }));
}

AdValue MobileAds::Impl::paid_value(AdKind kind) const {
  switch (kind) {
    case AdKind::Rewarded:
    case AdKind::RewardedInterstitial: return {12000, "USD", 1};
    case AdKind::Interstitial:
    case AdKind::AppOpen: return {6000, "USD", 1};
    case AdKind::Banner: break;
  }
  return {400, "USD", 1};
}

// ---- the full-screen slot ----

bool MobileAds::Impl::show_full_screen(FullScreenShow show, bool loaded) {
  // Recorded before the slot is checked, so refused shows count as well.
  record(AdRecord::What::Show, show.kind, show.unit_id);
  std::uint64_t id = 0;
  {
    std::lock_guard lock(mutex_);
    if (loaded && !current_) {
      // Ids start at 1, which leaves 0 to mean "refused" below. `show` is moved from only in this
      // branch, so the failure path still has its hooks.
      id = ++last_show_id_;
      current_id_ = id;
      current_ = std::make_shared<FullScreenShow>(std::move(show));
    }
  }
  if (id == 0) {
    fail_later(show, loaded ? "Another full-screen ad is already showing." : "The ad is not ready to be shown.");
    return false;
  }
  // The slot is already taken although the advert opens at the next tick; a second show in between
  // is refused.
  after(0, [this, id] { open(id); });
  return true;
}

void MobileAds::Impl::fail_later(const FullScreenShow& show, std::string why) {
  if (!show.fail) return;
  // The hook and the text are captured by value because `show` is gone by the time the step runs.
  after(0, [this, fail = show.fail, why = std::move(why)] {
    AdError error{0, why, "com.ads.sdk"};
    raise([&] { fail(error); });
  });
}

std::shared_ptr<FullScreenShow> MobileAds::Impl::current_if(std::uint64_t id) const {
  std::lock_guard lock(mutex_);
  // current_id_ keeps its value after a close, so a late step for that advert gets the empty
  // current_, and one for an earlier advert fails the id test.
  return current_id_ == id ? current_ : nullptr;
}

// The app goes to the background before the advert says it is on screen, as on a phone.
void MobileAds::Impl::open(std::uint64_t id) {
  auto show = current_if(id);
  if (!show) return;
  {
    std::lock_guard lock(mutex_);
    // If something else had already paused the app, this stays false and the close leaves the app
    // paused.
    paused_app_ = !world_.app_paused();
  }
  world_.set_app_paused(true);
  if (show->present) raise(show->present);

  // Read after the present handlers return. With show_time 3 and watch_time 5, a plain advert
  // closes at 3 s, a watched one at 5 s and a skipped one at 3 s; with show_time 8 the skipped one
  // closes at the next tick.
  const double show_time = sim_.show_time, watch = sim_.watch_time;
  show->close_first = show->rewarded && sim_.close_before_reward;
  auto close_after = [this, id](double delay) { after(delay, [this, id] { close(id); }); };
  if (!show->rewarded) {
    if (show_time > 0) close_after(show_time);
  } else if (sim_.watch_in_full) {
    // Added before the close because both can fall due together: max(3, 5) puts the close at 5 s,
    // the same moment as the reward.
    after(watch, [this, id] { earn(id); });
    if (show_time > 0) close_after(std::max(show_time, watch));
  } else if (show_time > 0) {
    // A skipping player closes before the reward point: at show_time when that comes
    // first, else at once.
    close_after(show_time < watch ? show_time : 0);
  }
}

void MobileAds::Impl::earn(std::uint64_t id) {
  auto show = current_if(id);
  if (!show || !show->earn) return;
  if (show->close_first) {
    show->reward_due = true;  // paid when it closes
    return;
  }
  Reward reward = sim_.reward;
  raise([&] { show->earn(reward); });
}

void MobileAds::Impl::close(std::uint64_t id) {
  std::shared_ptr<FullScreenShow> show;
  bool resume = false;
  {
    std::lock_guard lock(mutex_);
    if (current_id_ != id || !current_) return;
    // Emptying the slot before the handlers run lets a dismiss handler show another advert. That
    // one opens at a later tick, after the resume below, so it pauses the app afresh.
    show.swap(current_);
    resume = paused_app_;
    paused_app_ = false;
  }
  if (show->dismiss) raise(show->dismiss);
  // reward_due is set only once the reward point has passed, so an early close pays nothing.
  if (show->close_first && show->reward_due && show->earn) {
    Reward reward = sim_.reward;
    raise([&] { show->earn(reward); });
  }
  if (resume) world_.set_app_paused(false);
}

void MobileAds::Impl::close_full_screen() {
  std::uint64_t id = 0;
  {
    std::lock_guard lock(mutex_);
    if (current_) id = current_id_;
  }
  // Closing by id means a step that runs late cannot close a different advert that has since taken
  // the slot.
  if (id) after(0, [this, id] { close(id); });
}

bool MobileAds::Impl::full_screen_showing() const {
  std::lock_guard lock(mutex_);
  return current_ != nullptr;
}

std::optional<OnScreenAdvert> MobileAds::Impl::full_screen_advert() const {
  std::lock_guard lock(mutex_);
  if (!current_) return std::nullopt;
  return OnScreenAdvert{current_->kind, current_->unit_id};
}

std::vector<VisibleBanner> MobileAds::Impl::visible_banners() const {
  // Strong references keep the states alive once mutex_ is released, so each can then be locked on
  // its own.
  std::vector<std::shared_ptr<AdState>> states;
  {
    std::lock_guard lock(mutex_);
    for (auto& w : states_)
      if (auto s = w.lock()) states.push_back(std::move(s));
  }
  std::vector<VisibleBanner> out;
  for (auto& s : states) {
    std::lock_guard lock(s->mutex);
    if (auto b = s->visible_banner()) out.push_back(std::move(*b));
  }
  return out;
}

// ---- advert objects ----

void MobileAds::Impl::adopt(const std::shared_ptr<AdState>& state) {
  {
    std::lock_guard s_lock(state->mutex);
    state->sdk = this;
  }
  std::lock_guard lock(mutex_);
  // Drops entries whose state is gone, so the list does not grow with every advert ever made.
  std::erase_if(states_, [](const std::weak_ptr<AdState>& w) { return w.expired(); });
  states_.push_back(state);
  ++live_;
}

void MobileAds::Impl::release() {
  std::lock_guard lock(mutex_);
  // Stops the unsigned count from wrapping round at zero.
  if (live_ > 0) --live_;
}

std::size_t MobileAds::Impl::live_objects() const {
  std::lock_guard lock(mutex_);
  return live_;
}

}  // namespace platform
