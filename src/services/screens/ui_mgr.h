// The screen manager of a mode: opens screens by name from their layouts, attaches the
// controller class named after the screen (screen name + the mode's controller suffix,
// found in the component registry) and keeps the open screens by name.
//
// DidUdiv and VozedOvud place screens under the scene object "Canvas" and destroy the
// ones they close. Tessel places them under "Canvas/UIRoot", hides closed screens and
// shows them again with their state (their creation code does not run twice), brought
// to the front.
#pragma once

#include <map>
#include <string>

#include "base/singleton.h"
#include "services/mode/mode_traits.h"
#include "services/screens/ui_ctrl.h"

template <class M, class Self>
class UIMgrT : public SingletonMono<Self> {
 public:
  using Ctrl = UI_ctrlT<M>;
  static constexpr bool kKeepsScreens = ::kKeepsScreens<M>;

  // The scene object "Canvas", found by init().
  rb::Ref<rb::GameObject> canvas;
  // Tessel: the child "UIRoot" of the canvas, where its screens go. Empty otherwise.
  rb::Ref<rb::GameObject> UIRoot;
  // Screens opened with ShowUIView, by their object's name.
  std::map<std::string, rb::Ref<Ctrl>> uiDic;

  void init();

  // The cached screen, activated (Tessel: and drawn on top); else a new one from
  // `overridePath` or the mode's screen folder + `name`. Returns nullptr (with a
  // warning, creating nothing) when the mode has no controller class for the screen;
  // throws std::runtime_error when the layout does not exist or there is no canvas.
  Ctrl* ShowUIView(const std::string& name, const std::string& overridePath = "");
  // A new, uncached screen under `parent` (nullptr: where screens go), with the
  // controller class `name` + suffix. Fails like ShowUIView.
  Ctrl* ShowSubView(const std::string& name, rb::GameObject* parent = nullptr);
  // Throws std::out_of_range when `name` is not open.
  Ctrl* GetViewByName(const std::string& name);
  bool IsAvtiveUIctrl(const std::string& name);

  // Destroys the canvas's direct child named like the part of `name` after its last
  // "/" and forgets its screen; nothing when there is no such child.
  void RemoveUIView(const std::string& name) requires(!kKeepsScreens) { DestroyChild(name); }
  void RemoveAllViews() requires(!kKeepsScreens) { DestroyCached(); }

  // Hides the open screen `name` (after its last "/") when it is a direct child of
  // UIRoot; it stays cached.
  void HideUIView(const std::string& name) requires(kKeepsScreens);
  void HideAllViews() requires(kKeepsScreens);
  void DestroyView(const std::string& name) requires(kKeepsScreens) { DestroyChild(name); }
  void DestroyAllView() requires(kKeepsScreens) { DestroyCached(); }

 private:
  rb::GameObject* ScreenParent() const { return kKeepsScreens ? UIRoot.get() : canvas.get(); }
  // The cached controller; an entry whose screen is gone (or going) is dropped.
  Ctrl* Cached(const std::string& name);
  Ctrl* Build(const std::string& className, const std::string& layoutPath, rb::GameObject* parent,
              const std::string& request);
  void DestroyChild(const std::string& name);
  void DestroyCached();
};

class UIMgr final : public UIMgrT<DidUdivMode, UIMgr> {
  RB_COMPONENT(UIMgr)
};
class UIMgr_Water final : public UIMgrT<VozedOvudMode, UIMgr_Water> {
  RB_COMPONENT(UIMgr_Water)
};
class UIMgr_Tessel final : public UIMgrT<TesselMode, UIMgr_Tessel> {
  RB_COMPONENT(UIMgr_Tessel)
};
