#pragma once
// The settings panel's web links: privacy policy, our store page and our other games.
// The addresses are designer fields so a store or policy move needs no new build.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/reflect/registry.h"

namespace game {

class PP_URL : public engine::Behaviour {
 public:
  std::string URL;  // kept from the scene data; no link reads it
  std::string PrivacyPolicyURL = "https://www.example.com/stuntworks/privacy-policy";
  // The store page is the store's details address followed by the app's package id.
  std::string StoreDetailsURL = "https://play.example.com/store/apps/details?id=";
  std::string PackageName = "com.stuntworks.game";
  std::string DeveloperPageURL = "https://play.example.com/store/apps/developer?id=Stuntworks";

  void Link_PP();
  void Link_Rate_Us();
  void Link_More_Game();

  static void reflect(engine::TypeBuilder<PP_URL>& t);
};

}  // namespace game
