// The scene runtime: every scene and object, the creation order of components, the
// pending start hooks, routines and the destroy queue, and the frame stages that run
// them. One per process; tests call Reset() between cases.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/hook_errors.h"
#include "platform/scene/hook_list.h"
#include "platform/scene/scene.h"

namespace rb {

// Slots of the frame that other runtime modules fill (physics, tweens, UI, render, ...).
struct FrameStages {
  // Stage 5, once per fixed step after the fixed-step hooks: step the physics and
  // dispatch its callbacks.
  std::vector<std::function<void(float step)>> physicsStep;
  // Before the per-frame hooks: UI pointer events, web request polling.
  std::vector<std::function<void()>> beforeUpdate;
  // Stage 8.
  std::vector<std::function<void(float scaled, float unscaled)>> tweens;
  // Stage 11, before the end-of-frame routines.
  std::vector<std::function<void()>> render;
  // Right after a scene load (stage 2), e.g. to reset per-scene caches.
  std::vector<std::function<void(Scene*)>> sceneLoaded;
};

class World {
 public:
  static World& Get();

  // Destroys every object of every scene and clears all queues and the clock.
  void Reset();

  Scene* activeScene() const { return active_; }
  Scene* persistentScene() const { return persistent_.get(); }
  // Objects here never run hooks; templates loaded from files live here.
  Scene* templateScene() const { return templates_.get(); }

  // Replaces the active scene by a new empty one (the old one is unloaded at once).
  Scene* CreateScene(const std::string& name, int buildIndex = -1);
  void RequestSceneLoad(const std::string& name) { pendingLoad_ = name; }
  bool hasPendingSceneLoad() const { return !pendingLoad_.empty(); }
  // Builds the scene's objects from its file; installed by the app (content module).
  std::function<bool(const std::string& name, Scene* into)> sceneLoader;

  FrameStages stages;

  // One frame of the runtime, stages 2 to 11 (input is sampled by the caller first).
  void RunFrame(float unscaledDeltaTime);

  // Stages, public so that tests and the app can run them one by one.
  void LoadPendingScene();
  void RunPendingStarts();
  void RunFixedSteps();
  void RunUpdate();
  void RunRoutines();
  void RunTweens();
  void RunLateUpdate();
  void DestroyMarked();
  void RunRender();
  void RunEndOfFrameRoutines();

  // Calls a hook, logging an exception as an error ("Hammer.Update: message") and
  // going on. The same error again is only tallied (HookErrors).
  template <class F>
  static void Guard(const Component* c, const char* hook, F&& f) {
    try {
      f();
    } catch (const std::exception& e) {
      ReportHookError(c, hook, e.what());
    } catch (...) {
      ReportHookError(c, hook, "unknown exception");
    }
  }
  static void ReportHookError(const Component* c, const char* hook, const char* what);

  enum class ContactEvent { CollisionEnter, CollisionStay, CollisionExit, TriggerEnter, TriggerStay, TriggerExit };
  // Physics: delivers a callback to every enabled component of an active object.
  void DispatchContact(GameObject* to, ContactEvent event, const Collision& info);

  // ---- runtime internals used by GameObject, Transform and Component ----
  GameObject* NewObject(const std::string& name, Transform* parent, Scene* scene);
  void Attach(GameObject* object, std::unique_ptr<Component> component);
  void OnActiveChanged(GameObject* object);
  void MarkDestroy(GameObject* object);
  void MarkDestroy(Component* component);
  void DestroyNow(GameObject* object);
  void MoveToScene(GameObject* root, Scene* scene);
  void SetEnabled(Component* c, bool on);
  // Copies a tree under `parent`, or as a root of `scene` (default: the active scene).
  GameObject* Clone(const GameObject* original, Transform* parent, const Vec3* position = nullptr,
                    const Quat* rotation = nullptr, Scene* scene = nullptr);
  // Makes `object` a root of `scene` (keeping its local pose) and updates activation.
  void Adopt(GameObject* object, Scene* scene);
  // Runs Awake / OnEnable for everything under `root` that is now active (after a
  // tree was built from data or moved out of template storage).
  void ActivateTree(GameObject* root);
  std::shared_ptr<RoutineState> StartRoutine(Component* owner, Routine routine);
  std::shared_ptr<RoutineState> StartChild(std::coroutine_handle<Routine::promise_type> parent, Routine child);
  void StopRoutines(Component* owner);
  void StopRoutine(const RoutineHandle& handle);
  std::uint64_t objectCount() const { return objectCount_; }
  // Entries of one per-frame list (awake components whose class has that hook,
  // including holes not yet closed).
  std::size_t frameListSize(FrameHook hook) const { return FrameList(hook).size(); }

 private:
  World();
  struct RoutineEntry {
    Ref<Component> owner;
    Component* ownerRaw = nullptr;
    std::shared_ptr<RoutineState> state;
  };
  void Resume(RoutineEntry& entry);
  bool Waiting(RoutineEntry& entry, bool endOfFrame);
  void RefreshActive(GameObject* object, bool parentActive);
  void RunAwakeEnable(GameObject* object);
  // Runs a pending creation hook, then the activation hook when due.
  void BringUp(Component* c);
  void RunDisable(GameObject* object);
  void DestroyTree(GameObject* object);
  void UnloadScene(Scene* scene);
  const HookList& FrameList(FrameHook hook) const;
  // Calls `hook` on every started, enabled component of `list`.
  template <class Hook>
  void RunFrameList(const HookList& list, const char* name, Hook hook);
  void AddToFrameLists(Component* c);
  void RemoveFromFrameLists(Component* c);
  void CompactFrameLists();

  std::unique_ptr<Scene> loaded_;
  Scene* active_ = nullptr;
  std::unique_ptr<Scene> persistent_;
  std::unique_ptr<Scene> templates_;
  std::string pendingLoad_;
  // Per-frame lists: only components whose class has the hook.
  HookList fixedList_;
  HookList updateList_;
  HookList lateList_;
  std::vector<Ref<Component>> pendingStart_;
  std::vector<GameObject*> destroyObjects_;
  std::vector<Component*> destroyComponents_;
  std::vector<RoutineEntry> routines_;
  std::vector<RoutineEntry> newRoutines_;
  std::uint64_t nextOrder_ = 1;
  std::uint64_t objectCount_ = 0;
  float fixedAccumulator_ = 0;
  Component* resumingOwner_ = nullptr;  // owner of the routine being resumed
  HookErrors hookErrors_;
};

}  // namespace rb
