/*
 * Supplies the app tests with small components, two scenes and a scratch folder, and runs whole
 * scripts against them. test_session_options and test_run_settings plug in the same scene list and
 * type registration, so a session and a run see the same world. run_script goes the whole way,
 * from script text through a session on a temporary folder to a list of output lines. Scenes name
 * types and operations by string, so build_first has to agree with the reflect functions.
 */
#include "app_fixture.h"

#include <stdlib.h>

#include <stdexcept>

#include "app/qa/parser.h"
#include "engine/core/world.h"
#include "engine/log/console.h"
#include "engine/ui/binding.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace app_test {

// The default of -1 tells a missing key from a stored 0. The field is a copy, so later changes to
// the key do not show in it.
void Gadget::awake() { stored = world().prefs().get_int("stored", -1); }

void Gadget::Place(float x, float y, float z) { transform().set_position({x, y, z}); }

void Gadget::reflect(engine::TypeBuilder<Gadget>& t) {
  // The pairs for mode repeat the values of the Mode enum by hand, so a new enumerator needs a
  // pair here too. Boom throws each time, which gives tests an operation that fails.
  t.field("speed", &Gadget::speed)
      .field("count", &Gadget::count)
      .field("label", &Gadget::label)
      .field("mode", &Gadget::mode, {{"Slow", 0}, {"Fast", 1}})
      .field("flag", &Gadget::flag)
      .field("spot", &Gadget::spot)
      .field("stored", &Gadget::stored)
      .field("pauses", &Gadget::pauses)
      .field("panel", &Gadget::panel)
      .field("items", &Gadget::items)
      .static_field("isnextClick", &Gadget::isnextClick)
      .op("Bump", [](Gadget& g) { ++g.count; })
      .op("Add", &Gadget::Add)
      .op("Rename", &Gadget::Rename)
      .op("Place", &Gadget::Place)
      .op("Say", [](Gadget& g) { engine::console().log("Gadget says " + g.label); })
      .op("Open", [](Gadget& g) { g.world().device().open_url(g.label); })
      .op("Next", [](Gadget& g) { g.world().load_scene("Second"); })
      .op("Boom", [](Gadget&) -> void { throw std::runtime_error("kaboom"); })
      .static_op(
          "Reset", +[] {
            // Both variables are static, so their values carry over between sessions in one
            // process. A test should compare resets with its earlier value.
            isnextClick = false;
            ++resets;
          });
}

void Keeper::reflect(engine::TypeBuilder<Keeper>& t) {
  // inst is set in awake, so the Keeper that woke last is the one it refers to.
  t.field("level", &Keeper::level).instance("inst", &Keeper::inst);
}

void Twin::reflect(engine::TypeBuilder<Twin>& t) {
  t.field("pokes", &Twin::pokes).op("Poke", [](Twin& w) { ++w.pokes; });
}

void register_test_types() {
  auto& r = engine::Registry::global();
  r.add<Gadget>("Gadget");
  r.add<Keeper>("Keeper");
  r.add<Twin>("Twin");
}

namespace {

void build_first(engine::World& w) {
  engine::GameObject& canvas = w.create_object("Canvas");
  auto& gadget = canvas.add_component<Gadget>();
  engine::GameObject& panel = w.create_object("Panel", &canvas);

  engine::GameObject& play = w.create_object("Play", &panel);
  auto& play_button = play.add_component<engine::Button>();
  // The click is stored as a target and two names. Gadget sits on Canvas, so that is the target,
  // and its Next operation loads "Second".
  play_button.on_click.push_back({canvas.ref(), "Gadget", "Next", {}, false});

  engine::GameObject& locked = w.create_object("Locked", &panel);
  locked.add_component<engine::Button>().set_interactable(false);

  engine::GameObject& label = w.create_object("Label", &panel);
  label.add_component<engine::Text>().set_text("Hello world");

  engine::GameObject& volume = w.create_object("Volume", &canvas);
  auto& slider = volume.add_component<engine::Slider>();
  // The listener holds the world by reference, so it must not run after the world is gone.
  slider.add_listener([&w](float v) { w.prefs().set_float("sound", v); });

  engine::GameObject& hidden = w.create_object("Hidden", &canvas);
  hidden.add_component<engine::Button>();
  hidden.set_active(false);

  // Set last because the objects have to exist before references to them can be taken.
  gadget.panel = panel.ref();
  gadget.items = {play.ref(), volume.ref()};

  engine::GameObject& twins = w.create_object("Twins");
  w.create_object("A", &twins).add_component<Twin>();
  w.create_object("B", &twins).add_component<Twin>();

  engine::GameObject& keeper = w.create_object("Keeper");
  keeper.set_tag("Player");
  keeper.add_component<Keeper>();

  w.create_object("Mover");
  w.create_object("Goal").transform().set_position({5, 1, 2});
}

void build_second(engine::World& w) { w.create_object("Marker"); }

}  // namespace

std::vector<engine::SceneEntry> test_build_list() { return {{"First", build_first}, {"Second", build_second}}; }

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "stuntworks-test-XXXXXX").string();
  // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and pattern
  // holds the real path only afterwards.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  // The error_code overload keeps a failed removal from throwing out of the destructor, which
  // would end the test program.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

app::SessionOptions test_session_options(const std::filesystem::path& dir) {
  app::SessionOptions o;
  o.data_dir = dir;
  o.build_list = test_build_list;
  o.register_types = register_test_types;
  return o;
}

app::qa::RunSettings test_run_settings() {
  app::qa::RunSettings r;
  r.build_list = test_build_list;
  r.register_types = register_test_types;
  return r;
}

ScriptRun run_script(const std::string& script) {
  TempDir dir;
  ScriptRun run;
  std::ostringstream out;
  {
    // The block closes the session before the output is split. dir is declared first and destroyed
    // last, so the folder outlives the session.
    app::Session session(test_session_options(dir.path()));
    run.summary = app::qa::run_lines(app::qa::parse_script(script), session, out);
  }
  std::istringstream in(out.str());
  // "a\nb\n" gives two lines, with no empty third one. Empty output gives none.
  for (std::string line; std::getline(in, line);) run.lines.push_back(line);
  return run;
}

}  // namespace app_test
