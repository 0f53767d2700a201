/*
 * Raises a dialog's panel on one channel; the position is absolute, so a repeated call does not
 * raise it further.
 */
#include "services/screen_kit/oppo_panel_shift.h"

#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"
#include "sdk/core/plat_utils.h"
#include "base/debugger.h"

void ShiftPanelOnOppoChannel(rb::GameObject& panel) {
  if (PlatUtils::native_channel != "oppo") return;
  Debugger::Log("oppo渠道");
  if (auto* rect = panel.GetComponent<rb::RectTransform>()) rect->setAnchoredPosition({0, 250});
}
