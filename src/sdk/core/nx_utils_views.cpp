// NxUtils: the more-games and privacy widgets.
#include "platform/scene/game_object.h"
#include "sdk/ad/native_previews.h"
#include "sdk/core/nx_overlay.h"
#include "sdk/core/nx_utils.h"

namespace {

// What differs between the two widgets, so that ShowWidget can serve both. `templatePath` is a
// pointer to member, read only once an instance exists, and `slot` points at the reference that
// the matching hide method destroys.
struct WidgetKind {
  const char* showLog;
  const char* missingTemplateLog;
  bool (*isShown)();
  std::string NxSdkObject::*templatePath;
  rb::Ref<rb::GameObject>* slot;
};

// Logs before any check, so a refused call leaves a trace too. The parameters are taken by value:
// the default parent filled in below stays in this call's copy.
void ShowWidget(const WidgetKind& kind, std::optional<NxAdParame> adParame) {
  NxUtils::showLog(std::string(kind.showLog) + (adParame ? adParame->ToString() : "null"));
  if (!adParame) {
    NxUtils::showLog("erro , 传入节点的参数异常");
    return;
  }
  if (!kind.isShown()) return;
  if (!adParame->parent) adParame->parent = NxOverlay::Canvas();
  // Without an NxUtils instance there is no template path to read, so the call ends in the same
  // missing-template log as a ReplaceView that returns null.
  rb::GameObject* widget =
      NxUtils::instance
          ? NxUtils::ReplaceView(*kind.slot, NxUtils::instance.get()->*kind.templatePath, adParame->parent.get())
          : nullptr;
  if (!widget) {
    NxUtils::showLog(kind.missingTemplateLog);
    return;
  }
  NxUtils::setNodeTransform(widget, *adParame);
}

}  // namespace

// The initialisation check comes first, so the flag is not read before it passes. The warning
// below is therefore logged only for a flag that is off.
bool NxUtils::isShowMoreGamesWidget() {
  if (!checkCommonIsInit()) return false;
  if (getConfigBooleanValue("is_more_game", false)) return true;
  showLog("warn:更多游戏挂件组件不显示！");
  return false;
}

bool NxUtils::isShowPrivacyWidget() {
  if (!checkCommonIsInit()) return false;
  if (getConfigBooleanValue("is_privacy", false)) return true;
  showLog("warn:用户协议挂件组件不显示！");
  return false;
}

void NxUtils::showMoreGamesWidget(std::optional<NxAdParame> adParame) {
  ShowWidget({"showMoreGamesWidget #adParame=", "erro , 更多游戏挂件预制体不存在！", &NxUtils::isShowMoreGamesWidget,
              &NxSdkObject::moreGamesWidgetPrefabs, &_moreGamesWidget},
             std::move(adParame));
}

void NxUtils::showPrivacyWidget(std::optional<NxAdParame> adParame) {
  ShowWidget({"ShowPrivacyWidget #adParame=", "erro , 隐私协议挂件预制体不存在！", &NxUtils::isShowPrivacyWidget,
              &NxSdkObject::privacyWidgetPrefabs, &_privacyWidget},
             std::move(adParame));
}

void NxUtils::hideMoreGamesWidget() {
  showLog("warn:隐藏更多游戏挂件！");
  if (_moreGamesWidget) rb::Destroy(_moreGamesWidget.get());
}

void NxUtils::hidePrivacyWidget() {
  if (_privacyWidget) rb::Destroy(_privacyWidget.get());
}
