/*
 * Builds random names from a generator seeded afresh on each call, turns MD5 digests of a string
 * or a file into hex text, and destroys a parent's children. Both digest functions go through Hex,
 * which leaves the letter case to the caller. Strings get upper case and files lower, so results
 * for the same bytes can differ as text.
 */
#include "extras/image/utils.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <vector>

#include "platform/scene/game_object.h"
#include "platform/web/cipher.h"

namespace {

constexpr char kAlphabet[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
// Leaves out the terminating zero: 10 digits and 2 x 26 letters make 62.
constexpr int kAlphabetSize = sizeof(kAlphabet) - 1;

std::string Hex(const rb::cipher::Bytes& digest, const char* digits) {
  std::string out;
  for (unsigned char byte : digest) {
    // High half first: 0x3F becomes "3F" with upper-case digits.
    out += digits[byte >> 4];
    out += digits[byte & 15];
  }
  return out;
}

}  // namespace

std::string utils::rand_str(int len) {
  // A generator of its own: the runtime's shared one feeds replays and must not move.
  const auto seed = rb::cipher::RandomBytes(4);
  // Each byte is widened first; as an int, a byte of 128 or more shifted by 24 would not fit.
  std::mt19937 generator(static_cast<std::uint32_t>(seed[0]) | static_cast<std::uint32_t>(seed[1]) << 8 |
                         static_cast<std::uint32_t>(seed[2]) << 16 | static_cast<std::uint32_t>(seed[3]) << 24);
  // Both bounds are inclusive, hence the minus one.
  std::uniform_int_distribution<int> pick(0, kAlphabetSize - 1);
  std::string out;
  for (int i = 0; i < len; ++i) out += kAlphabet[pick(generator)];
  return out;
}

std::string utils::md5(const std::string& str) {
  return Hex(rb::cipher::Md5(rb::cipher::ByteView(reinterpret_cast<const unsigned char*>(str.data()), str.size())),
             "0123456789ABCDEF");
}

std::string utils::GetMD5HashFromFile(const std::string& fileName) {
  std::ifstream in(fileName, std::ios::binary);
  if (!in) throw std::runtime_error("GetMD5HashFromFile() fail,error:" + fileName + ": " + std::strerror(errno));
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw std::runtime_error("GetMD5HashFromFile() fail,error:" + fileName + ": read error");
  return Hex(rb::cipher::Md5(bytes), "0123456789abcdef");
}

void utils::DestroyAllChildren(rb::Transform* parent) {
  if (!parent) return;
  // A copy: destroying may not change the list while it is walked.
  std::vector<rb::GameObject*> children;
  for (const auto& child : parent->children()) children.push_back(child.get());
  for (rb::GameObject* child : children) rb::Destroy(child);
}
