// The content builders: deterministic output, images of the recipe's size, valid WAV
// files of the stated length, recipe errors that name the place, and the build's content
// folder holding every clip and every named sprite the screens load.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

#include "platform/content/asset_bundle.h"

namespace fs = std::filesystem;

namespace {

// The build puts the tools next to the content folder (both under <build>/bin).
fs::path Tool(const std::string& name) { return fs::path(RB_CONTENT_DIR).parent_path() / name; }

// A file that cannot be opened gives an empty vector, not an error; Decode and ParseWav then
// report it as a picture without size or an invalid clip.
std::vector<uint8_t> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary, so the file is flushed and closed at the end of the statement, before
// a tool is started on it.
void WriteText(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// Keys are relative to `root`, so two output folders compare equal when their file names and bytes
// match, wherever they lie. Empty folders leave no trace in the map.
std::map<std::string, std::vector<uint8_t>> ReadTree(const fs::path& root) {
  std::map<std::string, std::vector<uint8_t>> files;
  for (const auto& e : fs::recursive_directory_iterator(root))
    if (e.is_regular_file()) files[fs::relative(e.path(), root).string()] = ReadBytes(e.path());
  return files;
}

// Runs the generator programs as child processes on small recipes. A test writes recipes under
// `root_/art`, runs a tool into a folder beside it, then reads the files back or searches
// `errors_`.
class ContentToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name together keep tests that run at the same time in separate folders.
    root_ = fs::temp_directory_path() / ("rb_content_tools_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was cut short may have left a folder of the same name, and its old files would
    // spoil the file counts.
    fs::remove_all(root_);
    fs::create_directories(root_ / "art");
  }
  void TearDown() override { fs::remove_all(root_); }

  // Runs a tool; returns its exit status and leaves its stderr in `errors_`.
  int Run(const std::string& tool, const std::string& args) {
    // Kept beside the output folders, not inside them, so ReadTree on an output folder does not
    // count it.
    const fs::path err = root_ / "stderr.txt";
    const std::string cmd = "\"" + Tool(tool).string() + "\" " + args + " >/dev/null 2>\"" + err.string() + "\"";
    // std::system returns a wait status, not an exit code, so the macros below unpack it. If the
    // shell did not exit normally the result is -1, which matches neither the 0 nor the 1 the
    // tests expect.
    const int status = std::system(cmd.c_str());
    const auto bytes = ReadBytes(err);
    errors_.assign(bytes.begin(), bytes.end());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // The manifest goes next to the output folder: `root_/one` gets `root_/one.manifest`. Inside, it
  // would turn up as an extra file when the tree is compared with the expected list.
  int RunSpritegen(const fs::path& out) {
    return Run("spritegen", "--art \"" + (root_ / "art").string() + "\" --font \"" + font_ + "\" --out \"" + out.string() +
                                "\" --manifest \"" + (out.parent_path() / (out.filename().string() + ".manifest")).string() + "\"");
  }
  int RunSoundgen(const fs::path& out) {
    return Run("soundgen", "--art \"" + (root_ / "art").string() + "\" --out \"" + out.string() + "\"");
  }

  // Just the sprite list varies; palette, symbols, balls, labels and skies are the same for each
  // caller. A successful run therefore also draws icons, skins, labels and a sky, and a call
  // overwrites whatever recipes were there before.
  void WriteSpriteRecipes(const std::string& sprites) {
    // The set's prefix is the `T/` in the expected paths, and the pixel checks rely on these two
    // colours: `ink` is 0x10, 0x20, 0x30.
    WriteText(root_ / "art/palette.json",
              R"({"default_sets": ["T"], "sets": {"T": {"prefix": "T/", "colors": {"red": "#ff0000", "ink": "#102030"}}}})");
    // The two label templates differ in size, 120x40 against 160x50, so the dimensions of a
    // finished label tell which one drew it.
    WriteText(root_ / "art/symbols.json", R"({
      "symbols": {"dot": [{"shape": {"circle": [50, 50, 40]}, "fill": "ink"}]},
      "templates": {
        "label": {"size": [120, 40], "layers": [{"shape": {"text": "$text", "box": [4, 4, "=w-8", "=h-8"], "size": 30},
                                                  "fill": "#ffffff", "outline": {"width": 2, "color": "ink", "outside": true}}]},
        "label_big": {"size": [160, 50], "layers": [{"shape": {"text": "$text", "box": [4, 4, "=w-8", "=h-8"], "size": 40}, "fill": "ink"}]},
        "ball": {"size": [32, 32], "layers": [{"shape": {"circle": [16, 16, 14]}, "fill": "ball_a"}, {"use": "$pattern"}]},
        "skin": {"size": [8, 8], "layers": [{"shape": {"rect": [0, 0, "=w", "=h"]}, "fill": "ball_a"}, {"use": "$pattern"}]},
        "slot": {"size": [32, 32], "layers": [{"shape": {"circle": [16, 16, 14]}, "outline": {"width": 2, "color": "ink"}}]}}})");
    WriteText(root_ / "art/sprites.json", sprites);
    // The row under the header holds captions, not a ball; the expected files name Ball_A and
    // Ball_B alone.
    WriteText(root_ / "art/tables/balls.csv", "id,name\n编号,名称\n0,Ball_A\n1,Ball_B\n");
    // Ball_A has a look of its own with a green base, while Ball_B has none and must be drawn from
    // `fallback`. `empty` adds the NoReset icon, which is in no table row.
    WriteText(root_ / "art/balls.json", R"({"template": "ball", "folder": "Icon_Ball/", "empty": {"name": "NoReset", "template": "slot"},
      "tables": {"T": "tables/balls.csv"}, "looks": {"Ball_A": {"pattern": "dot", "colors": {"ball_a": "#00ff00"}}},
      "skins": {"template": "skin", "size": [64, 32], "folders": {"T": "Skins/"}},
      "fallback": {"patterns": ["dot"], "colors": [{"ball_a": "#0000ff"}]}})");
    // Two keys share one Chinese image; the value with a comma is quoted as in the game's tables.
    WriteText(root_ / "art/tables/lang.csv",
              "key,Unspecified,ChineseSimplified,English\r\n键,,,\r\nShop/Btn_select/Image,,Lang/使用,Lang/Use\r\n"
              "Tips/x,,Lang/使用,\"Lang/Use, now\"\r\n");
    // `Tips/x` asks for the big style and `Shop/Btn_select/Image` gets the default. Both point at
    // the same Chinese image, which is how the test reaches the case of one picture with two
    // styles.
    WriteText(root_ / "art/labels.json", R"({"tables": {"T": "tables/lang.csv"}, "languages": ["ChineseSimplified", "English"],
      "default_style": "label", "styles": {"Tips/x": "label_big"}})");
    WriteSkies(R"([{"stars": {"grid": 12, "density": 0.5, "seed": 3}}, {"clouds": {"cover": 0.5}},
      {"disc": {"at": [0, 0], "radius": 20, "color": "red"}}])");
  }
  // Takes the JSON array of layers for the one sky. Call it after WriteSpriteRecipes, which writes
  // its own skies.json and would replace this one.
  void WriteSkies(const std::string& starry) {
    WriteText(root_ / "art/skies.json", R"({"folder": "Skys/", "size": [64, 32], "colors": {"red": "#ff0000"},
      "skies": {"Starry": )" + starry + "}}");
  }

  void WriteSoundRecipes() {
    // `roll` has no attack, decay or release and full sustain, so its level does not drop towards
    // either end and the loop test compares sound, not silence, across the join.
    WriteText(root_ / "art/sounds.json", R"({"pages": {"A": "pageA", "B": "pageB"}, "clips": [
      {"name": "UI - click", "length": 0.25, "seed": 3, "layers": [
        {"wave": "sine", "freq": [1200, 600], "decay": 0.1}, {"wave": "noise", "filter": {"type": "bandpass", "freq": 3000, "q": 2}, "decay": 0.02}]},
      {"name": "roll", "sets": ["A"], "length": 0.5, "loop": true, "layers": [
        {"wave": "noise", "filter": {"type": "lowpass", "freq": 300}, "attack": 0, "decay": 0, "sustain": 1, "release": 0, "tremolo": [4, 0.3]}]}]})");
    // Four beats at 120 BPM last 2 s, which at 44100 samples a second gives the 88200 frames the
    // length test expects.
    WriteText(root_ / "art/music.json", R"({"tracks": [{"name": "loop", "sets": ["B"], "bpm": 120, "bars": 1, "seed": 5,
      "chords": ["C"], "instruments": {"kick": {"wave": "sine", "freq": [150, 50], "decay": 0.2, "length": 0.25},
                                       "bass": {"wave": "saw", "filter": {"type": "lowpass", "freq": 800}, "decay": 0.2, "sustain": 0.5}},
      "parts": [{"instrument": "kick", "steps": "x...x...x...x..."}, {"instrument": "bass", "octave": 2, "steps": "1.5.8.5."},
                {"instrument": "bass", "melody": "C4:4 E4:4 r:8"}],
      "reverb": {"mix": 0.2, "room": 0.7, "damp": 0.5}}]})");
  }

  fs::path root_;
  std::string errors_;
  // An absolute system path, so the font must be installed where the tests run. It also has to
  // contain the Chinese characters of the label whose pixels are counted.
  std::string font_ = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
};

