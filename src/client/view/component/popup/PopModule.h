#pragma once

#include "client/view/component/frames/TabControlEx.h"

namespace engine {
class Button;
class Label;
class NineSlice;
}  // namespace engine

namespace client {

// The base of framed list popups: a backdrop, a panel with a title bar and a close button, optional tabs, and
// a container for the list. The frame is built on entering, so a subclass calls this `onEnter` first and then
// sets its title, tabs and list.
class PopModule : public BaseView, public TabControlDelegate {
public:
  static constexpr int kDefaultPriority = -256;

  // Without `swallows`, touches that miss its buttons reach the screen below.
  explicit PopModule(engine::Size popSize, int baseTouchPriority = kDefaultPriority, bool swallows = false);

  virtual void onCloseHandler() { removeFromParent(); }
  bool tabControlOnClick(int /*index*/) override { return true; }

  // An empty list hides the tabs.
  void setMenuArray(std::vector<TabItem> items);
  const std::vector<TabItem>& getMenuArray() const { return _menuArray; }
  // Null until there have been tabs.
  TabControlEx* getTabMenu() const { return _tabMenu; }
  void setTabMenu(TabControlEx* menu) { _tabMenu = menu; }

  // A picture at the screen's centre in place of the dark mask; set before entering.
  void setMaskbackGround(std::string picture) { _maskPicture = std::move(picture); }

  void setTitleWithSprite(const engine::NodePtr& title);
  engine::Node* getTitleWithSprite() const { return _titleWithSprite; }
  void setTitleWithString(std::string title);
  const std::string& getTitleWithString() const { return _titleWithString; }

  // The room that the list has, from the container's origin. As the scene's screen, the list keeps above the
  // ticker's strip.
  engine::Size getCanvasContentSize() const;
  engine::Node* getListContainer() const { return _listContainer; }
  void setListContainer(engine::Node* container) { _listContainer = container; }
  engine::NineSlice* getPopBg() const { return _popupBg; }
  engine::Size getPopSize() const { return _popSize; }
  void setPopSize(engine::Size size) { _popSize = size; }
  int getBaseTouchPriority() const { return _baseTouchPriority; }

  // Whether leaving the stage calls `dispose`, which unloads the frame's sheet. On at first.
  void setAutoDisposeEnabled(bool enabled) { _autoDisposeEnabled = enabled; }
  bool getAutoDisposeEnabled() const { return _autoDisposeEnabled; }
  void dispose();

protected:
  void onEnter() override;
  void onExit() override;
  engine::Button* closeBtn() const { return _closeBtn; }

private:
  engine::Vec2 topCentre() const;
  void addCloseButton();
  void addTabMenu();

  engine::Size _popSize;
  int _baseTouchPriority;
  float _listLift = 0;
  bool _autoDisposeEnabled = true;
  std::vector<TabItem> _menuArray;
  std::string _titleWithString;
  std::string _maskPicture;
  TabControlEx* _tabMenu = nullptr;
  engine::NineSlice* _popupBg = nullptr;
  engine::NineSlice* _titleBg = nullptr;
  engine::Node* _listContainer = nullptr;
  engine::Button* _closeBtn = nullptr;
  engine::Node* _titleWithSprite = nullptr;
  engine::Label* _titleTtf = nullptr;
};

}  // namespace client
