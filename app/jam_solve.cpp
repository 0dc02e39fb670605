/*
 * Loads one level file, solves it and prints the result, keeping a file that cannot be loaded (2)
 * apart from a level without a solution (1).
 */
#include "app/jam_solve.h"

#include "content/jam/jam_loader.h"
#include "content/jam/jam_solver.h"

namespace app {

int run_jam_solve(const std::string& file, std::ostream& out, std::ostream& err) {
  content::jam::JamLoad load = content::jam::load_jam_level_file(file);
  if (!load.level) {
    err << load.error << "\n";
    return 2;
  }
  content::jam::JamSolution s = content::jam::solve(*load.level);
  out << content::jam::describe(*load.level, s);
  return s.solved ? 0 : 1;
}

}  // namespace app