// `red_box` is plain so that a single pixel can be predicted. `mixed` combines cut-outs, gradient,
// outline, shadow, gloss, repeat and a rotated symbol; it is checked for its size and for equal
// bytes in two runs.
constexpr const char* kSprites = R"({"sprites": [
  {"path": "Public/red_box", "size": [40, 24], "layers": [{"shape": {"rect": [0, 0, 40, 24], "radius": 4}, "fill": "red"}]},
  {"path": "UI_Main/mixed", "size": [64, 48], "colors": {"edge": "ink@0.5"}, "layers": [
    {"shape": [{"pill": [4, 4, 56, 40]}, {"circle": [32, 24, 8], "cut": true}], "fill": {"linear": ["red", "#0000ff"]},
     "outline": {"width": 3, "color": "edge"}, "shadow": {"offset": [0, 2], "blur": 2, "color": "#00000080"}, "gloss": 0.3},
    {"shape": {"sector": [32, 24, 20, 0, -30, 30]}, "repeat": {"count": 3, "center": [32, 24], "fills": ["ink", "red"]}},
    {"use": "dot", "box": [0, 0, 16, 16], "rotate": 45}]}]})";

struct Image {
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
};

// Asks for four channels whatever the file stores, so `rgba` has exactly w * h * 4 bytes. If
// decoding fails, `rgba` stays empty.
Image Decode(const std::vector<uint8_t>& png) {
  Image img;
  int channels = 0;
  stbi_uc* data = stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &img.w, &img.h, &channels, 4);
  if (data) {
    // Copied out because the buffer belongs to the image library and is released right after.
    img.rgba.assign(data, data + static_cast<size_t>(img.w) * img.h * 4);
    stbi_image_free(data);
  }
  return img;
}

