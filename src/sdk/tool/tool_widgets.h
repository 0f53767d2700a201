// The more-games and privacy widgets: a click on any of their buttons opens the page
// through the platform tool.
#pragma once

#include "platform/scene/component.h"
#include "sdk/tool/nx_tool.h"

template <void (NxTool::*Jump)()>
class ToolJumpWidget : public rb::Behaviour {
 protected:
  // Listeners are not copied with a template, so every live widget binds its own.
  void Awake() override;
};

class MoreGameWidget final : public ToolJumpWidget<&NxTool::jumpMoreGame> {
  RB_COMPONENT(MoreGameWidget)
};

class PrivacyWidget final : public ToolJumpWidget<&NxTool::jumpPravicy> {
  RB_COMPONENT(PrivacyWidget)
};
