#pragma once
// Fresh data folders for headless runs that must never touch a player's progress.
#include <filesystem>
#include <string>

namespace app {

// A new folder under the system's temporary folder named PREFIX-XXXXXX, made with
// mkdtemp so that no other process can have it ready for us. Throws when it cannot.
std::filesystem::path make_temp_dir(const std::string& prefix);

}  // namespace app
