/*
 * Checks reading materials from JSON text, the wording of errors for bad fields, and loading by
 * resource name. The parsing tests need no files; the loading test points the process-wide content
 * root at a temporary directory and puts the old one back afterwards.
 */
#include <unistd.h>

#include <string>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/paths.h"
#include "platform/render/material.h"
#include "platform/scene/scene_file.h"

namespace rb {
namespace {

TEST(Material, ParsesSurfaceAndSkyFields) {
  Material m = ParseMaterial(R"({"color": "#ff800080", "texture": "Tex/Wood", "emission": [0, 0.5, 1],
      "transparent": true, "twoSided": true, "skyTop": "#0000ff", "skyFaces": ["a", "b", "c", "d", "e", "f"],
      "skyTexture": "Skys/Night"})",
                             "Wood.mat.json");
  // Eight hex digits put alpha last: ff 80 00 80 gives red 1, green 128/255, blue 0 and alpha
  // 128/255.
  EXPECT_EQ(m.color, Color(1, 128 / 255.0f, 0, 128 / 255.0f));
  EXPECT_EQ(m.texture, "Tex/Wood");
  // Three numbers were given, so alpha is filled in as 1.
  EXPECT_EQ(m.emission, Color(0, 0.5f, 1, 1));
  EXPECT_TRUE(m.transparent);
  EXPECT_TRUE(m.twoSided);
  EXPECT_EQ(m.skyTop, Color(0, 0, 1, 1));
  EXPECT_EQ(m.skyFaces.size(), 6u);
  EXPECT_EQ(m.skyTexture, "Skys/Night");
}

TEST(Material, ErrorsNameTheFileAndTheField) {
  struct Case {
    const char* text;
    const char* message;
  };
  for (const Case& c : {Case{R"({"colour": "#ffffff"})", "Sky.mat.json: no field 'colour'"},
                        Case{R"({"color": "red"})", "Sky.mat.json: field 'color' expects a colour"},
                        Case{R"({"skyFaces": ["a"]})", "Sky.mat.json: field 'skyFaces' expects a list of six"},
                        Case{R"({"twoSided": 1})", "Sky.mat.json: field 'twoSided' expects true or false"},
                        Case{R"({"skyTexture": 3})", "Sky.mat.json: field 'skyTexture' expects a text"},
                        Case{"{", "Sky.mat.json: syntax error"}}) {
    try {
      ParseMaterial(c.text, "Sky.mat.json");
      // Reached when nothing was thrown; it records the failure without leaving the loop, so the
      // remaining cases still run.
      ADD_FAILURE() << c.text << " was accepted";
    } catch (const DataError& e) {
      // rfind from position 0 matches at the start alone, so this is a prefix test and the message
      // may go on with further detail.
      EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
    }
  }
}

TEST(Material, LoadsFromTheResourcesOnceAndSharesIt) {
  const std::string previous = paths::ContentRoot();
  // The process id keeps test processes running at the same time out of each other's directory.
  const auto root = std::filesystem::temp_directory_path() / ("rb_material_test." + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "Resources" / "Skys");
  // The temporary stream closes at the end of this statement, so the file is complete before it is
  // loaded.
  std::ofstream(root / "Resources" / "Skys" / "Dusk.mat.json") << R"({"skyHorizon": "#ff8000"})";
  paths::SetContentRoot(root.string());
  auto a = LoadMaterial("Skys/Dusk");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->skyHorizon, Color(1, 128 / 255.0f, 0, 1));
  // Equal pointers: the second request shares the first material instead of parsing again.
  EXPECT_EQ(LoadMaterial("Skys/Dusk"), a);
  EXPECT_EQ(LoadMaterial("Skys/Dawn"), nullptr);
  paths::SetContentRoot(previous);
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace rb
