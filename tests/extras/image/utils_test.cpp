/*
 * Calls the utils helpers directly and compares them with known results: fixed MD5 digests, the
 * exact text of an error, and a small scene whose world is reset before and after use.
 */
#include "extras/image/utils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <stdexcept>

#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace {


TEST(Utils, RandomTextsHaveTheLengthAndUseTheWholeAlphabet) {
  EXPECT_EQ(utils::rand_str(0), "");
  EXPECT_EQ(utils::rand_str(8).size(), 8u);
  // 200 texts of 62 characters make 12,400 draws, about 200 for each of the 62 characters if they
  // are evenly drawn, so a missing one points to the alphabet and not to chance. The set also
  // sorts them into the ASCII order of the expected text.
  std::set<char> seen;
  for (int i = 0; i < 200; ++i) {
    for (char c : utils::rand_str(62)) seen.insert(c);
  }
  EXPECT_EQ(std::string(seen.begin(), seen.end()), "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  EXPECT_NE(utils::rand_str(16), utils::rand_str(16));
}

TEST(Utils, Md5OfATextIsUpperCaseAndOfTheSameBytesInAFileLowerCase) {
  EXPECT_EQ(utils::md5(""), "D41D8CD98F00B204E9800998ECF8427E");
  EXPECT_EQ(utils::md5("abc"), "900150983CD24FB0D6963F7D28E17F72");
  const std::string text = "滚球 rolling ball";  // UTF-8 bytes
  auto file = std::filesystem::temp_directory_path() / ("rb_md5_" + std::to_string(std::random_device{}()));
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before it is hashed.
  std::ofstream(file, std::ios::binary) << text;
  std::string lower = utils::md5(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  EXPECT_EQ(utils::GetMD5HashFromFile(file.string()), lower);
  std::filesystem::remove(file);
}

TEST(Utils, Md5OfAMissingFileSaysWhy) {
  try {
    utils::GetMD5HashFromFile("/nonexistent/rb/file.bin");
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()),
              "GetMD5HashFromFile() fail,error:/nonexistent/rb/file.bin: No such file or directory");
  }
}

TEST(Utils, DestroyAllChildrenTakesEveryChildAtTheEndOfTheFrame) {
  rb::World::Get().Reset();
  auto* parent = rb::GameObject::Create("Parent");
  for (const char* name : {"A", "B", "C"}) rb::GameObject::Create(name, &parent->transform());
  utils::DestroyAllChildren(&parent->transform());
  // The children go only when a frame ends, so one frame must run before the check.
  rb::World::Get().RunFrame(1.0f / 60);
  EXPECT_TRUE(parent->transform().children().empty());
  rb::World::Get().Reset();
}

}  // namespace
