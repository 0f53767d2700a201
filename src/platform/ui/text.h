// A text label laid out inside its rectangle.
#pragma once

#include <string>

#include "platform/ui/graphic.h"

namespace rb {

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

class Text final : public Graphic {
  RB_COMPONENT(Text)

 public:
  std::string text;
  // Resource path of the font, without extension; empty: the default font.
  std::string font;
  // Line height in the text's own units (canvas units at scale 1).
  int fontSize = 14;
  TextAnchor alignment = TextAnchor::UpperLeft;

  void Fields(FieldVisitor& v) override;
};

}  // namespace rb
