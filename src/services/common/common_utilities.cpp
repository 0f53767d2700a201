/*
 * Helpers for dates, vector text, rotations, angles and character detection that keep no state
 * between calls. StChangeV3() uses Trim() on its pieces; the others do not depend on one another.
 */
#include "services/common/common_utilities.h"

#include <charconv>
#include <stdexcept>
#include <string>
#include <vector>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/quaternion.hpp>

#include "platform/scene/transform.h"

namespace {

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t";
  size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  // For "  4.5 " the first non-blank is at 2 and the last at 4, so 4 + 1 - 2 = 3 characters are
  // kept.
  return text.substr(first, text.find_last_not_of(kSpace) + 1 - first);
}

}  // namespace

bool CommonUtilities::IsOneDay(DateTime t1, DateTime t2) {
  // Flooring to whole days makes 23:59 and 00:01 of the next day differ, though they are two
  // minutes apart.
  return std::chrono::floor<std::chrono::days>(t1) == std::chrono::floor<std::chrono::days>(t2);
}

rb::Vec3 CommonUtilities::StChangeV3(std::string_view name) {
  std::string text;
  // Parentheses are dropped wherever they stand, so "1,2,3" and "(1,2,3)" give the same vector.
  for (char c : name) {
    if (c != '(' && c != ')') text += c;
  }
  // The pieces are views into text, which must stay unchanged while they are in use.
  std::vector<std::string_view> pieces;
  std::string_view rest = text;
  for (size_t comma; (comma = rest.find(',')) != std::string_view::npos; rest.remove_prefix(comma + 1)) {
    pieces.push_back(rest.substr(0, comma));
  }
  // No comma follows the last piece; without this push "(1, 2, 3)" would give only two.
  pieces.push_back(rest);
  auto fail = [&](const std::string& why) {
    throw std::invalid_argument("StChangeV3(\"" + std::string(name) + "\"): " + why);
  };
  if (pieces.size() < 3) fail("fewer than three numbers");
  rb::Vec3 v;
  for (int i = 0; i < 3; ++i) {
    std::string_view piece = Trim(pieces[i]);
    auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), v[i]);
    // from_chars stops at the first character it cannot use, so "1.5x" parses as 1.5 and only the
    // end check rejects it.
    if (piece.empty() || error != std::errc() || end != piece.data() + piece.size()) {
      fail("piece " + std::to_string(i + 1) + " \"" + std::string(pieces[i]) + "\" is not a number");
    }
  }
  return v;
}

void CommonUtilities::UILookAt(rb::Transform& transform, const rb::Vec3& dir, const rb::Vec3& lookAxis) {
  rb::Vec3 from = rb::math::SafeNormalize(lookAxis), to = rb::math::SafeNormalize(dir);
  bool degenerate = from == rb::Vec3(0) || to == rb::Vec3(0);
  transform.setRotation(degenerate ? rb::Quat(1, 0, 0, 0) : glm::rotation(from, to));
}

float CommonUtilities::GetTargetAngle(const rb::Transform& target, const rb::Transform& transform) {
  rb::Vec3 d = target.position() - transform.position();
  return rb::math::SignedAngle(rb::math::kForward, d, rb::math::kUp);
}

bool CommonUtilities::HasChinese(std::string_view str) {
  // U+4E00..U+9FA5 are all three-byte sequences: 1110xxxx 10xxxxxx 10xxxxxx.
  auto continuation = [](unsigned char c) { return (c & 0xC0) == 0x80; };
  // Written as i + 2 < size() because size() - 2 would wrap around for a text shorter than two
  // bytes.
  for (size_t i = 0; i + 2 < str.size(); ++i) {
    auto b0 = static_cast<unsigned char>(str[i]), b1 = static_cast<unsigned char>(str[i + 1]),
         b2 = static_cast<unsigned char>(str[i + 2]);
    if ((b0 & 0xF0) != 0xE0 || !continuation(b1) || !continuation(b2)) continue;
    // The payload bits are joined as 4 + 6 + 6: the bytes E4 B8 AD give 4, 38 and 2D hex, hence
    // U+4E2D, which is in range.
    char32_t code = (char32_t(b0 & 0x0F) << 12) | (char32_t(b1 & 0x3F) << 6) | char32_t(b2 & 0x3F);
    if (code >= 0x4E00 && code <= 0x9FA5) return true;
    // Together with the loop's own ++i this steps over the whole three-byte sequence.
    i += 2;
  }
  return false;
}
