/*
 * Checks that built-in resources are found by path without extension and filtered by the kind
 * asked for. One test writes the same path under two content roots in turn, to show that an asset
 * is shared within a root but not across roots.
 */
#include "platform/content/resources.h"

#include <gtest/gtest.h>

#include "platform/content/content_test_support.h"

namespace {

TEST(BuiltInResources, TypedLoadsShareOneAssetPerPathAndContentRoot) {
  // Declared outside the block so the first asset is still held when the second root loads the
  // same path; a cache keyed by path alone would return the old text.
  std::shared_ptr<const rb::TextAsset> first;
  {
    rb::test::TempContent content;
    content.Write("Resources/Excels/balls.csv", "id\n0\n");
    content.Write("Resources/Public/KeyOn.png", "png");
    first = rb::resources::LoadTextAsset("Excels/balls");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name, "balls");
    EXPECT_EQ(first->text, "id\n0\n");
    EXPECT_EQ(rb::resources::LoadTextAsset("Excels/balls"), first);

    auto sprite = rb::resources::LoadFile<rb::AssetKind::Texture>("Public/KeyOn");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->path, "Public/KeyOn");
    EXPECT_EQ(sprite->file, content.root() + "/Resources/Public/KeyOn.png");
    EXPECT_EQ(rb::resources::LoadFile<rb::AssetKind::Font>("Public/KeyOn"), nullptr);
    EXPECT_EQ(rb::resources::LoadTextAsset("Excels/skys"), nullptr);
  }
  rb::test::TempContent other;
  other.Write("Resources/Excels/balls.csv", "id\n1\n");
  auto second = rb::resources::LoadTextAsset("Excels/balls");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->text, "id\n1\n");
}

}  // namespace
