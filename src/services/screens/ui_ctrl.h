// Base of every screen controller: indexes the screen's descendants by relative path
// ("Root_Coin/CoinNum") in `view`, wires buttons and sliders by path and turns
// resource and localised paths into sprites. The creation hook builds `view` and then
// runs ResetText(), so a controller's own creation code (after calling the base's)
// sees every widget and its language-dependent content already set.
//
// Bindings never fail: a layout that lacks an object (or the widget on it) that the
// controller asks for logs its layout and the path once and hands out a stand-in, a
// hidden object with that widget under the screen. The screen then goes on without
// the missing widget: what it does with the stand-in reaches nobody. A stand-in is
// made at each such request: a controller binds its widgets once, when it is created.
//
// Opening work: where a mode destroys the screens it closes, each showing is a new
// screen and OnOpen runs once, before its first frame. Where the mode keeps them
// (Tessel) OnOpen runs on every show, as the screen becomes active, and OnHide when it
// is hidden: a controller adds its listeners in its creation code (once) and puts in
// OnOpen only what must be redone, replacing what the last show started.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "services/mode/mode_traits.h"

// The mode keeps closed screens (hidden, with their state) instead of destroying them.
template <class M>
inline constexpr bool kKeepsScreens = M::kMode == GameMode::Tessel;

template <class M>
class UI_ctrlT : public rb::Behaviour {
 public:
  using Mode = M;

  // Relative path -> descendant; the first of several same-named siblings wins.
  std::map<std::string, rb::Ref<rb::GameObject>> view;
  // The layout resource the screen was built from (set by the screen manager).
  std::string layout;

  // Where controllers set their language-dependent texts and images.
  virtual void ResetText() {}
  // Logs a warning and adds nothing when the object there has no button (slider); a
  // path the layout lacks is a missing view (see View).
  virtual void add_button_listener(const std::string& view_name, std::function<void()> onclick);
  virtual void add_slider_listener(const std::string& view_name, std::function<void(float)> on_value_changle);

  // Indexes the children of `root` (and theirs) under `path` + child name.
  void load_all_object(rb::GameObject* root, const std::string& path);
  // The sprite at `path` through the mode's resource loader: its resource path, or ""
  // when there is none.
  std::string updateSprite(const std::string& path) const;
  // The sprite at the mode's image folder + `path` (a localised value); "" for none.
  std::string updateLanguage(const std::optional<std::string>& path) const;

  // The object at a view path; a stand-in when the layout has none there.
  rb::GameObject* View(const std::string& path);
  // Its widget of type W; a stand-in's when the object has none.
  template <class W>
  W* ViewComponent(const std::string& path) {
    if (W* widget = FindViewComponent<W>(path)) return widget;
    return StandIn(path, W::kTypeName)->template AddComponent<W>();
  }
  // The widget W at a view path, or nullptr (nothing logged): for optional parts.
  template <class W>
  W* FindViewComponent(const std::string& path) const {
    auto it = view.find(path);
    rb::GameObject* object = it == view.end() ? nullptr : it->second.get();
    return object ? object->GetComponent<W>() : nullptr;
  }
  // Child `index` of the view at `container` (its descendant at `subpath` when given),
  // for rows of like children; a stand-in when there is none.
  rb::GameObject* ChildView(const std::string& container, int index, const std::string& subpath = "");
  template <class W>
  W* ChildViewComponent(const std::string& container, int index, const std::string& subpath = "") {
    rb::GameObject* object = FindChild(container, index, subpath);
    if (W* widget = object ? object->template GetComponent<W>() : nullptr) return widget;
    return StandIn(ChildPath(container, index, subpath), W::kTypeName)->template AddComponent<W>();
  }

 protected:
  void Awake() override;
  // The screen's opening work and, where screens are kept, its hiding (see above).
  virtual void OnOpen() {}
  virtual void OnHide() {}
  void Start() override {
    if constexpr (!kKeepsScreens<M>) OnOpen();
  }
  void OnEnable() override {
    if constexpr (kKeepsScreens<M>) OnOpen();
  }
  void OnDisable() override {
    if constexpr (kKeepsScreens<M>) OnHide();
  }

 private:
  rb::GameObject* FindChild(const std::string& container, int index, const std::string& subpath);
  // "Root_Key/#2/num": how a missing child shows in the log.
  static std::string ChildPath(const std::string& container, int index, const std::string& subpath);
  // A new hidden object standing in for what `path` lacks (`what`: the widget type,
  // empty for the object itself); logs the layout and the path once per screen.
  rb::GameObject* StandIn(const std::string& path, std::string_view what);
  rb::Ref<rb::GameObject> standIns_;
  std::set<std::string> reported_;
};

using UI_ctrl = UI_ctrlT<DidUdivMode>;
using UI_ctrl_Water = UI_ctrlT<VozedOvudMode>;
using UI_ctrl_Tessel = UI_ctrlT<TesselMode>;
