// On the "oppo" Android channel the publisher's overlay covers the lower screen, so
// the centred panel of a dialog (pause, coin grant) sits 250 units higher there.
#pragma once

namespace rb {
class GameObject;
}

// Logs "oppo渠道" and moves the panel to anchored position (0, 250) on that channel;
// nothing elsewhere.
void ShiftPanelOnOppoChannel(rb::GameObject& panel);
