/*
 * Walks a JSON value recursively and swaps each string that starts with '=' and has more after it
 * for the number its arithmetic yields. A recursive-descent parser computes the result while it
 * reads, with no syntax tree: Sum calls Product, Product calls Factor, and Factor calls Sum again
 * for a parenthesis. All three move the same cursor, i_.
 */
#include "size_expr.h"

#include <cctype>

namespace spritegen {
namespace {

// expr = term {(+|-) term}; term = factor {(*|/) factor}; factor = number | w | h | (expr) | -factor
class Expression {
 public:
  Expression(const std::string& text, float w, float h, const std::string& where)
      : s_(text), w_(w), h_(h), where_(where) {}

  float Evaluate() {
    const float v = Sum();
    Skip();
    // Leftover text is an error, so "w 2" fails instead of quietly yielding w.
    if (i_ != s_.size()) Error();
    return v;
  }

 private:
  [[noreturn]] void Error() const { Fail(where_, "bad size expression \"=" + s_ + "\""); }
  void Skip() { while (i_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[i_]))) ++i_; }
  bool Take(char c) {
    Skip();
    if (i_ < s_.size() && s_[i_] == c) return ++i_, true;
    return false;
  }
  float Sum() {
    // Folding from the left makes 10-4-3 give 3, not 9.
    float v = Product();
    for (;;) {
      if (Take('+')) v += Product();
      else if (Take('-')) v -= Product();
      else return v;
    }
  }
  float Product() {
    float v = Factor();
    for (;;) {
      if (Take('*')) v *= Factor();
      else if (Take('/')) v /= Factor();
      else return v;
    }
  }
  float Factor() {
    if (Take('-')) return -Factor();
    if (Take('(')) {
      const float v = Sum();
      if (!Take(')')) Error();
      return v;
    }
    if (Take('w')) return w_;
    if (Take('h')) return h_;
    Skip();
    size_t used = 0;
    float v = 0;
    try {
      v = std::stof(s_.substr(i_), &used);
    } catch (const std::exception&) {
      Error();
    }
    // stof reports how many characters it used: for "48/2" that is 2, which leaves the cursor on
    // the slash.
    i_ += used;
    return v;
  }

  std::string s_;
  size_t i_ = 0;
  float w_, h_;
  std::string where_;
};

}  // namespace

Json ResolveSizeExpressions(const Json& value, float w, float h, const std::string& where) {
  if (value.is_string()) {
    const auto& s = value.get_ref<const std::string&>();
    if (s.size() > 1 && s[0] == '=') return Expression(s.substr(1), w, h, where).Evaluate();
    return value;
  }
  if (value.is_array() || value.is_object()) {
    // Works on a copy, so the caller's template can be resolved again at another size.
    Json out = value;
    for (auto& [key, item] : out.items()) item = ResolveSizeExpressions(item, w, h, where);
    return out;
  }
  return value;
}

}  // namespace spritegen