TEST_F(ContentToolTest, SpritegenIsDeterministicAndDrawsAtTheRecipeSize) {
  WriteSpriteRecipes(kSprites);
  // Two separate folders, so the second run starts from nothing and cannot match by finding the
  // first run's files.
  ASSERT_EQ(RunSpritegen(root_ / "one"), 0) << errors_;
  ASSERT_EQ(RunSpritegen(root_ / "two"), 0) << errors_;
  const auto one = ReadTree(root_ / "one"), two = ReadTree(root_ / "two");
  EXPECT_EQ(one, two);

  // One icon per table row (Ball_B has no look of its own), one label per distinct table
  // value; the shared image takes the larger of its keys' styles.
  const std::map<std::string, std::pair<int, int>> expected{
      {"Resources/T/Public/red_box.png", {40, 24}}, {"Resources/T/UI_Main/mixed.png", {64, 48}},
      {"Resources/T/Icon_Ball/Ball_A.png", {32, 32}}, {"Resources/T/Icon_Ball/Ball_B.png", {32, 32}},
      {"Resources/T/Icon_Ball/NoReset.png", {32, 32}}, {"Resources/T/Lang/使用.png", {160, 50}},
      {"Resources/T/Lang/Use.png", {120, 40}},       {"Resources/T/Lang/Use, now.png", {160, 50}},
      {"Resources/Skins/Ball_A.png", {64, 32}},      {"Resources/Skins/Ball_B.png", {64, 32}},
      {"Resources/Skys/Starry.png", {64, 32}}};
  // Together with the lookup of each expected path below, an equal count proves that no extra file
  // was written.
  ASSERT_EQ(one.size(), expected.size());
  for (const auto& [path, size] : expected) {
    ASSERT_TRUE(one.count(path)) << path;
    const Image img = Decode(one.at(path));
    EXPECT_EQ(img.w, size.first) << path;
    EXPECT_EQ(img.h, size.second) << path;
  }
  // The fill lands where the recipe puts it: opaque red in the middle of the box.
  const Image box = Decode(one.at("Resources/T/Public/red_box.png"));
  // Row 12, column 20 of a picture 40 wide is pixel 500, so its four bytes start at 2000.
  const uint8_t* mid = &box.rgba[(12 * 40 + 20) * 4];
  EXPECT_EQ(std::vector<int>(mid, mid + 4), (std::vector<int>{255, 0, 0, 255}));
  // The label's text leaves ink in the image, not an empty canvas.
  const Image label = Decode(one.at("Resources/T/Lang/使用.png"));
  int opaque = 0;
  // Starting at 3 and stepping by 4 visits the alpha bytes alone. More than 200 of the 8000 pixels
  // must be over half opaque.
  for (size_t i = 3; i < label.rgba.size(); i += 4) opaque += label.rgba[i] > 128;
  EXPECT_GT(opaque, 200);
}

