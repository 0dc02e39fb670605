#pragma once
// The ad manager's console lines go through here.
#include <string>

#include "engine/core/component.h"
#include "engine/reflect/registry.h"

namespace game {

class Logging : public engine::Component {
 public:
  static void Log(const std::string& message);

  static void reflect(engine::TypeBuilder<Logging>& t);
};

}  // namespace game
