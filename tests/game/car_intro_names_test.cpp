// The start sequence's components answer to their scene names: every field and
// operation the scenes, the level controller and the QA scripts use.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/reflect/registry.h"
#include "game/game_types.h"

namespace {

// Fills the reflection registry, then checks by name alone that each listed type can be found and
// attached and that it answers to its fields and operations. One table row describes one type. The
// loop looks up the type first and its members after it, and the table itself never builds a
// component.
struct Names {
  const char* type;
  const char* instance;  // the static the scripts resolve the type through, or ""
  std::vector<const char*> fields, ops;
};

TEST(CarIntroNames, EveryFieldAndOperationByName) {
  game::register_types();
  const Names table[] = {
      {"trackcamani", "inst",
       {"cam3", "cam2", "cam1", "i", "panelnew", "deadlytracktxt", "stuntracetracktxt", "rccam"},
       {"set", "cams", "aniend"}},
      {"trackcamani2", "instant",
       {"targets", "target", "i", "speed", "rotation", "distance", "reverse", "panelnew", "deadlytracktxt",
        "stuntracetracktxt", "rccam"},
       {"set", "skipbtnon", "skipani", "aniend"}},
      {"countdown", "",
       {"three", "two", "one", "go", "threecam", "twocam", "onecam", "gocam", "rcccam", "rcccanvas", "dropsound",
        "thredropefect", "twodropefect", "onedropefect", "godropefect"},
       {"count"}},
      {"countaniend", "", {"rcccam", "rcccanvas", "rccbtns"}, {"off"}},
      {"OnLevelStart", "", {"InitialPoint", "CutScene", "SceneTime", "PB", "newSpeed"}, {"CarOn", "CutSceneOff"}},
      {"Cut_Scene_Control", "", {"CutScene", "Skip"}, {"End_CS", "GPSound"}},
      {"cammove", "",
       {"forward", "back", "left", "right", "up", "down", "speed", "target", "distance", "height", "heightDamping",
        "rotationDamping"},
       {"View_Change"}},
      {"shakeeffect", "", {"camTransform", "shakeDuration", "shakeAmount", "decreaseFactor", "originalPos"}, {}},
      {"anioff", "", {"ani", "dance"}, {"aniboobend", "anioffcall"}},
      {"TimelinePlayer", "", {"clip", "duration", "time", "speed", "playing"}, {"play", "stop", "pause"}},
  };
  for (const Names& n : table) {
    SCOPED_TRACE(n.type);
    const engine::TypeInfo* t = engine::Registry::global().find(n.type);
    // A missing type ends the test here, since t is read below, so later rows go unchecked.
    // Missing members use EXPECT and carry on, which lets one run report all the names a type
    // lacks.
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->add) << "scenes attach it by name";
    for (const char* f : n.fields) EXPECT_NE(t->field(f), nullptr) << f;
    for (const char* op : n.ops) EXPECT_NE(t->operation(op), nullptr) << op;
    // An empty string skips this step. A given name must be a field marked static, because scripts
    // read it without holding an object of the type.
    if (*n.instance) {
      ASSERT_NE(t->field(n.instance), nullptr);
      EXPECT_TRUE(t->field(n.instance)->is_static);
    }
  }
}

}  // namespace
