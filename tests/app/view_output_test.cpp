/*
 * Checks three helpers on the way out of the app: the filter for addresses, the PNG encoder and
 * the test for a frame of one flat colour. The tests share no state and need no world, since each
 * feeds literal data straight to a function. The PNG test reads the encoder's bytes back chunk by
 * chunk, with be32 for the numbers, and compares them with rows written out by hand.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/view/picture_check.h"
#include "app/view/png_image.h"
#include "app/view/web_address.h"

namespace {

// The scheme may be in capitals, but a host must follow it. Blanks, line breaks, leading text and
// an overlong address each cause a refusal.
TEST(ViewOutput, OnlyPlainHttpAddressesGoToTheBrowser) {
  struct Case {
    std::string url;
    bool opened;
  };
  const Case cases[] = {
      {"https://example.com/privacy", true},
      {"http://example.com", true},
      {"HTTPS://Example.com/a?b=c#d", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"market://details?id=game", false},
      {"https://", false},
      {"https:///path", false},
      {"https://example.com/a b", false},
      {"https://example.com/\nrm", false},
      {"--help https://example.com", false},
      {"", false},
      {"https://example.com/" + std::string(3000, 'a'), false},
  };
  for (const Case& c : cases) EXPECT_EQ(app::view::is_web_address(c.url), c.opened) << c.url;
}

// Reads four bytes, highest first: 00 00 01 02 gives 258. Each is widened before its shift because
// a plain byte would become a signed int. The caller must make sure that at + 3 is inside the
// buffer.
std::uint32_t be32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return std::uint32_t{b[at]} << 24 | std::uint32_t{b[at + 1]} << 16 | std::uint32_t{b[at + 2]} << 8 | b[at + 3];
}

TEST(ViewOutput, ScreenshotPngHoldsThePixelsRowByRow) {
  // 2 x 2: red, green / blue, white.
  const std::vector<std::uint8_t> rgb{255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255};
  const std::vector<std::uint8_t> png = app::view::encode_png(2, 2, rgb);
  // Signature 8, IHDR 12 + 13 and an empty IEND 12. Being longer than that leaves room for image
  // data and keeps the fixed offsets below in range.
  ASSERT_GT(png.size(), 8u + 25 + 12);
  EXPECT_EQ(std::vector<std::uint8_t>(png.begin(), png.begin() + 8),
            (std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
  // Every chunk's CRC covers its type and data.
  std::size_t at = 8;
  std::vector<std::string> types;
  std::vector<std::uint8_t> idat;
  while (at + 12 <= png.size()) {
    const std::uint32_t len = be32(png, at);
    // Checked before the data and CRC are read, so a wrong length stops the test instead of
    // reading past the end.
    ASSERT_LE(at + 12 + len, png.size());
    types.emplace_back(png.begin() + static_cast<long>(at + 4), png.begin() + static_cast<long>(at + 8));
    EXPECT_EQ(be32(png, at + 8 + len), app::view::crc32(png.data() + at + 4, len + 4)) << types.back();
    if (types.back() == "IDAT") idat.assign(png.begin() + static_cast<long>(at + 8), png.begin() + static_cast<long>(at + 8 + len));
    at += 12 + len;
  }
  EXPECT_EQ(at, png.size());
  EXPECT_EQ(types, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
  EXPECT_EQ(be32(png, 16), 2u);  // width
  EXPECT_EQ(be32(png, 20), 2u);  // height
  // The known CRC of an empty IEND chunk.
  EXPECT_EQ(be32(png, png.size() - 4), 0xAE426082u);
  // zlib header, one final stored block of two filtered rows, then the Adler-32 sum.
  const std::vector<std::uint8_t> rows{0, 255, 0, 0, 0, 255, 0, 0, 0, 0, 255, 255, 255, 255};
  // Two rows of one filter byte and 6 colour bytes make 14, so 2 + 5 + 14 + 4 = 25 bytes.
  ASSERT_EQ(idat.size(), 2 + 5 + rows.size() + 4);
  EXPECT_EQ(idat[2], 1);
  // Deflate stores this length low byte first, unlike PNG's own numbers.
  EXPECT_EQ(idat[3] | idat[4] << 8, static_cast<int>(rows.size()));
  EXPECT_EQ(std::vector<std::uint8_t>(idat.begin() + 7, idat.end() - 4), rows);

  EXPECT_TRUE(app::view::encode_png(3, 2, rgb).empty());  // pixels do not fit the size
  EXPECT_TRUE(app::view::encode_png(0, 0, {}).empty());
}

}  // namespace

TEST(ViewOutput, AFlatFrameIsToldFromAPicture) {
  auto frame = [](int pixels, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    std::vector<std::uint8_t> rgb;
    for (int i = 0; i < pixels; ++i) rgb.insert(rgb.end(), {r, g, b});
    return rgb;
  };
  EXPECT_TRUE(app::view::one_flat_colour({}));
  EXPECT_TRUE(app::view::one_flat_colour(frame(1000, 0, 0, 0)));
  // Dithering of a flat sky is still one colour.
  auto sky = frame(1000, 120, 160, 200);
  // Raises the red of 143 of the 1000 pixels by one step.
  for (int i = 0; i < 1000; i += 7) sky[static_cast<std::size_t>(i) * 3] = 121;
  EXPECT_TRUE(app::view::one_flat_colour(sky));
  // A small caption on black is not enough; a scene with a road and buttons is.
  auto caption = frame(1000, 0, 0, 0);
  // Ten pixels of 1000, or 1 %, change here; the scene below changes half of them.
  for (int i = 0; i < 10; ++i) caption[static_cast<std::size_t>(i) * 3] = 255;
  EXPECT_TRUE(app::view::one_flat_colour(caption));
  auto scene = frame(1000, 120, 160, 200);
  for (int i = 500; i < 1000; ++i) scene[static_cast<std::size_t>(i) * 3 + 1] = 60;
  EXPECT_FALSE(app::view::one_flat_colour(scene));
}
