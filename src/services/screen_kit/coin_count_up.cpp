/*
 * Runs the count as a chain of tween callbacks: swell, advance the figure, shrink, then call
 * itself again until the progress reaches 1. The progress lives in the caller's field, so it must
 * outlast the chain.
 */
#include "services/screen_kit/coin_count_up.h"

#include <cmath>
#include <string>

#include "platform/scene/transform.h"
#include "platform/tween/transform_tweens.h"
#include "platform/ui/text.h"

namespace {

constexpr float kStep = 0.2f;
constexpr float kHalfStepSeconds = 0.1f;
// z 0 as the counter's own tween has it; a UI text is flat.
const rb::Vec3 kSwollen(1.1f, 1.1f, 0);
const rb::Vec3 kRest(1, 1, 0);

}  // namespace

void CoinCountUp(rb::Text& coinText, float& timeNum, int amount, int coin, const std::string& suffix) {
  rb::Ref<rb::Text> text(&coinText);
  float* progress = &timeNum;
  rb::tween::Scale(coinText.transform(), kSwollen, kHalfStepSeconds).OnComplete([text, progress, amount, coin, suffix] {
    *progress += kStep;
    // With amount 100 and coin 50 the text shows 70, 90, 110, 130, 150.
    text->text = std::to_string(static_cast<long long>(std::floor(*progress * amount + coin))) + suffix;
    rb::tween::Scale(text->transform(), kRest, kHalfStepSeconds).OnComplete([text, progress, amount, coin, suffix] {
      if (*progress < 1) CoinCountUp(*text, *progress, amount, coin, suffix);
    });
  });
}
