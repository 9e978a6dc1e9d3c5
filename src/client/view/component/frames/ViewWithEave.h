#pragma once

#include <memory>

#include "client/view/component/frames/EaveView.h"
#include "client/view/component/frames/TabControl.h"

namespace client {

// The base of a feature's full screen: a titled roof with a back and a help button, a tab menu, and below
// them a canvas of parchment between two pillars. An override calls the base first for its click.
class ViewWithEave : public BaseView, public EaveDelegate, public TabControlDelegate {
public:
  explicit ViewWithEave(std::string name = "ViewWithEave");

  // Also the back key. Leads where the back stack says (navigator().goBack()).
  void onBackHandler() override;
  void onHelpHandler() override;
  bool tabControlOnClick(int index) override;

  // It covers the canvas, of which each pillar takes 16 points. The canvas stands on the ticker's strip, not
  // on the bottom menu, so that a passing notice hides none of its rows or buttons.
  engine::Node& getListContainer() const { return *_listContainer; }
  void setListContainer(engine::Node& container) { _listContainer = &container; }
  // It covers the screen, above the list and below the roof.
  engine::Node& getNodeContainer() const { return _eave->getNodeContainer(); }
  engine::Size getCanvasContentSize() const;
  // Off, the canvas reaches down to the bottom menu, and the ticker's strip, which would run over its foot,
  // keeps out of sight while the screen shows: only for a screen whose fixed layout needs that room on the
  // smallest screen. Set it before the canvas is filled.
  void setClearOfTicker(bool isClear);
  void setEmptyImgVisible(bool visible) { _eave->setEmptyImgVisible(visible); }

  EaveView& getEaveView() const { return *_eave; }
  engine::Size getEaveContentSize() const { return _eave->getContentSize(); }
  float getEaveBottomPositionY() const { return _eave->getEaveBottomPositionY(); }
  void setTitleTextureName(const std::string& name) { _eave->setTitleTextureName(name); }
  const std::string& getTitleTextureName() const { return _eave->getTitleTextureName(); }
  void setHelpEnabled(bool enabled);
  bool getHelpEnabled() const { return _isHelpEnabled; }

  TabControl& getTabMenu() const { return *_tabMenu; }
  void setTabControlEnabled(bool enabled);
  bool getTabControlEnabled() const { return _tabMenu->isVisible(); }
  void setMenuArray(const std::vector<TabItem>& items, const TabDefaults& defaults = {}) {
    _tabMenu->setMenuArray(items, defaults);
  }
  const TabMenu::Records& getMenuArray() const { return _tabMenu->getMenuArray(); }
  // `tab` counts from 1.
  void setMenuItemTip(int tab, bool visible) { _tabMenu->setTipImgVisible(tab, visible); }

private:
  // The screen's width, or the bars' where the screen is wider.
  static float frameWidth();
  float tabMenuHeight() const { return getTabControlEnabled() ? _tabMenu->getContentSize().height : 0; }
  float footHeight() const;
  void coverTickerUnlessClear();

  EaveView* _eave = add<EaveView>(frameWidth());
  TabControl* _tabMenu = add<TabControl>();
  base::Weak<engine::Node> _listContainer = &_eave->getNodeListViewContainer();
  bool _isHelpEnabled = false;
  bool _isClearOfTicker = true;
  std::shared_ptr<void> _tickerCover;
};

}  // namespace client
