/*
 * Fills and prints the record that travels with an advert request. The constructors delegate down
 * to the default one, so each record starts with the current screen size and unset fields keep the
 * defaults of the struct. ToString serves logs and ToJson the bridge.
 */
#include "sdk/ad/nx_ad_parame.h"

#include "platform/app/app.h"
#include "sdk/core/nx_text.h"

NxAdParame::NxAdParame() { ReadScreenSize(); }

NxAdParame::NxAdParame(int location_, bool isTimeRefresh_) : NxAdParame() {
  location = location_;
  isTimeRefresh = isTimeRefresh_;
}

NxAdParame::NxAdParame(rb::GameObject* parent_, float left_, float top_, float right_, float bottom_) : NxAdParame() {
  parent = parent_;
  left = left_;
  top = top_;
  right = right_;
  bottom = bottom_;
}

NxAdParame::NxAdParame(rb::GameObject* parent_, float left_, float top_, float right_, float bottom_, float scale_)
    : NxAdParame(parent_, left_, top_, right_, bottom_) {
  scale = scale_;
}

void NxAdParame::ReadScreenSize() {
  rb::Vec2 size = rb::App::screenSize();
  // The casts drop any fraction of a pixel.
  winSizeWidth = static_cast<int>(size.x);
  winSizeHeight = static_cast<int>(size.y);
}

std::string NxAdParame::ToString() const {
  return "adParame: #location=" + std::to_string(location) + "  #parent=" + (parent ? parent->name() : "") +
         " #left=" + NxNumberText(left) + " #top=" + NxNumberText(top) + " #right=" + NxNumberText(right) +
         " #bottom=" + NxNumberText(bottom) + " #scale=" + NxNumberText(scale);
}

nlohmann::ordered_json NxAdParame::ToJson() const {
  // The JSON library reads a list of pairs that each begin with a text as an object; one entry of
  // another shape would turn the whole record into an array.
  return {{"location", location}, {"isTimeRefresh", isTimeRefresh}, {"parent", nullptr},
          {"left", left},         {"top", top},                     {"right", right},
          {"bottom", bottom},     {"scale", scale},                 {"winSizeWidth", winSizeWidth},
          {"winSizeHeight", winSizeHeight}};
}