// RGBA of pixel (x, y), top row first.
std::vector<int> At(const Image& img, int x, int y) {
  const uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.w + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

// The largest difference in a single channel, not a sum: ink {16, 32, 48, 255} against green {0,
// 255, 0, 255} gives 223.
int Step(const std::vector<int>& a, const std::vector<int>& b) {
  int most = 0;
  for (size_t i = 0; i < a.size(); ++i) most = std::max(most, std::abs(a[i] - b[i]));
  return most;
}

// Ball skins and sky pictures wrap a sphere: the seam column joins the first one no worse
// than neighbouring columns join inside. The skin's poles do not pinch its pattern: the
// top and bottom rows, a small ring round each pole, hold one colour.
TEST_F(ContentToolTest, BallSkinsAndSkyPicturesWrapTheSphereWithoutSeamOrPinch) {
  WriteSpriteRecipes(kSprites);
  ASSERT_EQ(RunSpritegen(root_ / "out"), 0) << errors_;
  for (const char* path : {"Resources/Skins/Ball_A.png", "Resources/Skys/Starry.png"}) {
    const Image img = Decode(ReadBytes(root_ / "out" / path));
    ASSERT_EQ(img.w, 64) << path;
    // The limit is measured, not fixed, because stars and the dot's edge make hard jumps of their
    // own. The seam may be as rough as the roughest pair of neighbours inside, but no rougher.
    int inside = 0, seam = 0;
    for (int y = 0; y < img.h; ++y) {
      for (int x = 1; x < img.w; ++x) inside = std::max(inside, Step(At(img, x - 1, y), At(img, x, y)));
      seam = std::max(seam, Step(At(img, img.w - 1, y), At(img, 0, y)));
    }
    EXPECT_LE(seam, inside) << path;
  }
  const Image skin = Decode(ReadBytes(root_ / "out/Resources/Skins/Ball_A.png"));
  int pole = 0;
  // Each pixel is compared with the row's first one, not with its neighbour; a slow drift round
  // the pole would pass a neighbour test.
  for (int y : {0, skin.h - 1})
    for (int x = 1; x < skin.w; ++x) pole = std::max(pole, Step(At(skin, 0, y), At(skin, x, y)));
  EXPECT_LE(pole, 8);
  // The skin shows the pattern's centre (the ink dot) front (+z) and back, the base at the sides.
  EXPECT_LE(Step(At(skin, 0, 16), {0x10, 0x20, 0x30, 255}), 8);
  // Column 32 of 64 is half a turn from column 0 and column 16 a quarter turn; row 16 of 32 is
  // next to the equator. The tolerance of 8 allows for small drawing differences.
  EXPECT_LE(Step(At(skin, 32, 16), {0x10, 0x20, 0x30, 255}), 8);
  EXPECT_LE(Step(At(skin, 16, 16), {0, 255, 0, 255}), 8);
  // The sun sits on the horizon along +z; the opposite horizon lets the gradient through.
  const Image sky = Decode(ReadBytes(root_ / "out/Resources/Skys/Starry.png"));
  EXPECT_EQ(At(sky, 0, 16), (std::vector<int>{255, 0, 0, 255}));
  EXPECT_EQ(At(sky, 32, 17)[3], 0);

  // Replaces skies.json alone. The other recipes have just been drawn without error, so the
  // failure must come from the unknown layer.
  WriteSkies(R"([{"rain": {}}])");
  EXPECT_EQ(RunSpritegen(root_ / "out"), 1);
  EXPECT_NE(errors_.find("skies.json: Starry.layers[0]: unknown sky layer \"rain\""), std::string::npos) << errors_;
}

TEST_F(ContentToolTest, ARenamedSpriteLeavesNoStaleFile) {
  WriteSpriteRecipes(R"({"sprites": [{"path": "Public/old", "size": [8, 8], "layers": [{"shape": {"circle": [4, 4, 3]}, "fill": "red"}]}]})");
  ASSERT_EQ(RunSpritegen(root_ / "out"), 0) << errors_;
  ASSERT_TRUE(fs::exists(root_ / "out/Resources/T/Public/old.png"));
  // Same output folder as before on purpose: the second run has to notice that `old` is no longer
  // in the recipes and delete it.
  WriteSpriteRecipes(R"({"sprites": [{"path": "Public/new", "size": [8, 8], "layers": [{"shape": {"circle": [4, 4, 3]}, "fill": "red"}]}]})");
  ASSERT_EQ(RunSpritegen(root_ / "out"), 0) << errors_;
  EXPECT_FALSE(fs::exists(root_ / "out/Resources/T/Public/old.png"));
  EXPECT_TRUE(fs::exists(root_ / "out/Resources/T/Public/new.png"));
  // This label belongs to both runs, so removing the stale sprite must not take wanted files with
  // it.
  EXPECT_TRUE(fs::exists(root_ / "out/Resources/T/Lang/Use.png"));
}

TEST_F(ContentToolTest, SpriteRecipeErrorsNameTheFileAndThePlace) {
  // Each entry breaks one thing in an otherwise valid recipe: a misspelt key, an unknown colour,
  // an unknown symbol, a template variable without a value, a name already taken and a path that
  // climbs out. The name clash needs no second entry, since balls.json already produces
  // `Icon_Ball/Ball_A` from its table.
  const struct {
    const char* sprites;
    const char* message;
  } cases[] = {
      {R"({"sprites": [{"path": "a", "size": [8, 8], "layers": [{"shape": {"circle": [4, 4, 3]}, "fil": "red"}]}]})",
       "sprites.json: a [T].layers[0]: unknown key \"fil\""},
      {R"({"sprites": [{"path": "a", "size": [8, 8], "layers": [{"shape": {"circle": [4, 4, 3]}, "fill": "teal"}]}]})",
       "unknown colour \"teal\""},
      {R"({"sprites": [{"path": "a", "size": [8, 8], "layers": [{"use": "nothing"}]}]})", "unknown symbol \"nothing\""},
      {R"({"sprites": [{"path": "a", "size": [8, 8], "template": "ball", "vars": {}}]})", "template needs a value for \"$pattern\""},
      {R"({"sprites": [{"path": "Icon_Ball/Ball_A", "size": [8, 8], "layers": []}]})", "a second sprite at T/Icon_Ball/Ball_A"},
      {R"({"sprites": [{"path": "../../escape", "size": [8, 8], "layers": []}]})", "path \"T/../../escape\" leaves the resource folder"},
  };
  for (const auto& c : cases) {
    WriteSpriteRecipes(c.sprites);
    EXPECT_EQ(RunSpritegen(root_ / "out"), 1) << c.sprites;
    // A substring search, so the tool may print more around the message. The status must be
    // exactly 1, which tells a reported error from a crash.
    EXPECT_NE(errors_.find(c.message), std::string::npos) << "stderr: " << errors_;
  }
}

// `valid` stays false and the numbers stay zero when the header is not accepted, so check it
// before the rest.
struct Wav {
  bool valid = false;
  int channels = 0, rate = 0, bits = 0;
  size_t frames = 0;
  std::vector<int16_t> samples;
};

// Accepts just the plain layout: a 44-byte header with the format block first and the data block
// right behind it. Both stored lengths must fit the file: 11025 mono frames take 22050 bytes, so
// the file has 22094 and the field at offset 4 must say 22086. A file with additional blocks
// counts as invalid.
Wav ParseWav(const std::vector<uint8_t>& b) {
  // WAV numbers are little-endian. The bytes are widened to unsigned before shifting, because a
  // high byte moved up by 24 could overflow a signed int.
  auto u32 = [&](size_t at) { return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24; };
  auto u16 = [&](size_t at) { return static_cast<int>(b[at] | b[at + 1] << 8); };
  Wav w;
  // The size test has to stay first: it stops the evaluation before the other conditions read
  // beyond a short file.
  if (b.size() < 44 || std::string(b.begin(), b.begin() + 4) != "RIFF" || std::string(b.begin() + 8, b.begin() + 16) != "WAVEfmt " ||
      u32(4) != b.size() - 8 || u16(20) != 1 || std::string(b.begin() + 36, b.begin() + 40) != "data" || u32(40) != b.size() - 44)
    return w;
  w.valid = true;
  w.channels = u16(22), w.rate = static_cast<int>(u32(24)), w.bits = u16(34);
  // Two bytes a sample are assumed here, while `bits` is merely passed on for the caller to check.
  // A stereo loop of 352800 data bytes gives 88200 frames.
  w.frames = (b.size() - 44) / 2 / static_cast<size_t>(w.channels);
  // u16 yields 0 to 65535; the cast to int16_t restores the sign, so 65535 becomes -1.
  for (size_t i = 44; i + 1 < b.size(); i += 2) w.samples.push_back(static_cast<int16_t>(u16(i)));
  return w;
}

TEST_F(ContentToolTest, SoundgenIsDeterministicAndWritesWavOfTheStatedLength) {
  WriteSoundRecipes();
  ASSERT_EQ(RunSoundgen(root_ / "one"), 0) << errors_;
  ASSERT_EQ(RunSoundgen(root_ / "two"), 0) << errors_;
  const auto one = ReadTree(root_ / "one");
  EXPECT_EQ(one, ReadTree(root_ / "two"));

  const struct {
    const char* path;
    int channels;
    size_t frames;
  } expected[] = {
      {"BundleSources/pageA/UI - click.wav", 1, 11025},  // 0.25 s, written to both pages
      {"BundleSources/pageB/UI - click.wav", 1, 11025},
      {"BundleSources/pageA/roll.wav", 1, 22050},
      {"BundleSources/pageB/loop.wav", 2, 88200},  // one 4/4 bar at 120 BPM
  };
  // The count also shows that clips limited to one set stay out of the other page: `roll` has no
  // copy in pageB, `loop` none in pageA.
  ASSERT_EQ(one.size(), std::size(expected));
  for (const auto& e : expected) {
    ASSERT_TRUE(one.count(e.path)) << e.path;
    const Wav w = ParseWav(one.at(e.path));
    ASSERT_TRUE(w.valid) << e.path;
    EXPECT_EQ(w.channels, e.channels) << e.path;
    EXPECT_EQ(w.rate, 44100) << e.path;
    EXPECT_EQ(w.bits, 16) << e.path;
    EXPECT_EQ(w.frames, e.frames) << e.path;
  }
  // A loop joins itself: the step across its end is no larger than the steps inside it.
  const Wav roll = ParseWav(one.at("BundleSources/pageA/roll.wav"));
  int largest_inside = 0;
  // Neighbouring entries are neighbouring moments because `roll` is mono; in a stereo clip they
  // would alternate between left and right. The subtraction is done in int, so even a full swing
  // of 65535 does not overflow.
  for (size_t i = 1; i < roll.samples.size(); ++i) largest_inside = std::max(largest_inside, std::abs(roll.samples[i] - roll.samples[i - 1]));
  EXPECT_LE(std::abs(roll.samples.front() - roll.samples.back()), largest_inside);
}

TEST_F(ContentToolTest, SoundRecipeErrorsNameTheClip) {
  WriteSoundRecipes();
  // Overwrites the valid sounds.json from the line above. The message must lead from the file
  // through the clip's name and layer index to the filter.
  WriteText(root_ / "art/sounds.json", R"({"pages": {"A": "pageA"}, "clips": [
    {"name": "bad", "length": 0.2, "layers": [{"wave": "sine", "filter": {"type": "notch", "freq": 100}}]}]})");
  EXPECT_EQ(RunSoundgen(root_ / "out"), 1);
  EXPECT_NE(errors_.find("sounds.json: bad.layers[0].filter: unknown filter type \"notch\""), std::string::npos) << errors_;
}

