/*
 * Owns the object trees of the loaded, persistent and template scenes and drives them through each
 * frame. Changes to an object's parent, scene or active switch go through OnActiveChanged, which
 * first updates the activity flags of the whole subtree and then runs the enable or disable hooks.
 * BringUp wakes a component, enters it in the per-frame lists and queues its Start; the list walks
 * skip it until that Start has run. Destruction is normally queued by MarkDestroy and carried out
 * by DestroyMarked late in the frame, while DestroyNow acts at once. Hooks run through Guard, and
 * they may change the very containers being walked, so many loops here use indices or moved-out
 * queues.
 */
#include "platform/scene/world.h"

#include <algorithm>
#include <exception>
#include <unordered_map>

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/scene/scene_file.h"

namespace rb {

World& World::Get() {
  static World world;
  return world;
}

World::World() {
  persistent_ = std::make_unique<Scene>();
  persistent_->name_ = "DontDestroyOnLoad";
  templates_ = std::make_unique<Scene>();
  templates_->name_ = "Templates";
  // Root objects take their activity from this flag, so with it off everything in the template
  // scene stays inactive and Attach never wakes its components.
  templates_->loaded_ = false;
  CreateScene("Untitled");
  sceneLoader = [](const std::string& name, Scene* into) { return LoadSceneFile(name, into); };
}

void World::ReportHookError(const Component* c, const char* hook, const char* what) {
  if (auto line = Get().hookErrors_.Count(log::Cat(c ? c->TypeName() : "?", ".", hook, ": ", what))) {
    log::Error(*line);
  }
}

// ---- objects and components ---------------------------------------------------

GameObject* World::NewObject(const std::string& name, Transform* parent, Scene* scene) {
  std::unique_ptr<GameObject> owned(new GameObject());
  GameObject* go = owned.get();
  go->name_ = name;
  // A parent decides the scene and `scene` is then ignored; without a parent, `scene` must not be
  // null.
  go->scene_ = parent ? parent->gameObject()->scene() : scene;
  auto transform = std::make_unique<Transform>();
  go->transform_ = transform.get();
  transform->owner_ = go;
  // Marked as already awoken and started, so BringUp neither enters the transform in the frame
  // lists nor queues a Start for it.
  transform->awoken_ = transform->started_ = true;
  go->components_.push_back(std::move(transform));
  if (parent) {
    go->transform_->parent_ = parent;
    parent->children_.push_back(std::move(owned));
    go->activeInHierarchy_ = parent->gameObject()->activeInHierarchy_;
  } else {
    go->scene_->roots_.push_back(std::move(owned));
    go->activeInHierarchy_ = go->scene_->loaded_;
  }
  ++objectCount_;
  return go;
}

void World::Attach(GameObject* go, std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->owner_ = go;
  // The component joins the object's list before BringUp, so its own Awake already finds it there.
  go->components_.push_back(std::move(component));
  if (go->activeInHierarchy_) BringUp(c);  // else creation waits for the first activation
}

void World::BringUp(Component* c) {
  if (!c->awoken_) {
    // Set before the hook: if Awake switches the component off and on again, SetEnabled re-enters
    // BringUp, which must not call Awake a second time.
    c->awoken_ = true;
    // Components join the per-frame lists when they first wake up, so the components
    // of templates (which never run) cost the frame nothing.
    AddToFrameLists(c);
    Guard(c, "Awake", [&] { c->Awake(); });
  }
  // Tested after Awake because that hook may have changed the answer. If Awake disables its own
  // component, enabled_ is false here and OnEnable is not run; if it toggled it off and on, the
  // nested call has already set enabledState_ and this one is skipped.
  if (c->IsAlive() && c->enabled_ && !c->enabledState_ && c->owner_->activeInHierarchy_) {
    c->enabledState_ = true;
    Guard(c, "OnEnable", [&] { c->OnEnable(); });
    // A component disabled and enabled again before its first Start is queued twice;
    // RunPendingStarts drops the second entry through started_.
    if (!c->started_) pendingStart_.push_back(c);
  }
}

void World::SetEnabled(Component* c, bool on) {
  if (c->enabled_ == on) return;
  c->enabled_ = on;
  GameObject* go = c->owner_;
  // On an inactive object only the switch is stored; the hooks wait for the activation, when
  // BringUp reads enabled_. Unlike RunDisable, switching a single component off does not stop its
  // routines here.
  if (!go || !go->activeInHierarchy_) return;
  if (on && !c->enabledState_) {
    BringUp(c);
  } else if (!on && c->enabledState_) {
    c->enabledState_ = false;
    Guard(c, "OnDisable", [&] { c->OnDisable(); });
  }
}

// Sets flags only and runs no hooks, so by the time the first hook runs the whole subtree already
// shows its new state.
void World::RefreshActive(GameObject* go, bool parentActive) {
  go->activeInHierarchy_ = parentActive && go->activeSelf_;
  for (auto& child : go->transform_->children_) RefreshActive(child.get(), go->activeInHierarchy_);
}

void World::RunAwakeEnable(GameObject* go) {
  if (!go->activeInHierarchy_) return;
  // Hooks may add components or children: walk by index.
  for (size_t i = 0; i < go->components_.size(); ++i) {
    Component* c = go->components_[i].get();
    // Checked for each component, since the hook of an earlier one may have deactivated the
    // object. The children then carry a false flag too, and the recursion below returns at once
    // for them.
    if (!go->activeInHierarchy_) return;
    if (!c->IsAlive() || c->destroyMarked_) continue;
    BringUp(c);
  }
  for (size_t i = 0; i < go->transform_->children_.size(); ++i) {
    RunAwakeEnable(go->transform_->children_[i].get());
  }
}

void World::RunDisable(GameObject* go) {
  for (size_t i = 0; i < go->components_.size(); ++i) {
    Component* c = go->components_[i].get();
    // Clears enabledState_ but leaves enabled_ alone, so a later activation brings back just the
    // components that were switched on. Clearing it before the hook keeps a nested disable from
    // calling OnDisable twice.
    if (c->enabledState_) {
      c->enabledState_ = false;
      Guard(c, "OnDisable", [&] { c->OnDisable(); });
    }
    StopRoutines(c);
  }
  for (size_t i = 0; i < go->transform_->children_.size(); ++i) {
    RunDisable(go->transform_->children_[i].get());
  }
}

void World::OnActiveChanged(GameObject* go) {
  Transform* parent = go->transform_->parent_;
  // For a root, the scene's loaded_ flag plays the part of the parent. Example: an object with
  // activeSelf_ true moved from an active parent to an inactive one has was = true and now =
  // false, so its tree gets RunDisable.
  bool parentActive = parent ? parent->gameObject()->activeInHierarchy_ : go->scene_->loaded_;
  bool was = go->activeInHierarchy_;
  bool now = parentActive && go->activeSelf_;
  if (was == now) {
    // Children may still differ after a re-parent.
    RefreshActive(go, parentActive);
    return;
  }
  RefreshActive(go, parentActive);
  if (now) {
    RunAwakeEnable(go);
  } else {
    RunDisable(go);
  }
}

// Relies on activity flags that are already up to date; components that are already enabled are
// passed over by BringUp, so a repeated call does not run their hooks again.
void World::ActivateTree(GameObject* root) { RunAwakeEnable(root); }

// Changes the scene pointers and activation only; the owning lists must already be right, as Adopt
// arranges. The pointers come first because OnActiveChanged reads the loaded_ flag of a root's new
// scene.
void World::MoveToScene(GameObject* root, Scene* scene) {
  std::function<void(GameObject*)> set = [&](GameObject* go) {
    go->scene_ = scene;
    for (auto& child : go->transform_->children_) set(child.get());
  };
  set(root);
  OnActiveChanged(root);
}

// ---- destruction ----------------------------------------------------------------

void World::MarkDestroy(GameObject* go) {
  // The whole subtree is marked but only its top is queued. Marking a child after its parent
  // therefore does nothing, while marking the child first leaves both in the queue, which
  // DestroyMarked copes with through its handles.
  if (go->destroyMarked_) return;
  std::function<void(GameObject*)> mark = [&](GameObject* o) {
    o->destroyMarked_ = true;
    for (auto& child : o->transform_->children_) mark(child.get());
  };
  mark(go);
  destroyObjects_.push_back(go);
}

void World::MarkDestroy(Component* c) {
  // A transform is never destroyed on its own, because code throughout this class follows
  // transform_ without a check.
  if (c->destroyMarked_ || dynamic_cast<Transform*>(c)) return;
  c->destroyMarked_ = true;
  destroyComponents_.push_back(c);
}

// Works in three passes: OnDestroy on this object's components, then the children, then the end of
// life of this object. A parent's OnDestroy thus runs while its children still exist. Components
// that never awoke get no OnDestroy. Memory is not released here; DestroyNow does that for the
// whole tree.
void World::DestroyTree(GameObject* go) {
  for (auto& c : go->components_) {
    if (c->awoken_ && c->IsAlive() && c.get() != go->transform_) {
      Component* raw = c.get();
      Guard(raw, "OnDestroy", [&] { raw->OnDestroy(); });
    }
  }
  for (size_t i = 0; i < go->transform_->children_.size(); ++i) {
    DestroyTree(go->transform_->children_[i].get());
  }
  for (auto& c : go->components_) {
    StopRoutines(c.get());
    c->EndLife();
    RemoveFromFrameLists(c.get());
  }
  go->EndLife();
  --objectCount_;
}

void World::DestroyNow(GameObject* go) {
  if (!go->IsAlive()) return;
  go->destroyMarked_ = true;
  // Deactivating first gives every enabled component its OnDisable before any OnDestroy in the
  // tree, and stops the routines.
  if (go->activeInHierarchy_) {
    go->activeInHierarchy_ = false;
    RefreshActive(go, false);
    RunDisable(go);
  }
  DestroyTree(go);
  // Release the subtree from its owner.
  Transform* parent = go->transform_->parent_;
  auto& list = parent ? parent->children_ : go->scene_->roots_;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == go; });
  if (it != list.end()) {
    // Ownership moves to a local before the erase, so the list is already consistent when the
    // subtree is freed at the end of this block.
    std::unique_ptr<GameObject> doomed = std::move(*it);
    list.erase(it);
  }
}

