// The on-screen notice that the player's progress cannot be saved: a small bar at the
// top of the screen, in the interface language, over every screen and across scene
// loads. It lets taps through to the screen below.
#pragma once

#include <string>

#include "services/localization/language_type.h"

namespace rb {
class GameObject;
}

// The notice's text in `language` (English for a language the game has no text in).
std::string SaveNoticeText(LanguageType language);
// Shows the notice (once: a shown notice stays) or takes it away.
void ShowSaveNotice(bool shown);
// The notice's bar ("SaveNotice/Bar"), nullptr while it is not shown.
rb::GameObject* SaveNotice();
