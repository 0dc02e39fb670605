#pragma once
// Tiny scenes for the app tests: "First" with a Gadget (fields, a static field, operations,
// references), buttons, a slider and a text; "Second" with one marker object.
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/qa/runner.h"
#include "app/session.h"
#include "engine/core/behaviour.h"
#include "engine/reflect/registry.h"

namespace app_test {

enum class Mode { Slow = 0, Fast = 1 };

class Gadget : public engine::Behaviour {
 public:
  float speed = 1.5f;
  std::int32_t count = 0;
  std::string label = "start";
  Mode mode = Mode::Slow;
  bool flag = false;
  engine::Vec3 spot{1, 2, 3};
  std::int32_t stored = -1;  // "stored" from the progress store, read when created
  std::int32_t pauses = 0;
  engine::Ref<engine::GameObject> panel;
  std::vector<engine::Ref<engine::GameObject>> items;
  static inline bool isnextClick = false;
  static inline std::int32_t resets = 0;

  void Add(std::int32_t n) { count += n; }
  void Rename(std::string s) { label = std::move(s); }
  void Place(float x, float y, float z);
  void awake() override;
  void on_application_pause(bool paused) override { pauses += paused ? 1 : 0; }
  static void reflect(engine::TypeBuilder<Gadget>& t);
};

// Has a static instance field, as the game's managers do.
class Keeper : public engine::Behaviour {
 public:
  static inline engine::Ref<Keeper> inst;
  std::int32_t level = 7;
  void awake() override { inst = this; }
  static void reflect(engine::TypeBuilder<Keeper>& t);
};

// Two of these live in "First", so naming the type alone is ambiguous.
class Twin : public engine::Behaviour {
 public:
  std::int32_t pokes = 0;
  static void reflect(engine::TypeBuilder<Twin>& t);
};

void register_test_types();
std::vector<engine::SceneEntry> test_build_list();

// A data folder of its own under the system's temporary folder, removed afterwards.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

app::SessionOptions test_session_options(const std::filesystem::path& dir);
app::qa::RunSettings test_run_settings();

// Runs a script in a fresh session on the tiny scenes; the output lines come back.
struct ScriptRun {
  std::vector<std::string> lines;
  app::qa::Summary summary;
};
ScriptRun run_script(const std::string& script);

}  // namespace app_test