void World::DestroyMarked() {
  // Components first: they may belong to objects that stay.
  auto components = std::move(destroyComponents_);
  destroyComponents_.clear();
  for (Component* c : components) {
    GameObject* go = c->owner_;
    auto it = std::find_if(go->components_.begin(), go->components_.end(),
                           [&](auto& p) { return p.get() == c; });
    if (it == go->components_.end()) continue;
    if (c->enabledState_) {
      c->enabledState_ = false;
      Guard(c, "OnDisable", [&] { c->OnDisable(); });
    }
    if (c->awoken_) Guard(c, "OnDestroy", [&] { c->OnDestroy(); });
    StopRoutines(c);
    c->EndLife();
    RemoveFromFrameLists(c);
    // Searched again because OnDisable or OnDestroy may have added components, which can move the
    // vector's storage and invalidate the first iterator.
    auto again = std::find_if(go->components_.begin(), go->components_.end(),
                              [&](auto& p) { return p.get() == c; });
    go->components_.erase(again);
  }
  // Objects: hold handles, since destroying a parent takes its marked children along.
  std::vector<Ref<GameObject>> objects;
  // Read only now, so objects marked by the component hooks above still go in this pass; those
  // marked while the objects themselves are destroyed wait for the next call.
  for (GameObject* go : destroyObjects_) objects.emplace_back(go);
  destroyObjects_.clear();
  for (auto& ref : objects) {
    if (GameObject* go = ref.get()) DestroyNow(go);
  }
  CompactFrameLists();
}

