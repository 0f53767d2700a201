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

// A view without an image is passed over.
template <class M>
void SetLabelImages(UI_ctrlT<M>& screen, std::initializer_list<LabelImage> labels) {
  auto* localization = M::LocalizationManager::Instance();
  for (const LabelImage& label : labels) {
    if (auto* image = screen.View(label.viewPath)->template GetComponent<rb::Image>()) {
      image->sprite = screen.updateLanguage(localization->GetValueByKey(label.key));
    }
  }
}
