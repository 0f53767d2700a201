// The rule of every screen that grants something for a rewarded video: without
// adverts the reward comes at once; otherwise the video's success grants it, and its
// failure shows the advert service's message and changes nothing (no retry).
#pragma once

#include <functional>

namespace rb {
class Component;
}

// `grant` runs only while `screen` is alive: a video that ends after its screen was
// closed has nothing left to update.
void GrantByRewardedVideo(const rb::Component& screen, std::function<void()> grant);