void World::AddToFrameLists(Component* c) {
  // Orders rise in the sequence of first waking and are not reused, not even after Reset. The same
  // number is the component's key in each list and is what RemoveFromFrameLists looks it up by.
  c->order_ = nextOrder_++;
  c->frameHooks_ = c->FrameHooks();
  if (c->frameHooks_ & kFixedUpdateHook) fixedList_.Add(c, c->order_);
  if (c->frameHooks_ & kUpdateHook) updateList_.Add(c, c->order_);
  if (c->frameHooks_ & kLateUpdateHook) lateList_.Add(c, c->order_);
}

void World::RemoveFromFrameLists(Component* c) {
  if (c->frameHooks_ & kFixedUpdateHook) fixedList_.Remove(c->order_);
  if (c->frameHooks_ & kUpdateHook) updateList_.Remove(c->order_);
  if (c->frameHooks_ & kLateUpdateHook) lateList_.Remove(c->order_);
  // With the mask cleared, a second removal does nothing.
  c->frameHooks_ = 0;
}

void World::CompactFrameLists() {
  fixedList_.Compact();
  updateList_.Compact();
  lateList_.Compact();
}

const HookList& World::FrameList(FrameHook hook) const {
  switch (hook) {
    case kFixedUpdateHook: return fixedList_;
    case kUpdateHook: return updateList_;
    case kLateUpdateHook: break;
  }
  return lateList_;
}

