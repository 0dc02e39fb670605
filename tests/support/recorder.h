#pragma once
// A behaviour that writes every callback it receives into a shared journal, so tests
// can check the order of the engine's calls.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

namespace testing_support {

using Journal = std::vector<std::string>;

class Recorder : public engine::Behaviour {
 public:
  std::shared_ptr<Journal> journal = std::make_shared<Journal>();
  std::string label = "r";

  void awake() override { note("awake"); }
  void on_enable() override { note("enable"); }
  void start() override { note("start"); }
  void update() override { note("update"); }
  void late_update() override { note("late"); }
  void fixed_update() override { note("fixed"); }
  void on_disable() override { note("disable"); }
  void on_destroy() override { note("destroy"); }
  void on_application_pause(bool p) override { note(p ? "pause" : "resume"); }

  void note(const std::string& what) { journal->push_back(label + ":" + what); }
};

}  // namespace testing_support
