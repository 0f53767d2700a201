// The localised label images of a screen: each view path gets the sprite that the
// mode's localisation table names for its key (ResetText of the controllers).
#pragma once

#include <initializer_list>
#include <utility>

#include "platform/ui/image.h"
#include "services/localization/localization_mgr.h"
#include "services/screens/ui_ctrl.h"

struct LabelImage {
  const char* viewPath;
  const char* key;
};

// Throws std::out_of_range for a view path the screen does not have; a view without
// an image is passed over.
template <class M>
void SetLabelImages(UI_ctrlT<M>& screen, std::initializer_list<LabelImage> labels) {
  auto* localization = M::LocalizationManager::Instance();
  for (const LabelImage& label : labels) {
    if (auto* image = screen.template ViewComponent<rb::Image>(label.viewPath)) {
      image->sprite = screen.updateLanguage(localization->GetValueByKey(label.key));
    }
  }
}
