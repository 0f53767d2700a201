// The shop ("UI_Shop"): ball skins and sky boxes, one tab each, browsed one row at a
// time with the row previewed on the level behind the screen. A locked row is bought
// with coins, got by a rewarded video, or labelled with where it is won (lucky wheel,
// key chest); an owned row can be selected as the one in use. Returning puts the
// saved ball and sky back on the level and shows the main screen again. Tessel's shop
// has balls only (no tabs, no owned/locked label) and opens afresh at every show.
//
// VozedOvud's sells balls only, for coins, and floats its purchase tips up.
//
// Events heard: "updateBanner" (not VozedOvud), "updateProperty" (the coin grant opened from the shop
// changed the balance). Events sent: "updateBall" and "updateSkyBox" (a row,
// or the preview texts "value_OpenBall"/"value_CloseBall", "value_OpenSky"/
// "value_CloseSky"). Screens opened: "UI_AddCoin", "UI_Tips" (sub-view), "UI_Main".
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "services/screen_kit/ball_icon.h"
#include "platform/ui/text.h"
#include "services/screens/ui_ctrl.h"

template <class M>
struct ShopTraits;

namespace rb {
class Button;
class Image;
class Transform;
}  // namespace rb

template <class M>
class UI_Shop_CtrlT : public UI_ctrlT<M> {
 public:
  // The level previews skies as well as balls ("updateSkyBox" with "value_OpenSky"):
  // the shop has a sky tab.
  static constexpr bool kPreviewsSkies = requires {
    M::EventNames::updateSkyBox;
    M::EventNames::value_OpenSky;
  };

  using SkyTable = std::vector<std::shared_ptr<const typename M::SkyRow>>;

  rb::Ref<rb::Text> CoinNum;
  rb::Ref<rb::Transform> Root_isGet;  // "NoGetTips" (locked), "YesGetTips" (owned)
  rb::Ref<rb::Button> Btn_addCoin;
  rb::Ref<rb::Button> Btn_return;
  rb::Ref<rb::Button> Btn_ball;
  rb::Ref<rb::Button> Btn_skyBox;
  rb::Ref<rb::Button> Btn_last;
  rb::Ref<rb::Button> Btn_next;
  rb::Ref<rb::Button> Btn_select;   // its child "Image" says whether the row is in use
  rb::Ref<rb::Button> Btn_coinGet;  // its child text "price"
  rb::Ref<rb::Button> Btn_videoGet;
  rb::Ref<rb::Image> Text_turntable;  // where a row is won
  rb::Ref<rb::Transform> Root_GetTips;  // VozedOvud: "CoinNo" (too few coins), "BuyYes"
  // The ball tab is shown; false until the start opens it.
  bool isBall = false;
  BallTable<M> ballConfig;
  std::vector<bool> ballLockList;
  SkyTable skyConfig;
  std::vector<bool> skyLockList;
  // The rows shown in each tab (the saved rows in use are in the save record).
  int ballIndex = 0;
  int skyBoxIndex = 0;

  void ResetText() override;

 protected:
  void Awake() override;
  void OnOpen() override;
  void OnDestroy() override;
  // The tabs and the owned/locked label.
  virtual void BindTabs();
  virtual void ShowOwnership(bool owned);
  // Closes the shop and shows the main screen.
  virtual void ReturnToMain();
  void ReadBalls();
  void ShowCoins();
  void ShowAdverts();
  void ShowRowMessage(int row);
  // The saved row when it is a row of the table, else row 0 (with a warning; the
  // record keeps what it holds).
  static int ShownFromSaved(int saved, std::size_t rows, const char* member);

 private:
  friend struct ShopTraits<M>;
  using Handler = void (UI_Shop_CtrlT::*)(const std::string&, const std::any&);
  // How a row is obtained, from its tab's table.
  struct Unlock {
    int type;
    int price;
  };

  void Subscribe(bool on);
  void ShowBanner();
  // The current tab's shown row, ownership list, saved row and table.
  int& ShownRow() { return isBall ? ballIndex : skyBoxIndex; }
  std::vector<bool>& TabLocks() { return isBall ? ballLockList : skyLockList; }
  int TabRows() const;
  Unlock RowUnlock(int row) const;
  int SavedRow() const;
  // The shown row becomes the saved row in use, owned, written back and saved.
  void OwnShownRow();
  void PreviewShownRow();
  // DidUdiv's row message: the tab's buttons and labels by ownership and unlock type.
  void ShowTabRow(int row);
  // The tab buttons' sprites: the open tab's on, the other's off.
  void ShowTabSprites();
  std::string LocalisedSprite(const char* key) const;

  void updateBanner(const std::string& name, const std::any& payload);
  void updateProperty(const std::string& name, const std::any& payload);
  void On_Btn_ball();
  void On_Btn_skyBox();
  void On_Btn_last();
  void On_Btn_next();
  void On_Btn_select();
  void On_Btn_coinGet();
  void On_Btn_videoGet();
  void On_Btn_return();
  void On_Btn_addCoin();
};

class UI_Shop_Ctrl final : public UI_Shop_CtrlT<DidUdivMode> {
  RB_COMPONENT(UI_Shop_Ctrl)
};

// Balls only: no tabs and no owned/locked label; the return tells the main screen it
// comes from the shop.
class UI_Shop_Ctrl_Tessel final : public UI_Shop_CtrlT<TesselMode> {
  RB_COMPONENT(UI_Shop_Ctrl_Tessel)

 public:
  void ResetText() override;

 protected:
  void OnOpen() override;
  void BindTabs() override {}
  void ShowOwnership(bool) override {}
  void ReturnToMain() override;
};

// Balls only, sold for coins when their unlock_type is 1.
class UI_Shop_Ctrl_Water final : public UI_Shop_CtrlT<VozedOvudMode> {
  RB_COMPONENT(UI_Shop_Ctrl_Water)
};
