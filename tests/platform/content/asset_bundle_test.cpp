/*
 * Packs small pages of assets into zip archives in memory, opens them as bundles and checks what
 * can be found, built or decoded from them. Assets are looked up by name and kind, where the name
 * is the file name without its folder and kind extension. The manifest tests cover the separate
 * JSON list of pages and their dependencies. Refusals are compared by the text of the
 * ContentError, which names the page, file or field at fault.
 */
#include "platform/content/asset_bundle.h"

#include <gtest/gtest.h>

#include <zip.h>

#include <algorithm>
#include <ctime>
#include <functional>

#include "platform/content/content_error.h"
#include "platform/content/content_test_support.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_file.h"
#include "platform/scene/world.h"

namespace {

using rb::AssetKind;
using rb::test::Bytes;

// One file of each kind used here: material, sound, template and text. "Gate_2.1.wav" has a dot
// inside its name and Thing lies in a subfolder, so both parts of the naming rule are exercised.
std::vector<rb::BundleEntry> SkyPage() {
  return {{"Sky_Day.mat.json", Bytes(rb::test::kSkyMaterial)},
          {"Gate_2.1.wav", rb::test::WavBytes(0.1f)},
          {"sub/Thing.prefab.json", Bytes(rb::test::kTemplate)},
          {"notes.txt", Bytes("hello")}};
}

// The second "test" is the bundle's name, which comes back as the prefix of labels such as
// "test/notes.txt".
std::unique_ptr<rb::AssetBundle> Open(std::vector<rb::BundleEntry> entries) {
  return rb::AssetBundle::LoadFromMemory(rb::WriteBundleArchive(std::move(entries), "test"), "test");
}

TEST(BundleArchive, SameEntriesInAnyOrderGiveTheSameBytesWithTheFixedTimestamp) {
  auto entries = SkyPage();
  const auto first = rb::WriteBundleArchive(entries, "skybox");
  std::reverse(entries.begin(), entries.end());
  EXPECT_EQ(rb::WriteBundleArchive(entries, "skybox"), first);

  zip_error_t error;
  // The 0 tells libzip not to free the buffer, so `first` must outlive the archive.
  zip_source_t* source = zip_source_buffer_create(first.data(), first.size(), 0, &error);
  zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, &error);
  ASSERT_NE(archive, nullptr);
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
    zip_stat_t stat;
    ASSERT_EQ(zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat), 0);
    const std::string name = stat.name;
    // Sounds are stored uncompressed; everything else is deflated.
    EXPECT_EQ(stat.comp_method, name.ends_with(".wav") ? ZIP_CM_STORE : ZIP_CM_DEFLATE) << name;
    std::tm when{};
    // Zip times carry no time zone and libzip converts them as local time, so reading them back as
    // local time gives 1980 in whatever zone the test runs.
    localtime_r(&stat.mtime, &when);
    EXPECT_EQ(when.tm_year + 1900, 1980) << name;
  }
  // Discarding frees the archive without trying to write anything back.
  zip_discard(archive);
}

TEST(BundleArchive, RefusesFilesOfNoAssetKindAndTwoFilesOfOneAsset) {
  // Two files clash when both name and kind agree, even in different folders. The message puts the
  // later entry first.
  const std::pair<std::vector<rb::BundleEntry>, const char*> cases[] = {
      {{{"README.md", Bytes("x")}}, "page 'p': README.md: not an asset file (unknown extension)"},
      {{{"a/Sky.mat.json", Bytes("{}")}, {"b/Sky.mat.json", Bytes("{}")}},
       "page 'p': b/Sky.mat.json and a/Sky.mat.json are both the material 'Sky'"},
  };
  for (const auto& [entries, message] : cases) {
    try {
      rb::WriteBundleArchive(entries, "p");
      ADD_FAILURE() << message;
    } catch (const rb::ContentError& e) {
      EXPECT_STREQ(e.what(), message);
    }
  }
}

TEST(AssetBundle, AssetsAreFoundByNameAndKindWhateverTheirFolder) {
  auto bundle = Open(SkyPage());
  // The expected order is by character code, so the lower-case "notes" comes after the capitals.
  // Only ".wav" is cut from "Gate_2.1.wav".
  EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"Gate_2.1", "Sky_Day", "Thing", "notes"}));
  EXPECT_TRUE(bundle->Contains("Gate_2.1", AssetKind::AudioClip));
  EXPECT_FALSE(bundle->Contains("Gate_2.1", AssetKind::Text));
  EXPECT_EQ(bundle->LoadText("notes"), "hello");
  EXPECT_EQ(bundle->LoadText("Sky_Day", AssetKind::Material), rb::test::kSkyMaterial);
  EXPECT_EQ(bundle->LoadBytes("Gate_2.1", AssetKind::AudioClip), rb::test::WavBytes(0.1f));
  // An absent asset is an empty result here and a null pointer from the template and shared loads,
  // not an exception.
  EXPECT_EQ(bundle->LoadBytes("Sky_Night", AssetKind::Material), std::nullopt);
  EXPECT_EQ(bundle->Label("Thing", AssetKind::Template), "test/Thing.prefab.json");
}

