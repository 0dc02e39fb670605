#pragma once
// A PNG file of 8-bit RGB pixels, for screenshots; no image library needed. The pixels
// are stored uncompressed (a screenshot is written once and looked at, not shipped).
#include <cstdint>
#include <filesystem>
#include <vector>

namespace app::view {

// `rgb` holds width x height pixels, 3 bytes each, top row first.
std::vector<std::uint8_t> encode_png(int width, int height, const std::vector<std::uint8_t>& rgb);
// False when the pixels do not match the size or the file cannot be written.
bool write_png(const std::filesystem::path& file, int width, int height, const std::vector<std::uint8_t>& rgb);

std::uint32_t crc32(const std::uint8_t* data, std::size_t size);

}  // namespace app::view
