/*
 * Covers parsing a vector from text, finding Chinese characters in UTF-8, and two transform
 * helpers, one measuring an angle and one turning an object. The text checks are plain tables of
 * input and result. The transform checks build objects in the shared world, which the fixture
 * resets before and after each test.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "services/common/common_utilities.h"

namespace {

void ExpectNear(const rb::Vec3& actual, const rb::Vec3& expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-5f) << what;
}

TEST(StChangeV3, ReadsTheFirstThreeNumbersOfAVectorText) {
  // Brackets, spaces and tabs around the numbers are ignored, exponents are read, and a fourth
  // number is dropped.
  const std::pair<const char*, rb::Vec3> cases[] = {
      {"(1.5, -2.0, 3.0)", {1.5f, -2, 3}},
      {"1,2,3", {1, 2, 3}},
      {" ( 0.1 ,\t0.2 , 0.3 ) ", {0.1f, 0.2f, 0.3f}},
      {"(1, 2, 3, 4)", {1, 2, 3}},
      {"((-0.5), 1e2, 0)", {-0.5f, 100, 0}},
  };
  for (const auto& [text, expected] : cases) ExpectNear(CommonUtilities::StChangeV3(text), expected, text);
}

TEST(StChangeV3, RejectsTextThatIsNotThreeNumbers) {
  // A missing, empty or non-numeric part is an error, as are trailing letters ("3m") and
  // separators other than commas.
  for (const char* bad : {"", "()", "(1, 2)", "(1, x, 3)", "(1,,3)", "(1, 2, 3m)", "(1;2;3)"}) {
    EXPECT_THROW(CommonUtilities::StChangeV3(bad), std::invalid_argument) << bad;
  }
}

TEST(HasChinese, FindsACharacterOfTheUnifiedIdeographRange) {
  // Characters are given as UTF-8 bytes, so the table can sit exactly on both ends of the range
  // and one step outside. A sequence cut off after two of its three bytes counts as no character.
  const std::pair<const char*, bool> cases[] = {
      {"Rolling Ball", false},
      {"", false},
      {"ab\xE4\xB8\xADz", true},      // 中
      {"\xE4\xB8\x80", true},          // U+4E00, first of the range
      {"\xE9\xBE\xA5", true},          // U+9FA5, last of the range
      {"\xE9\xBE\xA6", false},         // U+9FA6, just past it
      {"\xE4\xB7\xBF", false},         // U+4DFF, just before it
      {"\xE3\x81\x82", false},         // あ
      {"caf\xC3\xA9", false},          // é
      {"ab\xE4\xB8", false},           // a cut-off sequence
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(CommonUtilities::HasChinese(text), expected) << text;
}

class TransformUtilities : public ::testing::Test {
 protected:
  void SetUp() override { rb::World::Get().Reset(); }
  void TearDown() override { rb::World::Get().Reset(); }
  static rb::Transform& Make(const rb::Vec3& position, rb::Transform* parent = nullptr) {
    rb::Transform& t = rb::GameObject::Create("node", parent)->transform();
    t.setPosition(position);
    return t;
  }
};

TEST_F(TransformUtilities, TargetAngleIsMeasuredFromWorldForward) {
  // A turned object: its own facing must not matter.
  rb::Transform& self = Make({1, 0, 1});
  self.setEulerAngles({0, 90, 0});
  // The offset from (1, 0, 1) decides: (6, 0, 1) lies 5 along x and gives 90, while the other side
  // is negative. Straight behind is 180, and the object's own position gives 0. Height counts as
  // well: (1, 5, -4) is the offset (0, 5, -5), which is 135 from forward, not 180.
  const std::pair<rb::Vec3, float> cases[] = {
      {{1, 0, 6}, 0},     {{6, 0, 1}, 90},  {{-4, 0, 1}, -90},
      {{1, 0, -4}, 180},  {{1, 0, 1}, 0},   {{2, 0, 0}, 135},
      {{0, 0, 0}, -135},  {{1, 5, -4}, 135},
  };
  for (const auto& [position, expected] : cases) {
    EXPECT_NEAR(CommonUtilities::GetTargetAngle(Make(position), self), expected, 1e-3f)
        << position.x << "," << position.y << "," << position.z;
  }
}

TEST_F(TransformUtilities, LookAtTurnsTheAxisOntoTheDirectionTheShortestWay) {
  // Under a turned parent, so that setting the local rotation instead would show.
  rb::Transform& parent = Make({0, 0, 0});
  parent.setEulerAngles({30, 40, 50});
  rb::Transform& child = Make({0, 0, 0}, &parent);
  const std::pair<rb::Vec3, rb::Vec3> cases[] = {
      {{1, 0, 0}, {0, 0, 1}},  {{0, 2, 0}, {0, 0, 1}}, {{0, 0, -1}, {0, 0, 1}},
      {{0, 0, 3}, {0, 0, 1}},  {{1, 1, 0}, {0, 1, 0}},
  };
  for (const auto& [dir, axis] : cases) {
    CommonUtilities::UILookAt(child, dir, axis);
    std::string what = "dir " + std::to_string(dir.x) + "," + std::to_string(dir.y) + "," + std::to_string(dir.z);
    // Only the direction of dir matters: {0, 2, 0} must turn the axis just as a unit vector would,
    // and the axis keeps its own length.
    ExpectNear(child.rotation() * axis, glm::normalize(dir) * glm::length(axis), what);
    // The whole world rotation may be no larger than the angle between axis and direction, which
    // rules out extra roll about the target. For (1, 1, 0) and the axis (0, 1, 0) that is 45
    // degrees.
    EXPECT_NEAR(rb::math::Angle(rb::Quat(1, 0, 0, 0), child.rotation()), rb::math::Angle(axis, dir), 1e-2f) << what;
  }
  // A zero vector cannot be normalised, so this input needs its own handling; forward must still
  // map onto forward afterwards.
  CommonUtilities::UILookAt(child, {0, 0, 0}, {0, 0, 1});
  ExpectNear(child.rotation() * rb::math::kForward, rb::math::kForward, "zero direction");
}

}  // namespace