template <class Hook>
void World::RunFrameList(const HookList& list, const char* name, Hook hook) {
  // Components woken during the walk wait for the next frame (they have not started).
  const size_t n = list.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    // Entries can be null where a component was removed during the walk; such holes stay until
    // CompactFrameLists.
    if (c && c->started_ && c->enabledState_) Guard(c, name, [&] { hook(c); });
  }
}

// ---- instantiation -------------------------------------------------------------

namespace {

// Re-points reference fields of a copied tree from the original's objects to the copy's.
class RemapVisitor final : public RefFieldVisitor {
 public:
  explicit RemapVisitor(const std::unordered_map<const Object*, GameObject*>& map) : map_(map) {}
  void Field(const char*, RefField& ref) override {
    // Null references and references to objects outside the copied tree are not in the map and
    // keep their value, so a copy goes on sharing whatever its original pointed at outside itself.
    auto it = map_.find(ref.Get());
    if (it != map_.end()) ref.Set(it->second);
  }
  void Field(const char* name, std::vector<RefField*>& refs) override {
    for (RefField* r : refs) Field(name, *r);
  }

 private:
  const std::unordered_map<const Object*, GameObject*>& map_;
};

}  // namespace

GameObject* World::Clone(const GameObject* original, Transform* parent, const Vec3* position,
                         const Quat* rotation, Scene* intoScene) {
  // Build the copy in template storage (no hooks), then move it into place.
  std::unordered_map<const Object*, GameObject*> map;
  std::vector<Component*> copies;
  std::function<GameObject*(const GameObject*, Transform*)> copy = [&](const GameObject* src,
                                                                       Transform* into) {
    GameObject* go = NewObject(src->name_, into, templates_.get());
    go->tag_ = src->tag_;
    go->layer_ = src->layer_;
    go->activeSelf_ = src->activeSelf_;
    go->transform_->localPosition_ = src->transform_->localPosition_;
    go->transform_->localRotation_ = src->transform_->localRotation_;
    go->transform_->localScale_ = src->transform_->localScale_;
    // The object, its transform and its components are all keyed to the new object, so a reference
    // to any of them finds the copy.
    map[src] = go;
    map[src->transform_] = go;
    for (auto& c : src->components_) {
      if (c.get() == src->transform_ || !c->IsAlive()) continue;
      auto dup = c->Clone();
      Component* raw = dup.get();
      map[c.get()] = go;
      Attach(go, std::move(dup));
      copies.push_back(raw);
    }
    for (auto& child : src->transform_->children_) {
      if (child->IsAlive()) copy(child.get(), go->transform_);
    }
    return go;
  };
  GameObject* root = copy(original, nullptr);
  root->name_ = original->name_ + "(Clone)";
  RemapVisitor remap(map);
  // Waits until the whole tree is copied, because a field may point at an object that comes later
  // in the walk. It also precedes activation, so Awake sees the copy's own references.
  for (Component* c : copies) c->Fields(remap);
  // Move into the target scene or parent; activation runs the creation hooks.
  auto& roots = templates_->roots_;
  auto it = std::find_if(roots.begin(), roots.end(), [&](auto& p) { return p.get() == root; });
  std::unique_ptr<GameObject> owned = std::move(*it);
  roots.erase(it);
  // A given parent wins over `intoScene`; with neither, the copy lands in the active scene.
  Scene* scene = parent ? parent->gameObject()->scene() : (intoScene ? intoScene : active_);
  root->transform_->parent_ = parent;
  if (parent) {
    parent->children_.push_back(std::move(owned));
  } else {
    scene->roots_.push_back(std::move(owned));
  }
  // The pose is in world space, so it is set after parent_ is linked, and before activation so
  // that Awake sees the final place.
  if (position) root->transform_->setPosition(*position);
  if (rotation) root->transform_->setRotation(*rotation);
  std::function<void(GameObject*)> setScene = [&](GameObject* go) {
    go->scene_ = scene;
    for (auto& child : go->transform_->children_) setScene(child.get());
  };
  setScene(root);
  // The copy was inactive in template storage, so this runs the creation hooks if its own switch
  // and the new parent or scene allow it.
  OnActiveChanged(root);
  return root;
}

