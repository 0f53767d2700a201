// Content that cannot be found or read: a missing page file, a page without the asset
// asked for, a damaged archive or manifest. The message names the page and the asset.
#pragma once

#include <stdexcept>

namespace rb {

class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace rb
