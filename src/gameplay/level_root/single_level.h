// The level set of Tessel and VozedOvud: one live level object, loaded at scene start
// and reloaded on every restart (the main screen restarts after a win); start and
// finish are nodes of that level (`Paths::kStart`, `Paths::kFinish`), and no gate floor
// changes. A mode derives its set from this one and adds its run start:
//   struct TesselLevel : SingleLevel<TesselLevelPaths> {
//     template <class Root> static void StartRun(Root& root, int n);
//   };
#pragma once

#include <string>

#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "base/debugger.h"

template <class Paths>
struct SingleLevel {
  struct Objects {
    rb::Ref<rb::GameObject> _curLevel;
  };
  // A win loads nothing: the main screen reloads the level ("gameRestarte") when it
  // shows again, so the screens that return to it do not.
  static constexpr bool kMainScreenReloads = true;

  // Scene start: content level n (logged when the shown level has passed the last layout).
  template <class Root>
  static void Create(Root& root, int n) {
    using M = typename Root::Mode;
    const auto& save = M::SaveManager::Instance().saveData();
    if (save.OutLevel > M::CommonState::Instance().maxLevelNum) {
      Debugger::Log("当前超过最大，当前关卡：" + std::to_string(save.CurLevel));
    }
    Reload(root, n);
  }

  template <class Root>
  static void Reload(Root& root, int n) {
    if (root._curLevel) rb::Destroy(root._curLevel.get());
    root._curLevel = root.LoadLevel(n);
    if (!root._curLevel) Debugger::LogError("_curLevel == null");
  }

  static rb::Transform* StartOf(const Objects& levels) { return Find(levels, Paths::kStart); }
  static rb::Transform* FinishOf(const Objects& levels) { return Find(levels, Paths::kFinish); }
  static void ArriveAt(rb::Transform&) {}

 private:
  static rb::Transform* Find(const Objects& levels, const char* path) {
    return levels._curLevel ? levels._curLevel->transform().Find(path) : nullptr;
  }
};
