#include "services/screens/ui_ctrl.h"

#include <stdexcept>

#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "services/screens/screen_resources.h"
#include "base/debugger.h"

template <class M>
void UI_ctrlT<M>::Awake() {
  load_all_object(gameObject(), "");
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
rb::GameObject* UI_ctrlT<M>::View(const std::string& path) const {
  auto it = view.find(path);
  if (it == view.end()) {
    throw std::out_of_range(std::string(TypeName()) + ": no object at view path \"" + path + "\"");
  }
  return it->second.get();
}

template <class M>
void UI_ctrlT<M>::add_button_listener(const std::string& view_name, std::function<void()> onclick) {
  auto* button = ViewComponent<rb::Button>(view_name);
  if (!button) {
    Debugger::LogWarning("UI_manager add_button_listener: not Button Component!");
    return;
  }
  button->onClick.AddListener(std::move(onclick));
}

template <class M>
void UI_ctrlT<M>::add_slider_listener(const std::string& view_name, std::function<void(float)> on_value_changle) {
  auto* slider = ViewComponent<rb::Slider>(view_name);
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
  return updateSprite(std::string(M::kImageFolder) + *path);
}

template class UI_ctrlT<DidUdivMode>;
template class UI_ctrlT<VozedOvudMode>;
template class UI_ctrlT<TesselMode>;