// Every clip the sound pages hold is a valid WAV (which names must be there is checked
// with the other content references, tests/content).
TEST(BuiltContent, SoundPagesHoldValidWavClips) {
  // Reads the content folder of the build, not recipes written by a test, so the content must have
  // been built beforehand.
  uintmax_t total = 0;
  std::set<std::string> clips;  // a clip in two pages counts once
  for (const char* page : {"audioclip", "audioclip_tessel", "music"}) {
    const fs::path file = fs::path(RB_CONTENT_DIR) / "StreamingAssets" / page;
    ASSERT_TRUE(fs::exists(file)) << file;
    const auto bundle = rb::AssetBundle::LoadFromFile(file.string());
    for (const auto& name : bundle->GetAllAssetNames()) {
      const auto bytes = bundle->LoadBytes(name, rb::AssetKind::AudioClip);
      // Entries that do not load as an audio clip are passed over, so a page may hold other assets
      // too.
      if (!bytes) continue;
      const Wav w = ParseWav(*bytes);
      EXPECT_TRUE(w.valid && w.rate == 44100 && w.bits == 16 && w.frames > 0) << page << "/" << name;
      // insert reports true just the first time a name is seen, so a clip found in two pages adds
      // its size once, though both copies are checked.
      if (clips.insert(name).second) total += bytes->size();
    }
  }
  // Without a lower limit the test would also pass on pages that hold no clips.
  EXPECT_GE(clips.size(), 26u);
  EXPECT_LT(total, 15u * 1000 * 1000) << "all audio should stay under 15 MB";
}

