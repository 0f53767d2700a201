/*
 * Opens, caches, hides and destroys the screens of a mode. ShowUIView answers from uiDic when it
 * can and otherwise has Build create the controller, instantiate the layout and join the two;
 * ShowSubView goes straight to Build, so its screens are not entered in uiDic. Lookups in uiDic go
 * through Cached, which drops entries whose object is gone, while hiding and destroying by name
 * also search the parent's children. init() has to run first, because it finds the objects that
 * new screens are placed under.
 */
#include "services/screens/ui_mgr.h"

#include <memory>
#include <stdexcept>

#include "platform/scene/registry.h"
#include "services/screens/screen_resources.h"
#include "base/debugger.h"

namespace {

// "Folder/UI_Main" -> "UI_Main".
std::string AfterLastSlash(const std::string& name) {
  const auto slash = name.rfind('/');
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

// The controller class of a screen: its name after the last "/" (the whole name when
// the only "/" leads it) + the mode's suffix.
template <class M>
std::string ControllerClass(const std::string& name) {
  // With a single leading "/" the slash stays in the class name: "/UI_Main" gives "/UI_Main" +
  // suffix, where AfterLastSlash would give "UI_Main".
  const auto slash = name.rfind('/');
  const std::string base = slash == std::string::npos || slash == 0 ? name : name.substr(slash + 1);
  return base + std::string(M::kCtrlSuffix);
}

// The first direct child of that name that is not being destroyed.
rb::GameObject* LiveChild(const rb::GameObject* parent, const std::string& name) {
  if (!parent) return nullptr;
  for (const auto& child : parent->transform().children()) {
    // Skipping marked children lets a new screen be found while an old one of the same name is
    // still on its way out.
    if (child->name() == name && !child->isDestroyMarked()) return child.get();
  }
  return nullptr;
}

}  // namespace

template <class M, class Self>
void UIMgrT<M, Self>::init() {
  canvas = rb::GameObject::Find("Canvas");
  if constexpr (kKeepsScreens) {
    rb::Transform* root = canvas ? canvas->transform().Find("UIRoot") : nullptr;
    UIRoot = root ? root->gameObject() : nullptr;
  }
  // Only forgets the screens; their objects are not destroyed here.
  uiDic.clear();
}

template <class M, class Self>
typename UIMgrT<M, Self>::Ctrl* UIMgrT<M, Self>::Cached(const std::string& name) {
  auto it = uiDic.find(name);
  if (it == uiDic.end()) return nullptr;
  Ctrl* ctrl = it->second.get();
  // Dropping the entry makes ShowUIView build the screen afresh instead of handing out a
  // controller whose object is being destroyed.
  if (!ctrl || ctrl->gameObject()->isDestroyMarked()) {
    uiDic.erase(it);
    return nullptr;
  }
  return ctrl;
}

template <class M, class Self>
typename UIMgrT<M, Self>::Ctrl* UIMgrT<M, Self>::ShowUIView(const std::string& name, const std::string& overridePath) {
  if (Ctrl* cached = Cached(name)) {
    cached->gameObject()->SetActive(true);
    if constexpr (kKeepsScreens) cached->transform().SetAsLastSibling();
    return cached;
  }
  // The folder part of `name` stays in the path, though ControllerClass drops it from the class
  // name. An override replaces the path alone, not the class.
  const std::string path = overridePath.empty() ? std::string(M::kScreenFolder) + name : overridePath;
  Ctrl* ctrl = Build(ControllerClass<M>(name), path, ScreenParent(), "ShowUIView(\"" + name + "\")");
  // The key is the name Build copied from the layout, not the requested `name`; DestroyChild
  // erases by that same object name. A newer screen of the same name takes over the entry.
  if (ctrl) uiDic.insert_or_assign(ctrl->gameObject()->name(), ctrl);
  return ctrl;
}

template <class M, class Self>
typename UIMgrT<M, Self>::Ctrl* UIMgrT<M, Self>::ShowSubView(const std::string& name, rb::GameObject* parent) {
  // Unlike in ShowUIView, a folder part of `name` stays in the class name.
  return Build(name + std::string(M::kCtrlSuffix), std::string(M::kScreenFolder) + name,
               parent ? parent : ScreenParent(), "ShowSubView(\"" + name + "\")");
}

template <class M, class Self>
typename UIMgrT<M, Self>::Ctrl* UIMgrT<M, Self>::Build(const std::string& className, const std::string& layoutPath,
                                                       rb::GameObject* parent, const std::string& request) {
  const std::string where = std::string(Self::kTypeName) + "." + request;
  // Checked first, so that a screen the mode has no controller for leaves nothing behind.
  std::unique_ptr<rb::Component> made = rb::ComponentRegistry::Create(className);
  // The cast fails for a null pointer and for a component that is not a screen controller of this
  // mode; `made` still owns the latter and deletes it on return.
  auto* ctrl = dynamic_cast<Ctrl*>(made.get());
  if (!ctrl) {
    Debugger::LogWarning(where + ": no screen controller class " + className + " in " + std::string(M::kName));
    return nullptr;
  }
  if (!parent) {
    throw std::runtime_error(where + ": the scene has no " + (kKeepsScreens ? "\"Canvas/UIRoot\"" : "\"Canvas\"") +
                             " (call init() first)");
  }
  const rb::GameObject* layout = LoadScreenLayout<M>(layoutPath);
  if (!layout) {
    throw std::runtime_error(where + ": no screen layout \"" + std::string(M::kResourcePrefix) + layoutPath + "\"");
  }
  rb::GameObject* instance = rb::Instantiate(layout, &parent->transform());
  // LiveChild and the keys of uiDic depend on the instance bearing exactly the layout's name.
  instance->setName(layout->name());
  // Set before AddComponent, so that the controller already knows its layout when it is attached.
  ctrl->layout = std::string(M::kResourcePrefix) + layoutPath;
  // Ownership passes to the instance; `ctrl` still points to the same component.
  instance->AddComponent(std::move(made));
  return ctrl;
}

template <class M, class Self>
typename UIMgrT<M, Self>::Ctrl* UIMgrT<M, Self>::GetViewByName(const std::string& name) {
  // Hidden screens count as open here, since hiding keeps them in uiDic.
  if (Ctrl* ctrl = Cached(name)) return ctrl;
  throw std::out_of_range(std::string(Self::kTypeName) + ".GetViewByName: no open screen \"" + name + "\"");
}

template <class M, class Self>
bool UIMgrT<M, Self>::IsAvtiveUIctrl(const std::string& name) {
  Ctrl* ctrl = Cached(name);
  return ctrl && ctrl->gameObject()->activeSelf();
}

template <class M, class Self>
void UIMgrT<M, Self>::HideUIView(const std::string& name) requires(kKeepsScreens) {
  const std::string leaf = AfterLastSlash(name);
  // Before init() UIRoot is empty, LiveChild returns nullptr and the call does nothing.
  if (!LiveChild(UIRoot.get(), leaf)) return;
  // A child of UIRoot that was not opened by name (a sub-view) is left alone.
  if (Ctrl* ctrl = Cached(leaf)) ctrl->gameObject()->SetActive(false);
}

template <class M, class Self>
void UIMgrT<M, Self>::HideAllViews() requires(kKeepsScreens) {
  for (auto& [name, ctrl] : uiDic) {
    if (ctrl) ctrl->gameObject()->SetActive(false);
  }
}

template <class M, class Self>
void UIMgrT<M, Self>::DestroyChild(const std::string& name) {
  // Searches the children rather than uiDic, so a sub-view placed directly under the screen parent
  // can be destroyed this way too.
  rb::GameObject* child = LiveChild(ScreenParent(), AfterLastSlash(name));
  if (!child) return;
  uiDic.erase(child->name());
  rb::Destroy(child);
}

template <class M, class Self>
void UIMgrT<M, Self>::DestroyCached() {
  // Sub-views are not in uiDic, so those placed directly under the screen parent stay.
  for (auto& [name, ctrl] : uiDic) {
    if (ctrl) rb::Destroy(ctrl->gameObject());
  }
  uiDic.clear();
}

// The member bodies live in this source file, so each mode needs its instantiation here to link.
// Members whose `requires` clause the mode does not meet are left out.
template class UIMgrT<DidUdivMode, UIMgr>;
template class UIMgrT<VozedOvudMode, UIMgr_Water>;
template class UIMgrT<TesselMode, UIMgr_Tessel>;

RB_REGISTER_COMPONENT(UIMgr);
RB_REGISTER_COMPONENT(UIMgr_Water);
RB_REGISTER_COMPONENT(UIMgr_Tessel);
