/*
 * Both overloads share one std::to_chars template, so a float stays a float: 0.1f gives "0.1", not
 * 0.10000000149011612.
 */
#include "sdk/core/nx_text.h"

#include <charconv>

namespace {

template <class T>
std::string Shortest(T value) {
  // Room enough: the longest shortest form of a double takes 24 characters, as in
  // -2.2250738585072014e-308.
  char buffer[32];
  auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string(buffer, end);
}

}  // namespace

std::string NxNumberText(double value) { return Shortest(value); }
std::string NxNumberText(float value) { return Shortest(value); }