// The sprites the screens load by fixed path, for each mode's resource folder.
TEST(BuiltContent, NamedSpritesDecode) {
  const std::vector<std::string> paths{
      "UGUI/UI_Images/Public/KeyOn", "UGUI/UI_Images/Public/KeyOff", "UGUI/UI_Images/Public/icon_key_on",
      "UGUI/UI_Images/Public/icon_key_off", "UGUI/UI_Images/UI_OpenBox/BoxOpen", "UGUI/UI_Images/UI_Set/SwitchOn",
      "UGUI/UI_Images/UI_Set/SwitchOff", "UGUI/UI_Images/UI_Shop/SelectOn", "UGUI/UI_Images/UI_Shop/SelectOff",
      "UGUI/UI_Images/Icon_Ball/NoReset", "VozedOvud/UGUI/UI_Images/UI_Set/SwitchBg_ON", "VozedOvud/UGUI/UI_Images/UI_Set/SwitchBg_OFF",
      "VozedOvud/UGUI/UI_Images/Icon_Ball/NoReset", "Tessel/UGUI_Tessel/UI_Images_Tessel/Public/KeyOn",
      "Tessel/UGUI_Tessel/UI_Images_Tessel/Public/KeyOff", "Tessel/UGUI_Tessel/UI_Images_Tessel/UI_OpenBox/BoxOpen",
      "Tessel/UGUI_Tessel/UI_Images_Tessel/UI_OpenBox/BoxClose", "Tessel/UGUI_Tessel/UI_Images_Tessel/UI_Set/SwitchOn",
      "Tessel/UGUI_Tessel/UI_Images_Tessel/UI_Set/SwitchOff", "Tessel/UGUI_Tessel/UI_Images_Tessel/Icon_Ball/NoReset"};
  for (const auto& path : paths) {
    const fs::path file = fs::path(RB_CONTENT_DIR) / "Resources" / (path + ".png");
    // A missing file reads as no bytes and decodes to width 0, so one check covers both absent and
    // unreadable sprites. As it is an EXPECT, the loop goes on and lists each one that fails.
    const Image img = Decode(ReadBytes(file));
    EXPECT_GT(img.w, 0) << file;
  }
  EXPECT_TRUE(fs::exists(fs::path(RB_CONTENT_DIR) / "Resources/Fonts/SIMHEI.ttc"));
}

}  // namespace
