// VozedOvud's dialogs are laid out for a 1080-unit-wide screen: on a narrower one a
// panel shrinks by width / 1080 so that it stays whole.
#pragma once

namespace rb {
class GameObject;
}

// Scales `panel` to (a, a, 0), a = `screen`'s rectangle width / 1080, when a < 1.
void FitPanelToWidth(const rb::GameObject& screen, rb::GameObject& panel);
