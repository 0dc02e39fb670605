/*
 * Each link method passes an address built from the component's own fields to the device, and
 * reflect exposes fields and methods under string names.
 */
#include "game/shell/PP_URL.h"

#include "engine/core/world.h"

namespace game {

// The device opens addresses itself, never through a shell.
void PP_URL::Link_PP() { world().device().open_url(PrivacyPolicyURL); }

// The two strings are joined with nothing between them, so StoreDetailsURL has to end right where
// the package id begins.
void PP_URL::Link_Rate_Us() { world().device().open_url(StoreDetailsURL + PackageName); }

void PP_URL::Link_More_Game() { world().device().open_url(DeveloperPageURL); }

void PP_URL::reflect(engine::TypeBuilder<PP_URL>& t) {
  t.field("URL", &PP_URL::URL)
      .field("PrivacyPolicyURL", &PP_URL::PrivacyPolicyURL)
      .field("StoreDetailsURL", &PP_URL::StoreDetailsURL)
      .field("PackageName", &PP_URL::PackageName)
      .field("DeveloperPageURL", &PP_URL::DeveloperPageURL)
      .op("Link_PP", &PP_URL::Link_PP)
      .op("Link_Rate_Us", &PP_URL::Link_Rate_Us)
      .op("Link_More_Game", &PP_URL::Link_More_Game);
}

}  // namespace game
