/*
 * Shows either the sharing panel or the settings and swaps them as tabs are pressed. hasShareTab()
 * decides both which tabs are made and what an index means: with sharing the settings are tab 1,
 * without it tab 0. Settings rows call back into this screen to open popups, and the binding form
 * to have the panel rebuilt.
 */
#include "client/view/system/SystemView.h"

#include "client/config/GameInitConfig.h"
#include "client/view/component/popup/ModalPopup.h"
#include "client/view/system/ChannelShareView.h"
#include "client/view/system/SystemAwardCodeView.h"
#include "client/view/system/SystemBindingView.h"
#include "client/view/system/SystemSettingsView.h"
#include "shell/device/Device.h"

namespace client {
using namespace engine;
namespace {

bool hasShareTab() {
  const shell::Platform platform = shell::device().platform;
  return settings().IOS_SHARE_ENABLED &&
         (platform == shell::Platform::IPhone || platform == shell::Platform::Windows);
}

}  // namespace

SystemView::SystemView() : ViewWithEave("SystemView") {
  setHelpEnabled(false);
  setTitleTextureName("#system-image-paibian.png");
  std::vector<TabItem> tabs;
  if (hasShareTab()) tabs.push_back({"#system-button-nor-fenxiang.png", "#system-button-fenxiang.png"});
  tabs.push_back({"#system-button-nor-shezhi.png", "#system-button-sel-shezhi.png"});
  setMenuArray(tabs);
  updateView();
}

bool SystemView::tabControlOnClick(int index) {
  // Stored before updateView(), which picks the panel by it.
  _tabIndex = index;
  updateView();
  return ViewWithEave::tabControlOnClick(index);
}

void SystemView::updateView() {
  // The two panels hang under different parents, the screen itself and the list container, so the
  // old one is detached through its own parent.
  if (_panel) _panel->removeFromParent();
  if (hasShareTab() && _tabIndex == 0) {
    _panel = add<ChannelShareView>(getCanvasContentSize());
  } else {
    _panel = getListContainer().add<SystemSettingsView>(*this, SystemSettingsView::rowsOfThisBuild());
  }
}

void SystemView::popupAwardCode() { ModalPopup::open<SystemAwardCodeView>(); }

void SystemView::popupBinding() { ModalPopup::open<SystemBindingView>(*this); }

}  // namespace client
