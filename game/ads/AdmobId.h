#pragma once
// The advert unit ids of one build (production or test), filled in the start-up scene.
// The field names are the scene's own, misspellings and doubled underscores included.
#include <string>

namespace game {

struct AdmobId {
  std::string ADMOB_APP_ID;  // the application id; the manager never reads it

  std::string ADMOB_INTERTITIAL_AD_ID_HIGH_ECPM;
  std::string ADMOB_INTERTITIAL_AD_ID_MEDIUM_ECPM;
  std::string ADMOB_INTERTITIAL_AD_ID_LOW_ECPM;

  std::string ADMOB_INTERTITIAL_Set2_AD_ID_HIGH_ECPM;
  std::string ADMOB_INTERTITIAL_Set2_AD_ID_MEDIUM_ECPM;
  std::string ADMOB_INTERTITIAL_Set2_AD_ID_LOW_ECPM;

  std::string ADMOB_VIDEO_AD_ID_HIGH_ECPM;
  std::string ADMOB_VIDEO_AD_ID_MEDIUM_ECPM;
  std::string ADMOB_VIDEO_AD_ID_LOW_ECPM;

  // Shared by the small, small adaptive and small smart banners.
  std::string ADMOB_BANNER_AD_ID_HIGH__ECPM;
  std::string ADMOB_BANNER_AD_ID_MEDIUM__ECPM;
  std::string ADMOB_BANNER_AD_ID_LOW__ECPM;

  std::string ADMOB_MEDIUMBANNER_AD_ID_HIGH__ECPM;
  std::string ADMOB_MEDIUMBANNER_AD_ID_MEDIUM__ECPM;
  std::string ADMOB_MEDIUMBANNER_AD_ID_LOW__ECPM;

  std::string ADMOB_REWARDED_AD_ID_High_ECPM;
  std::string ADMOB_REWARDED_AD_ID_Medium_ECPM;
  std::string ADMOB_REWARDED_AD_ID_Low_ECPM;

  std::string ADMOB_REWARDED_INTERSTITIAL_AD_ID_High_ECPM;
  std::string ADMOB_REWARDED_INTERSTITIAL_AD_ID_Medium_ECPM;
  std::string ADMOB_REWARDED_INTERSTITIAL_AD_ID_Low_ECPM;

  std::string ADMOB_STATIC_INTERTITIAL_AD_ID_HIGH_ECPM;
  std::string ADMOB_STATIC_INTERTITIAL_AD_ID_MEDIUM_ECPM;
  std::string ADMOB_STATIC_INTERTITIAL_AD_ID_LOW_ECPM;

  std::string ADMOB_APPOPEN_AD_ID_HIGH_ECPM;
  std::string ADMOB_APPOPEN_AD_ID_MEDIUM_ECPM;
  std::string ADMOB_APPOPEN_AD_ID_LOW_ECPM;

  bool operator==(const AdmobId&) const = default;
};

}  // namespace game
