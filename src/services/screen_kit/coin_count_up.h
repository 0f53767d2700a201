// The coin counter counting up to a new balance while coins fly in: five steps, each
// swelling the text to 1.1 over 0.1 s, showing floor(timeNum x amount + coin) with
// timeNum 0.2 further on, and shrinking it back over 0.1 s; 1 s in all. The screens
// that grant coins (win screen, coin grant, wheel, skin trial) share it.
#pragma once

#include <string>

namespace rb {
class Text;
}

// `coin` is the balance before the grant; `timeNum` (the caller's progress field,
// normally 0 at the call) lives on the same screen as `coinText`: the steps are tweens
// of the text, which end quietly when the screen goes. `suffix` follows each figure
// (the skin trial's bar reads "1200/800").
void CoinCountUp(rb::Text& coinText, float& timeNum, int amount, int coin, const std::string& suffix = {});
