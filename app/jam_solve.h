#pragma once
// `stuntworks jam-solve FILE`: the shortest winning swipes of a parking-jam level and
// its rating. Exit code 0 when solved, 1 when unsolvable, 2 when the file is bad.
#include <ostream>
#include <string>

namespace app {

int run_jam_solve(const std::string& file, std::ostream& out, std::ostream& err);

}  // namespace app
