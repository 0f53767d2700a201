// Base of every screen controller: indexes the screen's descendants by relative path
// ("Root_Coin/CoinNum") in `view`, wires buttons and sliders by path and turns
// resource and localised paths into sprites. The creation hook builds `view` and then
// runs ResetText(), so a controller's own creation code (after calling the base's)
// sees every widget and its language-dependent content already set.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "services/mode/mode_traits.h"

template <class M>
class UI_ctrlT : public rb::Behaviour {
 public:
  using Mode = M;

  // Relative path -> descendant; the first of several same-named siblings wins.
  std::map<std::string, rb::Ref<rb::GameObject>> view;

  // Where controllers set their language-dependent texts and images.
  virtual void ResetText() {}
  // Throws std::out_of_range for a path that is not in `view`; logs a warning and
  // adds nothing when the object there has no button (slider).
  virtual void add_button_listener(const std::string& view_name, std::function<void()> onclick);
  virtual void add_slider_listener(const std::string& view_name, std::function<void(float)> on_value_changle);

  // Indexes the children of `root` (and theirs) under `path` + child name.
  void load_all_object(rb::GameObject* root, const std::string& path);
  // The sprite at `path` through the mode's resource loader: its resource path, or ""
  // when there is none.
  std::string updateSprite(const std::string& path) const;
  // The sprite at the mode's image folder + `path` (a localised value); "" for none.
  std::string updateLanguage(const std::optional<std::string>& path) const;

  // The object at a view path (nullptr once destroyed); throws std::out_of_range
  // naming the controller and the path when it is not in `view`.
  rb::GameObject* View(const std::string& path) const;
  // Its widget of type W, or nullptr when it has none.
  template <class W>
  W* ViewComponent(const std::string& path) const {
    rb::GameObject* object = View(path);
    return object ? object->GetComponent<W>() : nullptr;
  }

 protected:
  void Awake() override;
};

using UI_ctrl = UI_ctrlT<DidUdivMode>;
using UI_ctrl_Water = UI_ctrlT<VozedOvudMode>;
using UI_ctrl_Tessel = UI_ctrlT<TesselMode>;
