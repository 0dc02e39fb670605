/*
 * Makes a new folder from a prefix; mkdtemp fills in the X's in place, so the pattern ends up as
 * the path.
 */
#include "app/temp_dir.h"

#include <stdlib.h>

#include <stdexcept>

namespace app {

std::filesystem::path make_temp_dir(const std::string& prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary data folder");
  return pattern;
}

}  // namespace app
