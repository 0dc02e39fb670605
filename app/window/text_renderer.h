#pragma once
// Texts of the UI, rendered with SDL_ttf into textures that live as long as the text
// is on screen. Without the font the game runs on and shows no texts.
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "app/window/gl.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/widget.h"

typedef struct _TTF_Font TTF_Font;

namespace app::window {

inline constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class TextRenderer {
 public:
  explicit TextRenderer(const std::string& font_file = kFontFile);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  bool available() const { return font_ != nullptr; }
  // Draws `text` centred in `rect` (canvas units, in the current canvas projection),
  // shrunk and broken between words until it fits (app/view/caption_fit.h);
  // `pixels_per_unit` is how many window pixels one canvas unit covers, so the
  // glyphs are rendered at the size they show. Light texts get a dark shadow.
  void draw(const std::string& text, float font_size, const engine::LayoutRect& rect, float pixels_per_unit,
            engine::Color color = {});
  // Frees the textures of texts that were not drawn this frame.
  void end_frame();

 private:
  struct Entry {
    GLuint texture = 0;
    int width = 0, height = 0;
    std::uint64_t used = 0;
  };
  const Entry* texture_for(const std::string& text, int pixel_size, int wrap_pixels);

  TTF_Font* font_ = nullptr;
  bool ttf_started_ = false;
  std::uint64_t frame_ = 1;
  std::map<std::pair<std::string, std::pair<int, int>>, Entry> cache_;
};

}  // namespace app::window
