/*
 * Checks the material that ImageFlow gives to an Image on the same object: its shader, its
 * parameters after some frames, and that nothing is made where there is no Image.
 */
#include "extras/image/image_flow.h"

#include <gtest/gtest.h>

#include "platform/core/time.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace {

class ImageFlowTest : public ::testing::Test {
 protected:
  void SetUp() override { rb::World::Get().Reset(); }
  void TearDown() override { rb::World::Get().Reset(); }
};

TEST_F(ImageFlowTest, GivesTheImageAMaterialOfTheShaderAndFeedsItEveryFrame) {
  auto* go = rb::GameObject::Create("Title");
  auto* image = go->AddComponent<rb::Image>();
  go->SetActive(false);  // the fields first, as a scene file gives them
  auto* flow = go->AddComponent<ImageFlow>();
  flow->shader = "Shaders/UI_Flowlight";
  flow->length = 0.9f;
  flow->skewRadio = -1;
  go->SetActive(true);
  ASSERT_TRUE(image->material);
  EXPECT_EQ(image->material->shader, "Shaders/UI_Flowlight");
  for (int i = 0; i < 30; ++i) rb::World::Get().RunFrame(1.0f / 60);
  const auto& p = image->material->parameters;
  // Out-of-range fields arrive limited: the length of 0.9 set above becomes 0.5, and the skew of
  // -1 becomes 0.
  EXPECT_FLOAT_EQ(p.at("_Lengthlitandlar").x, 0.5f);
  EXPECT_FLOAT_EQ(p.at("_SkewRadio").x, 0);
  EXPECT_FLOAT_EQ(p.at("_MoveTime").x, rb::Time::time());
  EXPECT_FLOAT_EQ(p.at("_FlowlightColor").y, 0.92f);
  EXPECT_FLOAT_EQ(p.at("_WidthRate").x, 1);
  // The exact count means that feeding the shader another parameter requires a change here too.
  EXPECT_EQ(p.size(), 12u);
}

TEST_F(ImageFlowTest, WithoutAnImageItDoesNothing) {
  auto* flow = rb::GameObject::Create("Bare")->AddComponent<ImageFlow>();
  rb::World::Get().RunFrame(1.0f / 60);
  EXPECT_FALSE(flow->imageMat);
}

}  // namespace
