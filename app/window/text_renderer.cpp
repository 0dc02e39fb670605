#include "app/window/text_renderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>

#include "app/view/caption_fit.h"
#include "engine/log/console.h"

namespace app::window {

TextRenderer::TextRenderer(const std::string& font_file) {
  if (TTF_Init() != 0) {
    engine::console().warning(std::string("Texts are not shown: the font library did not start: ") + TTF_GetError());
    return;
  }
  ttf_started_ = true;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(font_file, ec)) {
    const std::string msg = "Texts are not shown: the font " + font_file +
                            " is missing (install the package fonts-dejavu-core)";
    engine::console().warning(msg);
    std::cerr << "stuntworks: " << msg << '\n';
    return;
  }
  font_ = TTF_OpenFont(font_file.c_str(), 32);
  if (!font_) {
    const std::string msg = "Texts are not shown: cannot read the font " + font_file + ": " + TTF_GetError();
    engine::console().warning(msg);
    std::cerr << "stuntworks: " << msg << '\n';
    return;
  }
  TTF_SetFontWrappedAlign(font_, TTF_WRAPPED_ALIGN_CENTER);
}

TextRenderer::~TextRenderer() {
  for (auto& [key, e] : cache_) glDeleteTextures(1, &e.texture);
  if (font_) TTF_CloseFont(font_);
  if (ttf_started_) TTF_Quit();
}

const TextRenderer::Entry* TextRenderer::texture_for(const std::string& text, int pixel_size, int wrap_pixels) {
  auto key = std::make_pair(text, std::make_pair(pixel_size, wrap_pixels));
  if (auto it = cache_.find(key); it != cache_.end()) {
    it->second.used = frame_;
    return &it->second;
  }
  if (TTF_SetFontSize(font_, pixel_size) != 0) return nullptr;
  const SDL_Color white{255, 255, 255, 255};
  // A wrap width of 0 breaks only at the text's own line breaks.
  SDL_Surface* rendered = TTF_RenderUTF8_Blended_Wrapped(font_, text.c_str(), white, static_cast<Uint32>(wrap_pixels));
  if (!rendered) return nullptr;  // text the font cannot lay out: nothing to show
  // Bytes R, G, B, A in memory, as GL_RGBA reads them.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(rendered);
  if (!rgba) return nullptr;
  Entry e;
  e.width = rgba->w;
  e.height = rgba->h;
  e.used = frame_;
  glGenTextures(1, &e.texture);
  glBindTexture(GL_TEXTURE_2D, e.texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, e.width, e.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  SDL_FreeSurface(rgba);
  return &cache_.emplace(std::move(key), e).first->second;
}

void TextRenderer::draw(const std::string& text, float font_size, const engine::LayoutRect& rect,
                        float pixels_per_unit, engine::Color color) {
  if (!font_ || text.empty() || !(pixels_per_unit > 0)) return;
  // Fitted to its box: smaller rather than broken inside a word.
  const view::CaptionLayout layout = view::fit_caption(text, font_size, rect);
  std::string lines;
  for (const std::string& l : layout.lines) lines += (lines.empty() ? "" : "\n") + l;
  if (lines.empty()) return;
  // Sizes outside this range are scene mistakes; rendering them would only waste memory.
  const int px = std::clamp(static_cast<int>(std::lround(layout.font_size * pixels_per_unit)), 1, 400);
  const Entry* e = texture_for(lines, px, 0);
  if (!e) return;
  float w = static_cast<float>(e->width) / pixels_per_unit;
  float h = static_cast<float>(e->height) / pixels_per_unit;
  // The font's own kerning can make a line a little wider than the layout reckoned:
  // squeeze it into the box rather than let it spill over.
  if (const float room = rect.width * (1 - view::kCaptionInset); w > room && w > 0) {
    h *= room / w;
    w = room;
  }
  const float x = rect.x + (rect.width - w) / 2;
  const float y = rect.y + (rect.height - h) / 2;
  const float shadow = std::max(1.f, layout.font_size / 20.f);

  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, e->texture);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  // A dark shadow keeps light letters readable on light pictures too.
  const bool light = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b > 0.5f;
  for (int pass = light ? 0 : 1; pass < 2; ++pass) {
    const float o = pass == 0 ? shadow : 0;
    if (pass == 0)
      glColor4f(0, 0, 0, 0.6f * color.a);
    else
      glColor4f(color.r, color.g, color.b, color.a);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex2f(x + o, y + o);
    glTexCoord2f(1, 0);
    glVertex2f(x + w + o, y + o);
    glTexCoord2f(1, 1);
    glVertex2f(x + w + o, y + h + o);
    glTexCoord2f(0, 1);
    glVertex2f(x + o, y + h + o);
    glEnd();
  }
  glDisable(GL_TEXTURE_2D);
}

void TextRenderer::end_frame() {
  for (auto it = cache_.begin(); it != cache_.end();) {
    if (it->second.used < frame_) {
      glDeleteTextures(1, &it->second.texture);
      it = cache_.erase(it);
    } else {
      ++it;
    }
  }
  ++frame_;
}

}  // namespace app::window
