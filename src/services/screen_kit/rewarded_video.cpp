#include "services/screen_kit/rewarded_video.h"

#include <string>

#include "base/my_gamemanager.h"
#include "platform/scene/component.h"
#include "sdk/ad/nx_ad_manager.h"
#include "sdk/core/nx_utils.h"

void GrantByRewardedVideo(const rb::Component& screen, std::function<void()> grant) {
  if (!MyGamemanager::isOpenAd) {
    grant();
    return;
  }
  // The advert answers later (Android, host platform); the screen may be gone by then.
  rb::Ref<const rb::Component> owner(&screen);
  RewardVideoCallBack callBack;
  callBack.onSuccess = [owner, grant = std::move(grant)] {
    if (owner) grant();
  };
  callBack.onFail = [](const std::string& message) { NxUtils::showMsg(message); };
  NxAdManager::showReardVideoAd(std::move(callBack));
}
