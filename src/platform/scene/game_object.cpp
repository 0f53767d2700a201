/*
 * Finds, changes, copies and destroys scene objects. Searches walk the active scene and then the
 * persistent one, passing over inactive objects and those marked for destruction. Creation,
 * activation, attachment and destruction are handed to the World, while messages are delivered
 * here from each component's handler table.
 */
#include "platform/scene/game_object.h"

#include <functional>

#include "platform/scene/registry.h"
#include "platform/scene/world.h"

namespace rb {

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
  World& world = World::Get();
  // A child joins its parent's scene, so one created under a persistent object is persistent as
  // well.
  return world.NewObject(name, parent, parent ? parent->gameObject()->scene() : world.activeScene());
}

GameObject::~GameObject() = default;

namespace {

// Pre-order walk over active, live objects of the loaded scenes; stops when `visit`
// returns true.
bool WalkActive(GameObject* go, const std::function<bool(GameObject*)>& visit) {
  // False means "keep searching", so an inactive or marked object drops its whole subtree without
  // ending the walk.
  if (!go->activeInHierarchy() || go->isDestroyMarked()) return false;
  if (visit(go)) return true;
  for (auto& child : go->transform().children()) {
    if (WalkActive(child.get(), visit)) return true;
  }
  return false;
}

void ForEachActive(const std::function<bool(GameObject*)>& visit) {
  World& world = World::Get();
  for (Scene* scene : {world.activeScene(), world.persistentScene()}) {
    if (!scene) continue;
    for (auto& root : scene->roots()) {
      if (WalkActive(root.get(), visit)) return;
    }
  }
}

}  // namespace

GameObject* GameObject::Find(std::string_view nameOrPath) {
  GameObject* found = nullptr;
  size_t slash = nameOrPath.find('/');
  if (slash == std::string_view::npos) {
    ForEachActive([&](GameObject* go) {
      if (go->name() != nameOrPath) return false;
      found = go;
      return true;
    });
    return found;
  }
  std::string_view first = nameOrPath.substr(0, slash);
  std::string_view rest = nameOrPath.substr(slash + 1);
  World& world = World::Get();
  for (Scene* scene : {world.activeScene(), world.persistentScene()}) {
    if (!scene) continue;
    for (auto& root : scene->roots()) {
      // Several roots may share a name. When the path fails under one, the loop tries the next
      // instead of giving up.
      if (root->name() != first || !root->activeInHierarchy() || root->isDestroyMarked()) continue;
      Transform* t = root->transform().Find(rest);
      if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
    }
  }
  return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  GameObject* found = nullptr;
  ForEachActive([&](GameObject* go) {
    if (go->tag() != tag) return false;
    found = go;
    return true;
  });
  return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  ForEachActive([&](GameObject* go) {
    if (go->tag() == tag) out.push_back(go);
    // Never stopping the walk collects every match, parents before their children.
    return false;
  });
  return out;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // The flag is set before the World is told, so the World sees the new state.
  activeSelf_ = active;
  World::Get().OnActiveChanged(this);
}

Component* GameObject::AddComponent(std::string_view typeName) {
  auto c = ComponentRegistry::Create(typeName);
  if (!c) return nullptr;
  return AddComponent(std::move(c));
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
  // The pointer is taken first because the move below leaves `component` empty.
  Component* raw = component.get();
  World::Get().Attach(this, std::move(component));
  return raw;
}

Component* GameObject::GetComponent(std::string_view typeName) const {
  for (auto& c : components_) {
    if (c->TypeName() == typeName && c->IsAlive()) return c.get();
  }
  return nullptr;
}

bool GameObject::SendMessage(const std::string& method, const std::string& text) {
  bool handled = false;
  // Handlers may add components; walk by index over the list as it was.
  size_t n = components_.size();
  // With three components at the start, a fourth added by a handler is not called in this send.
  // The second bound covers a list that has become shorter meanwhile.
  for (size_t i = 0; i < n && i < components_.size(); ++i) {
    Component* c = components_[i].get();
    auto it = c->messages_.find(method);
    if (it == c->messages_.end()) continue;
    handled = true;
    // The handler runs from a copy, since it may register a new one under its own name and so
    // replace the stored function while it runs.
    auto handler = it->second;
    World::Guard(c, method.c_str(), [&] { handler(text); });
  }
  return handled;
}

void Destroy(GameObject* object) {
  if (object) World::Get().MarkDestroy(object);
}
void Destroy(Component* component) {
  if (component) World::Get().MarkDestroy(component);
}
void DestroyImmediate(GameObject* object) {
  if (object) World::Get().DestroyNow(object);
}

void DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  GameObject* root = object->transform().root()->gameObject();
  World& world = World::Get();
  if (root->scene() == world.persistentScene()) return;
  auto& roots = const_cast<std::vector<std::unique_ptr<GameObject>>&>(root->scene()->roots());
  for (auto it = roots.begin(); it != roots.end(); ++it) {
    if (it->get() == root) {
      // Ownership is moved out before the erase, which would otherwise destroy the object. The
      // erase also invalidates `it`, so the loop must end here.
      auto owned = std::move(*it);
      roots.erase(it);
      const_cast<std::vector<std::unique_ptr<GameObject>>&>(world.persistentScene()->roots())
          .push_back(std::move(owned));
      break;
    }
  }
  // The owning lists have already changed hands; this call tells the World about the move.
  world.MoveToScene(root, world.persistentScene());
}

GameObject* Instantiate(const GameObject* original, Transform* parent) {
  if (!original) return nullptr;
  return World::Get().Clone(original, parent);
}

GameObject* Instantiate(const GameObject* original, const Vec3& position, const Quat& rotation,
                        Transform* parent) {
  if (!original) return nullptr;
  // Place before activation so that creation hooks see the final pose.
  GameObject* copy = World::Get().Clone(original, parent, &position, &rotation);
  return copy;
}

}  // namespace rb
