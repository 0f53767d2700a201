/*
 * Binds the buttons of each widget, when it awakes, to the tool method given as template argument.
 */
#include "sdk/tool/tool_widgets.h"

#include "platform/scene/game_object.h"
#include "platform/scene/registry.h"
#include "platform/ui/button.h"
#include "sdk/core/nx_config.h"

RB_REGISTER_COMPONENT(MoreGameWidget);
RB_REGISTER_COMPONENT(PrivacyWidget);

template <void (NxTool::*Jump)()>
void ToolJumpWidget<Jump>::Awake() {
  for (rb::Button* button : gameObject()->template GetComponentsInChildren<rb::Button>(true)) {
    button->onClick.AddListener([] {
      // The tool is looked up at each click, so a widget may awake before one exists; until then
      // clicks do nothing.
      if (NxConfig::nxTool) (NxConfig::nxTool.get()->*Jump)();
    });
  }
}

template class ToolJumpWidget<&NxTool::jumpMoreGame>;
template class ToolJumpWidget<&NxTool::jumpPravicy>;
