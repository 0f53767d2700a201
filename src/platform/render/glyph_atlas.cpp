/*
 * Turns a font name, a size and a codepoint into a rectangle of a shared GL texture. Face opens a
 * font at a rounded size, and Glyph looks the codepoint up or has Render rasterise it with
 * SDL_ttf, crop it and upload it where Reserve finds room. Faces, glyph images and pages stay
 * until the atlas is destroyed, so nothing is evicted and the pointers and references handed out
 * hold for its life. Failures are remembered like results: a font or glyph that did not work is
 * not tried again. Rendering and destruction need a current GL context.
 */
#include "platform/render/glyph_atlas.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>

#include "platform/content/resources.h"
#include "platform/core/log.h"
#include "platform/core/sdl_library.h"
#include "platform/core/shared_library.h"

namespace rb::render {
namespace {

constexpr int kPageSize = 1024;
constexpr int kPadding = 1;  // keeps linear filtering from reaching the neighbours
constexpr const char* kDefaultFont = "Fonts/SIMHEI";
constexpr const char* kSystemFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr int kSmallestStep = 8, kLargestStep = 256;

// One list serves twice, to declare the table's fields and to resolve them by name, so a function
// added here is both declared and loaded.
#define RB_TTF_FUNCTIONS(X) \
  X(Init)                   \
  X(OpenFont)               \
  X(CloseFont)              \
  X(FontAscent)             \
  X(FontLineSkip)           \
  X(GlyphMetrics32)         \
  X(RenderGlyph32_Blended)

// SDL2_ttf's functions, named without the "TTF_" prefix. The library is loaded with the
// first font: a run that draws no text never maps it nor FreeType, HarfBuzz and GLib.
struct TtfLibrary {
// The decltype takes the type from the header without using the function, so the table adds no
// link-time need for the library.
#define RB_TTF_FIELD(name) decltype(&TTF_##name) name = nullptr;
  RB_TTF_FUNCTIONS(RB_TTF_FIELD)
#undef RB_TTF_FIELD
};

// Loaded and initialised at the first call; nullptr when it cannot be (logged once).
// Never shut down: faces of atlases destroyed at exit still close through it.
const TtfLibrary* Ttf() {
  // A failure is kept too: the static is set once, so later calls get the same nullptr without
  // loading or logging again.
  static const TtfLibrary* library = []() -> const TtfLibrary* {
    // Before SDL2_ttf, so that the libSDL2 it needs is this one.
    if (const sdl::Loaded& loaded = sdl::Load(); !loaded.library) {
      log::Error("text: " + loaded.error + "; texts draw nothing");
      return nullptr;
    }
    auto ttf = LoadTable<TtfLibrary>(RB_SDL2_TTF_SONAME, [](SharedLibrary& so, TtfLibrary& lib) {
#define RB_TTF_LOAD(name) so.Resolve(lib.name, "TTF_" #name);
      RB_TTF_FUNCTIONS(RB_TTF_LOAD)
#undef RB_TTF_LOAD
    });
    if (!ttf.library) {
      log::Error("text: " + ttf.error + "; texts draw nothing");
      return nullptr;
    }
    if (ttf.library->Init() != 0) {
      log::Error(std::string("text: SDL_ttf cannot start: ") + sdl::Lib().GetError() + "; texts draw nothing");
      return nullptr;
    }
    return ttf.library.release();
  }();
  return library;
}

}  // namespace

// Takes ownership of the open font. Ttf() is used unchecked here and in the destructor because
// Face creates a face only once the library has loaded.
FontFace::FontFace(TTF_Font* font, int pixelSize) : font_(font), pixelSize_(pixelSize) {
  metrics_.ascent = static_cast<float>(Ttf()->FontAscent(font));
  metrics_.lineHeight = static_cast<float>(Ttf()->FontLineSkip(font));
  // The lambda holds `this`, so a face must stay at its address; copying is deleted for that to
  // hold. An advance that cannot be measured is cached as 0, and such a character takes no width.
  metrics_.advance = [this](char32_t c) {
    auto it = advances_.find(c);
    if (it != advances_.end()) return it->second;
    int advance = 0;
    if (Ttf()->GlyphMetrics32(font_, static_cast<Uint32>(c), nullptr, nullptr, nullptr, nullptr, &advance) != 0) advance = 0;
    return advances_[c] = static_cast<float>(advance);
  };
}

FontFace::~FontFace() { Ttf()->CloseFont(font_); }

GlyphAtlas::GlyphAtlas() = default;

GlyphAtlas::~GlyphAtlas() {
  faces_.clear();
  // Page is a plain record that gets copied into the vector, so its texture is freed here and not
  // by a destructor of its own, which would run for the temporary copies as well.
  for (auto& page : pages_) glDeleteTextures(1, &page.texture);
}

// The exponent is rounded up in quarters: 20 pixels give log2(20 / 8) * 4 = 5.29, so 6 quarters, 8
// * 2^1.5 = 22.6 and step 23. Taking off 1e-4 keeps a size exactly on a step, such as 16, from
// slipping to the next one through float error. The lower bound of 1 keeps log2 away from zero and
// negative sizes, which end up at step 8.
int GlyphAtlas::LadderStep(float pixelSize) {
  // Steps of 2^(1/4): 8, 10, 11, 13, 16, 19, 23, 27, 32, ... 256.
  float exponent = std::ceil(std::log2(std::max(pixelSize, 1.0f) / kSmallestStep) * 4 - 1e-4f) / 4;
  return std::clamp(static_cast<int>(std::lround(kSmallestStep * std::exp2(exponent))), kSmallestStep, kLargestStep);
}

std::optional<std::string> GlyphAtlas::FontFile(const std::string& font) {
  const std::string name = font.empty() ? kDefaultFont : font;
  if (auto file = resources::FindFile(name, {".ttf", ".ttc", ".otf"})) return file;
  std::error_code ec;
  if (std::filesystem::is_regular_file(kSystemFont, ec)) {
    // The map's [] inserts false for a new name, so the first request logs and the later ones stay
    // quiet.
    if (!reported_[name]) {
      reported_[name] = true;
      log::Warning("font '" + name + "' not found in the resources; drawing with " + kSystemFont);
    }
    return kSystemFont;
  }
  if (!reported_[name]) {
    reported_[name] = true;
    log::Error("font '" + name + "' not found in the resources nor " + kSystemFont + "; its texts draw nothing");
  }
  return std::nullopt;
}

FontFace* GlyphAtlas::Face(const std::string& font, float pixelSize) {
  const int step = LadderStep(pixelSize);
  auto key = std::make_pair(font, step);
  // The entry found may hold null, the mark of an earlier failure.
  if (auto it = faces_.find(key); it != faces_.end()) return it->second.get();
  auto& slot = faces_[key];  // stays empty for a font that cannot be opened
  const TtfLibrary* ttf = Ttf();
  if (!ttf) return nullptr;
  if (auto file = FontFile(font)) {
    TTF_Font* f = ttf->OpenFont(file->c_str(), step);
    std::error_code ec;
    // A damaged font falls back like a missing one.
    const bool fallback = !f && *file != kSystemFont && std::filesystem::is_regular_file(kSystemFont, ec);
    // Logged before the fallback is opened, since a second failing call could replace SDL's error
    // text.
    if (!f && !reported_[*file]) {
      reported_[*file] = true;
      log::Error(*file + ": cannot open the font: " + sdl::Lib().GetError() +
                 (fallback ? std::string("; drawing with ") + kSystemFont : "; its texts draw nothing"));
    }
    if (fallback) f = ttf->OpenFont(kSystemFont, step);
    if (f) slot = std::make_unique<FontFace>(f, step);
  }
  return slot.get();
}

// Map nodes do not move, so the returned reference stays valid while other glyphs are added. Blank
// images are cached as well, so a space is rasterised once.
const GlyphImage& GlyphAtlas::Glyph(FontFace& face, char32_t codepoint) {
  auto key = std::make_pair(static_cast<const FontFace*>(&face), codepoint);
  auto it = glyphs_.find(key);
  if (it == glyphs_.end()) it = glyphs_.emplace(key, Render(face, codepoint)).first;
  return it->second;
}

// Fills the last page in rows from left to right; earlier pages are not revisited. With x at 1000,
// a glyph 30 wide needs 1031 > 1024, so a new row starts below the tallest glyph of the old one.
// The returned pointer holds until the next call, which may grow the vector and move the pages.
std::pair<GlyphAtlas::Page*, Vec2> GlyphAtlas::Reserve(int w, int h) {
  if (pages_.empty() || pages_.back().x + w + kPadding > kPageSize) {
    if (!pages_.empty()) {
      Page& shelf = pages_.back();
      shelf.x = 0;
      shelf.y += shelf.rowHeight + kPadding;
      shelf.rowHeight = 0;
    }
  }
  // Tested with this glyph's height even in the middle of a row, because it may be taller than
  // those already there.
  if (pages_.empty() || pages_.back().y + h + kPadding > kPageSize) {
    Page page;
    glGenTextures(1, &page.texture);
    glBindTexture(GL_TEXTURE_2D, page.texture);
    // Uploaded as zeros because a texture made without data has undefined texels, and the padding
    // between glyphs must be blank.
    std::vector<unsigned char> clear(static_cast<size_t>(kPageSize) * kPageSize, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kPageSize, kPageSize, 0, GL_RED, GL_UNSIGNED_BYTE, clear.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Coverage only: read as white with the coverage as alpha, so the UI's one
    // program draws glyphs like any other picture.
    const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    pages_.push_back(page);
  }
  Page& page = pages_.back();
  Vec2 corner(page.x, page.y);
  page.x += w + kPadding;
  page.rowHeight = std::max(page.rowHeight, h);
  return {&page, corner};
}

GlyphImage GlyphAtlas::Render(FontFace& face, char32_t codepoint) {
  GlyphImage image;
  int minx = 0;
  if (Ttf()->GlyphMetrics32(face.font(), static_cast<Uint32>(codepoint), &minx, nullptr, nullptr, nullptr, nullptr) != 0) {
    return image;
  }
  SDL_Surface* rendered = Ttf()->RenderGlyph32_Blended(face.font(), static_cast<Uint32>(codepoint), SDL_Color{255, 255, 255, 255});
  if (!rendered) return image;
  // A fixed format puts alpha in the top byte of a 32-bit pixel, which alphaAt relies on.
  SDL_Surface* surface = sdl::Lib().ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  sdl::Lib().FreeSurface(rendered);
  if (!surface) return image;

  // Crop to the covered pixels: the rendered line is as tall as the font.
  sdl::Lib().LockSurface(surface);
  auto alphaAt = [&](int x, int y) {
    // The pitch is in bytes and may exceed the width, hence the division by 4 to step in whole
    // pixels.
    const auto* row = static_cast<const Uint32*>(surface->pixels) + y * (surface->pitch / 4);
    return static_cast<unsigned char>(row[x] >> 24);
  };
  // The bounds start inside out, so `right` is still -1 when no pixel is covered, and the image
  // keeps texture 0.
  int left = surface->w, right = -1, top = surface->h, bottom = -1;
  for (int y = 0; y < surface->h; ++y) {
    for (int x = 0; x < surface->w; ++x) {
      if (alphaAt(x, y) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right >= 0) {
    const int w = right - left + 1, h = bottom - top + 1;
    std::vector<unsigned char> coverage(static_cast<size_t>(w) * h);
    // Bottom row first, as GL's pictures go.
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) coverage[static_cast<size_t>(y) * w + x] = alphaAt(left + x, bottom - y);
    }
    auto [page, corner] = Reserve(w, h);
    glBindTexture(GL_TEXTURE_2D, page->texture);
    // The rows are tightly packed bytes. With GL's default alignment of 4, a glyph 5 wide would be
    // read as 8 bytes a row, skewed and past the end of the buffer.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(corner.x), static_cast<GLint>(corner.y), w, h, GL_RED,
                    GL_UNSIGNED_BYTE, coverage.data());
    // SDL_ttf puts the pen at x = max(0, -minx) and the baseline `ascent` rows down.
    const float penX = static_cast<float>(std::max(0, -minx));
    image.texture = page->texture;
    image.uvMin = corner / static_cast<float>(kPageSize);
    image.uvMax = (corner + Vec2(w, h)) / static_cast<float>(kPageSize);
    // With an ascent of 20, a last covered row of 19 gives 0, on the baseline, and a descender
    // reaching row 22 gives -3.
    image.offset = {static_cast<float>(left) - penX, face.metrics().ascent - static_cast<float>(bottom + 1)};
    image.size = {w, h};
  }
  sdl::Lib().UnlockSurface(surface);
  sdl::Lib().FreeSurface(surface);
  return image;
}

}  // namespace rb::render
