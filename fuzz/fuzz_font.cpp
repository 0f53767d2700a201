// Fonts: any file either opens as a face whose metrics and digit advances read, or is
// refused with the error logged (and the system font stands in).
#include <cstddef>
#include <cstdint>

#include "fuzz_files.h"
#include "platform/render/glyph_atlas.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::WriteInput("Resources/Fonts/Fuzz.ttf", data, size);
  rb::render::GlyphAtlas atlas;
  if (auto* face = atlas.Face("Fonts/Fuzz", 32)) {
    for (char32_t c : U"0123456789 Ag\u4e2d") (void)face->metrics().advance(c);
  }
  return 0;
}