void World::Adopt(GameObject* go, Scene* scene) {
  Transform* parent = go->transform_->parent_;
  // The old owner must be picked before parent_ and scene_ change below; the object has to be in
  // that list, as the result of the search is used unchecked.
  auto& list = parent ? parent->children_ : go->scene_->roots_;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == go; });
  std::unique_ptr<GameObject> owned = std::move(*it);
  list.erase(it);
  go->transform_->parent_ = nullptr;
  scene->roots_.push_back(std::move(owned));
  MoveToScene(go, scene);
}

// ---- scenes ------------------------------------------------------------------------

void World::UnloadScene(Scene* scene) {
  while (!scene->roots_.empty()) DestroyNow(scene->roots_.back().get());
}

Scene* World::CreateScene(const std::string& name, int buildIndex) {
  // The old scene is emptied while it is still the active one, so its OnDisable and OnDestroy
  // hooks run before active_ changes. Pointers to the old Scene are invalid after this call; the
  // persistent scene is not touched.
  if (loaded_) UnloadScene(loaded_.get());
  loaded_ = std::make_unique<Scene>();
  loaded_->name_ = name;
  loaded_->buildIndex_ = buildIndex;
  active_ = loaded_.get();
  return active_;
}

void World::LoadPendingScene() {
  if (pendingLoad_.empty()) return;
  // Taken out before loading, so a request made by a hook during the load is kept for the next
  // call. Of several requests made before this point, the last one wins, since each overwrites the
  // name.
  std::string name = std::move(pendingLoad_);
  pendingLoad_.clear();
  Scene* scene = CreateScene(name, SceneManager::BuildIndexOf(name));
  try {
    if (sceneLoader && !sceneLoader(name, scene)) {
      log::Error(log::Cat("scene '", name, "' could not be loaded"));
    }
  } catch (const std::exception& e) {
    // A failed load is only logged: the new scene stays active with whatever was built, and the
    // sceneLoaded callbacks still run.
    log::Error(e.what());
  }
  for (auto& f : stages.sceneLoaded) f(scene);
}

void World::Reset() {
  // Scenes go first because their teardown hooks can still fill the queues that are cleared below.
  // The installed stages and sceneLoader are kept.
  UnloadScene(persistent_.get());
  UnloadScene(templates_.get());
  CreateScene("Untitled");
  fixedList_.Clear();
  updateList_.Clear();
  lateList_.Clear();
  pendingStart_.clear();
  destroyObjects_.clear();
  destroyComponents_.clear();
  routines_.clear();
  newRoutines_.clear();
  pendingLoad_.clear();
  fixedAccumulator_ = 0;
  hookErrors_.Clear();
  Time::Reset();
}

// ---- frame stages -----------------------------------------------------------------

