// Small helpers a scene's scripts share: random names, MD5 digests, clearing a parent.
#pragma once

#include <string>

namespace rb {
class Transform;
}

class utils {
 public:
  // `len` characters drawn uniformly from the digits, a-z and A-Z.
  static std::string rand_str(int len);
  // MD5 of the text's UTF-8 bytes, 32 upper-case hex digits.
  static std::string md5(const std::string& str);
  // MD5 of the file's bytes, 32 lower-case hex digits. Throws std::runtime_error
  // "GetMD5HashFromFile() fail,error:" + the cause when the file cannot be read.
  static std::string GetMD5HashFromFile(const std::string& fileName);
  // Destroys every child of `parent` (at the end of the frame, as every Destroy).
  static void DestroyAllChildren(rb::Transform* parent);
};
