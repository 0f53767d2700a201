// The switches of one advert position from "ad_location_configs". A position without
// an entry allows both.
#pragma once

#include <string>

struct NxAdConfig {
  int location = -1;
  bool show_banner_ad = true;
  bool show_intersitial_ad = true;

  // "#location=4 #show_banner_ad=True #show_intersitial_ad=False"
  std::string ToString() const;
};
