#pragma once
// Screenshots of the window into the data folder, as PNG files.
#include <filesystem>
#include <cstdint>
#include <string>
#include <vector>

namespace app::window {

// The frame just drawn (before it is shown): width x height RGB pixels, top row first.
std::vector<std::uint8_t> read_frame(int width, int height);

// Reads the frame just drawn (before it is shown) and writes it to `file`.
bool save_screenshot(const std::filesystem::path& file, int width, int height);

// "screenshot-001.png", "screenshot-002.png", ...: the first name not yet taken.
std::filesystem::path next_screenshot_name(const std::filesystem::path& folder);

}  // namespace app::window
