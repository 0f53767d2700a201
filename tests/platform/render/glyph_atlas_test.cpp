// Fonts of the UI: a font resource that cannot be opened (cut short, overwritten) falls
// back to the system font like a missing one, so numbers and labels still draw.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/paths.h"
#include "platform/render/glyph_atlas.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kSystemFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// The first 4096 bytes of the real font, so the file starts like a genuine one and breaks off
// inside.
std::string SystemFontCutShort() {
  std::ifstream in(kSystemFont, std::ios::binary);
  std::string head(4096, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  return head;
}

// `bytes` is a function, not stored data, so the system font is read only when a case runs, after
// SetUp has found that it exists.
struct DamagedFont {
  const char* name;
  std::string (*bytes)();
};

// Each name becomes the suffix of a test name, so it must be unique and hold only letters, digits
// or underscores.
const DamagedFont kDamaged[] = {
    {"CutShort", SystemFontCutShort},
    {"Empty", [] { return std::string(); }},
    {"NoFont", [] { return std::string("not a font at all"); }},
};

class GlyphAtlasFonts : public ::testing::TestWithParam<DamagedFont> {
 protected:
  void SetUp() override {
    // TearDown runs after a skip too; `root_` is then still empty and remove_all finds nothing to
    // delete.
    if (!fs::is_regular_file(kSystemFont)) GTEST_SKIP() << "no system font " << kSystemFont;
    // The process id keeps test processes running at the same time out of each other's folder.
    root_ = fs::temp_directory_path() / ("rb_glyph_atlas_" + std::to_string(::getpid()));
    fs::create_directories(root_ / "Resources/Fonts");
    rb::paths::SetContentRoot(root_.string());
  }
  void TearDown() override {
    rb::paths::SetContentRoot(RB_CONTENT_DIR);
    fs::remove_all(root_);
  }
  fs::path root_;
};

TEST_P(GlyphAtlasFonts, ADamagedFontDrawsDigitsWithTheSystemFont) {
  // The temporary stream closes at the end of this statement, so the bytes are on disk before the
  // atlas looks for the font.
  std::ofstream(root_ / "Resources/Fonts/SIMHEI.ttc", std::ios::binary) << GetParam().bytes();
  rb::render::GlyphAtlas atlas;
  rb::render::FontFace* face = atlas.Face("", 40);
  ASSERT_NE(face, nullptr);
  for (char32_t digit = U'0'; digit <= U'9'; ++digit) {
    EXPECT_GT(face->metrics().advance(digit), 0) << static_cast<char>(digit);
  }
}

INSTANTIATE_TEST_SUITE_P(Files, GlyphAtlasFonts, ::testing::ValuesIn(kDamaged),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
