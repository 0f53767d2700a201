// The parameters of one advert or widget request: its position, whether a refresh
// timer sent it, and where to place a view (parent node, edge margins, scale).
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/object.h"
#include "platform/scene/game_object.h"

struct NxAdParame {
  int location = 0;
  bool isTimeRefresh = false;
  rb::Ref<rb::GameObject> parent;
  // Margins in the parent's units; negative: not given.
  float left = -1, top = -1, right = -1, bottom = -1;
  float scale = 1;
  // The screen size in pixels when the record was built.
  int winSizeWidth = 0, winSizeHeight = 0;

  NxAdParame();
  NxAdParame(int location, bool isTimeRefresh);
  NxAdParame(rb::GameObject* parent, float left, float top, float right, float bottom);
  NxAdParame(rb::GameObject* parent, float left, float top, float right, float bottom, float scale);

  // "adParame: #location=1  #parent=UI_Main #left=0 ..." (no parent: an empty name).
  std::string ToString() const;
  // The record for the Android bridge: every field by name in declaration order, the
  // parent always null.
  nlohmann::ordered_json ToJson() const;
  // Sets the screen size to the current one.
  void ReadScreenSize();
};
