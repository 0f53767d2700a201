// Hooks of the host mini-game platform that its ad agent calls; the platform's own
// code would fill them in, the game's build leaves them empty.
#pragma once

#include <string>

struct NxHostHooks {
  static void showZezBannerAd(int) {}
  static void showZezIntersititialAd(int) {}
  static void hideZezBannerAd() {}
  static void showZezCustomAd(const std::string&) {}
  static void hideZezCustomAd(int) {}
};