void World::RunPendingStarts() {
  // Start hooks may add components whose start also belongs to this frame.
  for (int round = 0; round < 16 && !pendingStart_.empty(); ++round) {
    // Each round takes the current queue, so a component added by a Start hook is started in the
    // next round of the same frame. After 16 rounds the rest stays queued for the next frame,
    // which bounds hooks that keep adding components.
    auto pending = std::move(pendingStart_);
    pendingStart_.clear();
    for (auto& ref : pending) {
      Component* c = ref.get();
      // An entry whose component is now disabled is dropped, not kept; BringUp queues it again
      // when it is next enabled, since started_ is still false.
      if (!c || c->started_ || !c->enabledState_) continue;
      c->started_ = true;
      Guard(c, "Start", [&] { c->Start(); });
    }
  }
}

void World::RunFixedSteps() {
  const float step = Time::fixedDeltaTime();
  fixedAccumulator_ += Time::deltaTime();
  int steps = 0;
  // With a step of 0.02 and a frame of 0.05, two steps run and about 0.01 carries over to the next
  // frame. The small tolerance lets a sum that rounding left just short of a step still count as
  // one.
  while (fixedAccumulator_ + 1e-6 >= step && steps < 8) {
    Time::SetInFixedStep(true);
    RunFrameList(fixedList_, "FixedUpdate", [](Component* c) { c->FixedUpdate(); });
    Time::SetInFixedStep(false);
    for (auto& physics : stages.physicsStep) physics(step);
    fixedAccumulator_ -= step;
    ++steps;
  }
  // Too slow to keep up: drop the backlog rather than spiral.
  if (steps == 8 && fixedAccumulator_ >= step) fixedAccumulator_ = 0;
}

void World::RunUpdate() {
  for (auto& f : stages.beforeUpdate) f();
  RunFrameList(updateList_, "Update", [](Component* c) { c->Update(); });
}

void World::RunLateUpdate() { RunFrameList(lateList_, "LateUpdate", [](Component* c) { c->LateUpdate(); }); }

void World::RunTweens() {
  for (auto& f : stages.tweens) f(Time::deltaTime(), Time::unscaledDeltaTime());
}

void World::RunRender() {
  for (auto& f : stages.render) f();
}

void World::RunFrame(float unscaledDeltaTime) {
  LoadPendingScene();
  Time::BeginFrame(unscaledDeltaTime);
  // Starts come before the hook stages because the list walks skip components that have not
  // started. Marked objects are destroyed after LateUpdate and before rendering, so they still
  // take part in this frame's hooks but are gone when it is drawn.
  RunPendingStarts();
  RunFixedSteps();
  RunUpdate();
  RunRoutines();
  RunTweens();
  RunLateUpdate();
  DestroyMarked();
  RunRender();
  RunEndOfFrameRoutines();
}

void World::DispatchContact(GameObject* to, ContactEvent event, const Collision& info) {
  if (!to || !to->IsAlive()) return;
  // Walked by index with the size read each time, because a handler may add components; one added
  // and enabled that way receives this same event too.
  for (size_t i = 0; i < to->components_.size(); ++i) {
    Component* c = to->components_[i].get();
    if (!c->enabledState_ || !c->IsAlive()) continue;
    switch (event) {
      case ContactEvent::CollisionEnter: Guard(c, "OnCollisionEnter", [&] { c->OnCollisionEnter(info); }); break;
      case ContactEvent::CollisionStay: Guard(c, "OnCollisionStay", [&] { c->OnCollisionStay(info); }); break;
      case ContactEvent::CollisionExit: Guard(c, "OnCollisionExit", [&] { c->OnCollisionExit(info); }); break;
      case ContactEvent::TriggerEnter: Guard(c, "OnTriggerEnter", [&] { c->OnTriggerEnter(info); }); break;
      case ContactEvent::TriggerStay: Guard(c, "OnTriggerStay", [&] { c->OnTriggerStay(info); }); break;
      case ContactEvent::TriggerExit: Guard(c, "OnTriggerExit", [&] { c->OnTriggerExit(info); }); break;
    }
  }
}

}  // namespace rb
