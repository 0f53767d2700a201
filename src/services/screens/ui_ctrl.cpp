/*
 * Gives screen controllers access to their layout by path and keeps them running when parts of it
 * are absent. Awake walks the hierarchy to fill `view`, then calls ResetText. Lookups use that
 * index or, for rows of like children, a position; a miss that must yield an object ends in
 * StandIn, which returns a hidden substitute. Sprite paths pass through the mode's loader and come
 * back empty when no image exists.
 */
#include "services/screens/ui_ctrl.h"

#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "services/screens/screen_resources.h"
#include "base/debugger.h"

template <class M>
void UI_ctrlT<M>::Awake() {
  load_all_object(gameObject(), "");
  // This virtual call comes before a derived Awake has bound its own fields, so overrides have to
  // fetch their widgets through the index.
  ResetText();
}

template <class M>
void UI_ctrlT<M>::load_all_object(rb::GameObject* root, const std::string& path) {
  for (const auto& child : root->transform().children()) {
    const std::string key = path + child->name();
    // A later sibling of the same name is skipped with its whole subtree.
    if (!view.try_emplace(key, child.get()).second) continue;
    load_all_object(child.get(), key + "/");
  }
}

template <class M>
rb::GameObject* UI_ctrlT<M>::View(const std::string& path) {
  auto it = view.find(path);
  rb::GameObject* object = it == view.end() ? nullptr : it->second.get();
  return object ? object : StandIn(path, "");
}

template <class M>
rb::GameObject* UI_ctrlT<M>::FindChild(const std::string& container, int index, const std::string& subpath) {
  // Goes by position because same-named siblings after the first have no entry in `view`.
  rb::Transform* child = View(container)->transform().GetChild(index);
  rb::Transform* found = child && !subpath.empty() ? child->Find(subpath) : child;
  return found ? found->gameObject() : nullptr;
}

template <class M>
rb::GameObject* UI_ctrlT<M>::ChildView(const std::string& container, int index, const std::string& subpath) {
  rb::GameObject* found = FindChild(container, index, subpath);
  return found ? found : StandIn(ChildPath(container, index, subpath), "");
}

template <class M>
std::string UI_ctrlT<M>::ChildPath(const std::string& container, int index, const std::string& subpath) {
  return container + "/#" + std::to_string(index) + (subpath.empty() ? "" : "/" + subpath);
}

template <class M>
rb::GameObject* UI_ctrlT<M>::StandIn(const std::string& path, std::string_view what) {
  const std::string screen = layout.empty() ? gameObject()->name() : layout;
  if (reported_.insert(path + "\n" + std::string(what)).second) {
    Debugger::LogError(std::string(TypeName()) + ": the layout \"" + screen + "\" has no " +
                       (what.empty() ? "object" : std::string(what) + " at") + " \"" + path +
                       "\"; the screen goes on without it");
  }
  // The shared parent is made at the first miss and set inactive, which keeps everything created
  // under it hidden.
  if (!standIns_) {
    standIns_ = rb::GameObject::Create("(stand-ins)", &transform());
    standIns_->SetActive(false);
  }
  rb::GameObject* standIn = rb::GameObject::Create(path, &standIns_->transform());
  standIn->AddComponent<rb::RectTransform>();
  return standIn;
}

template <class M>
void UI_ctrlT<M>::add_button_listener(const std::string& view_name, std::function<void()> onclick) {
  auto* button = View(view_name)->template GetComponent<rb::Button>();
  if (!button) {
    Debugger::LogWarning("UI_manager add_button_listener: not Button Component!");
    return;
  }
  button->onClick.AddListener(std::move(onclick));
}

template <class M>
void UI_ctrlT<M>::add_slider_listener(const std::string& view_name, std::function<void(float)> on_value_changle) {
  auto* slider = View(view_name)->template GetComponent<rb::Slider>();
  if (!slider) {
    Debugger::LogWarning("UI_manager add_slider_listener: not Slider Component!");
    return;
  }
  slider->onValueChanged.AddListener(std::move(on_value_changle));
}

template <class M>
std::string UI_ctrlT<M>::updateSprite(const std::string& path) const {
  return LoadScreenSprite<M>(path);
}

template <class M>
std::string UI_ctrlT<M>::updateLanguage(const std::optional<std::string>& path) const {
  if (!path) return {};
  // A value "A" is looked up as kResourcePrefix + kImageFolder + "A", since the loader adds the
  // resource prefix in front.
  return updateSprite(std::string(M::kImageFolder) + *path);
}

// The member bodies above are visible only here, so controllers of a mode without its line would
// not link.
template class UI_ctrlT<DidUdivMode>;
template class UI_ctrlT<VozedOvudMode>;
template class UI_ctrlT<TesselMode>;
