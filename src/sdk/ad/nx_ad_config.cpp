/*
 * Builds the log line of one position's switches, with booleans spelled by NxBoolText.
 */
#include "sdk/ad/nx_ad_config.h"

#include "sdk/core/nx_text.h"

std::string NxAdConfig::ToString() const {
  return "#location=" + std::to_string(location) + " #show_banner_ad=" + NxBoolText(show_banner_ad) +
         " #show_intersitial_ad=" + NxBoolText(show_intersitial_ad);
}