TEST(AssetBundle, TemplatesAreBuiltOnceAndAgainAfterTheWorldIsReset) {
  rb::World::Get().Reset();
  auto bundle = Open(SkyPage());
  const rb::GameObject* thing = bundle->LoadTemplate("Thing");
  ASSERT_NE(thing, nullptr);
  EXPECT_EQ(thing->name(), "Thing");
  EXPECT_NE(thing->transform().Find("Part"), nullptr);
  EXPECT_EQ(bundle->LoadTemplate("Thing"), thing);
  EXPECT_EQ(bundle->LoadTemplate("Nothing"), nullptr);
  // The reset takes the built template with it, so `thing` must not be used afterwards. The new
  // one is checked by name, since a new object may land at the old address and comparing pointers
  // would prove nothing.
  rb::World::Get().Reset();
  const rb::GameObject* again = bundle->LoadTemplate("Thing");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->name(), "Thing");
  rb::World::Get().Reset();
}

TEST(AssetBundle, SharedAssetsAreDecodedOnce) {
  auto bundle = Open(SkyPage());
  int decoded = 0;
  // Counts its runs: the repeated load returns the first object and the absent name never gets
  // this far, which leaves the count at 1.
  auto decode = [&](const rb::AssetBundle::Bytes& bytes, const std::string& label) {
    ++decoded;
    return std::make_shared<const std::string>(label + ":" + std::string(bytes.begin(), bytes.end()));
  };
  auto first = bundle->LoadShared<std::string>("notes", AssetKind::Text, decode);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(*first, "test/notes.txt:hello");
  EXPECT_EQ(bundle->LoadShared<std::string>("notes", AssetKind::Text, decode), first);
  EXPECT_EQ(bundle->LoadShared<std::string>("absent", AssetKind::Text, decode), nullptr);
  EXPECT_EQ(decoded, 1);
}

TEST(AssetBundle, AnEmptyPageOpensWithoutAssets) { EXPECT_TRUE(Open({})->GetAllAssetNames().empty()); }

TEST(AssetBundle, AMissingFileOrBytesThatAreNoArchiveGiveErrorsNamingThem) {
  rb::test::TempContent content;
  content.Write("StreamingAssets/broken", "not a zip");
  // Each case is a function, so that the failing load runs inside the try below and not while the
  // table is built.
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[&] { rb::AssetBundle::LoadFromFile(content.PageFile("absent")); },
       content.PageFile("absent") + ": cannot open asset bundle: No such file"},
      {[&] { rb::AssetBundle::LoadFromFile(content.PageFile("broken")); },
       content.PageFile("broken") + ": cannot open asset bundle: Not a zip archive"},
      {[] { rb::AssetBundle::LoadFromMemory(Bytes("junk"), "music"); },
       "music: cannot open asset bundle: Not a zip archive"},
  };
  for (const auto& [open, message] : cases) {
    try {
      open();
      ADD_FAILURE() << message;
    } catch (const rb::ContentError& e) {
      EXPECT_EQ(e.what(), message);
    }
  }
}

TEST(BundleManifest, RoundTripsAndReadsDependenciesInOrder) {
  // "common" is needed by "level" directly and again through "skybox", yet it is listed once and
  // ahead of "skybox".
  rb::AssetBundleManifest manifest({{"common", {}}, {"level", {"common", "skybox"}}, {"skybox", {"common"}}});
  auto read = rb::AssetBundleManifest::Parse(manifest.ToJson(), "Android/AssetBundleManifest");
  EXPECT_EQ(read.GetAllAssetBundles(), (std::vector<std::string>{"common", "level", "skybox"}));
  EXPECT_EQ(read.GetAllDependencies("level"), (std::vector<std::string>{"common", "skybox"}));
  // An unknown page gives an empty list, just as "common" would; Contains is what tells the two
  // apart.
  EXPECT_TRUE(read.GetAllDependencies("unknown").empty());
  EXPECT_FALSE(read.Contains("unknown"));
}

TEST(BundleManifest, BrokenManifestsAreRefusedWithThePlace) {
  const std::pair<const char*, const char*> cases[] = {
      {"{", "M: syntax error: "},
      {R"({"pages": 3})", R"(M: expects an object with a "pages" list)"},
      {R"({"pages": [{"dependencies": []}]})", R"(M: pages[0] expects an object with a "name")"},
      {R"({"pages": [{"name": "../secret"}]})", R"(M: pages[0].name: "../secret" is not a page name)"},
      {R"({"pages": [{"name": "a", "dependencies": [1]}]})", "M: pages[0].dependencies expects a page name, got 1"},
      {R"({"pages": [{"name": "a"}, {"name": "a"}]})", "M: manifest: page 'a' is listed twice"},
  };
  for (auto [text, message] : cases) {
    try {
      rb::AssetBundleManifest::Parse(text, "M");
      ADD_FAILURE() << text;
    } catch (const rb::ContentError& e) {
      // Only the start is compared, because a syntax error goes on with the JSON parser's own
      // wording.
      EXPECT_TRUE(std::string(e.what()).starts_with(message)) << e.what();
    }
  }
}

}  // namespace
