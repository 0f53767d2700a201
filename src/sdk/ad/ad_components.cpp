/*
 * Turns the enabling and disabling of scene objects into ad manager requests, with `pos` naming
 * the position.
 */
#include "sdk/ad/ad_components.h"

#include "platform/scene/registry.h"
#include "sdk/ad/nx_ad_manager.h"

RB_REGISTER_COMPONENT(bannerad);
RB_REGISTER_COMPONENT(insterad);

void bannerad::OnEnable() { NxAdManager::showBannerAd(pos); }
void bannerad::OnDisable() { NxAdManager::hideBannerAd(); }

void insterad::OnEnable() { NxAdManager::showIntersititialAd(pos); }
