/*
 * Builds a titled panel over a dark mask, with a close button, an optional row of tabs and a
 * container for a list. The constructor just checks and stores the size; the panel, title bar,
 * list container and close button are made in onEnter, so the title setters need the module to
 * have entered. Tabs and the list's lift both reduce the space that getCanvasContentSize reports,
 * so ask for it after entering and after setting the tabs.
 */
#include "client/view/component/popup/PopModule.h"

#include "base/Log.h"
#include "client/helper/UIHelper.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/NineSlice.h"
#include "engine/draw/Sprite.h"
#include "engine/input/Touch.h"
#include "engine/render/FrameCache.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widget/Menu.h"

namespace client {
using namespace engine;
namespace {

constexpr char kSheet[] = "common/component_list_pop.plist";
constexpr char kClosePressed[] = "#component_list_pop_btn_close1.png";
constexpr int kMaskOpacity = 200;
constexpr float kTitleBarHeight = 67;
constexpr float kTitleFontSize = 30;
constexpr Color kTitleColor = Color::hex(0xfff5a5);
constexpr Color kTitleOutline = Color::hex(0x1d1410);
constexpr Vec2 kListOffset{23, 25};
constexpr int kListZ = 10;
constexpr float kCloseOverhang = 10;
constexpr Size kTabMenuSize{590, 74};
// From the panel's top to the foot of the tabs; and all the height that a list under tabs cannot have.
constexpr float kTabMenuDrop = 145;
constexpr float kHeightLostToTabs = 170;

}  // namespace

PopModule::PopModule(Size popSize, int baseTouchPriority, bool swallows)
    : BaseView("PopModule"), _popSize(popSize), _baseTouchPriority(baseTouchPriority) {
  if (popSize.isEmpty()) throw std::invalid_argument("must create with a size");
  base::log::debug("popSize: {} {}", popSize.width, popSize.height);
  if (swallows) swallowTouches(*this, baseTouchPriority);
}

void PopModule::onEnter() {
  // The sheet comes first because the pictures made below are named by frame.
  FrameCache::Instance().addSheet(kSheet);
  if (_maskPicture.empty()) {
    add<ColorLayer>(colors::kBlack.withAlpha(kMaskOpacity), screenSize() * 2);
  } else {
    add<Sprite>(SpriteFrame(_maskPicture))->setPosition(screenCenter());
  }

  _popupBg = add<NineSlice>("#component_list_pop_bg.png", _popSize);
  _popupBg->setPosition(screenCenter());
  _titleBg = add<NineSlice>("#component_list_pop_itle_bg.png", Size(_popSize.width, kTitleBarHeight));
  _titleBg->setPosition(topCentre() - Vec2(0, kTitleBarHeight / 2));
  // Standing as the screen, beneath the ticker, the list starts above its strip, so that a passing notice
  // hides none of its rows.
  const float panelFoot = screenCenter().y - _popSize.height / 2 + kListOffset.y;
  const SceneWithTopBottom& scene = runningScene();
  // With the screen's centre at 480 and a panel 800 high, panelFoot is 480 - 400 + 25 = 105: a
  // foot height of 130 lifts the list by 25, one of 90 by nothing.
  _listLift = scene.getCurrentView() == this ? std::max(0.f, scene.getFootHeight() - panelFoot) : 0;
  _listContainer = _popupBg->addChild(make<Node>(), kListZ);
  _listContainer->setPosition(kListOffset + Vec2(0, _listLift));
  addCloseButton();
}

void PopModule::onExit() {
  // With automatic disposal off, the sheet stays loaded until someone calls dispose.
  if (_autoDisposeEnabled) dispose();
}

void PopModule::dispose() { FrameCache::Instance().removeSheet(kSheet); }

Vec2 PopModule::topCentre() const { return screenCenter() + Vec2(0, _popSize.height / 2); }

void PopModule::addCloseButton() {
  const auto [menu, button] =
      UIHelper::ccMenuWithSprite({"#component_list_pop_btn_close.png", kClosePressed, kClosePressed},
                                 {this, &PopModule::onCloseHandler});
  _closeBtn = button;
  _closeBtn->setName("closeBtn");
  // Subtracting half the button's size puts its top right corner 10 to the right of and 10 above
  // the panel's.
  _closeBtn->setPosition(topCentre() + Vec2(_popSize.width / 2 + kCloseOverhang, kCloseOverhang) -
                         _closeBtn->size().center());
  addChild(menu)->setTouchPriority(_baseTouchPriority);
}

Size PopModule::getCanvasContentSize() const {
  // For a 640 by 800 panel without lift this gives 594 by 708, since 67 + 25 is lost in height;
  // with tabs it gives 594 by 630.
  return {_popSize.width - 2 * kListOffset.x,
          _popSize.height - (_menuArray.empty() ? kTitleBarHeight + kListOffset.y : kHeightLostToTabs) -
              _listLift};
}

void PopModule::setMenuArray(std::vector<TabItem> items) {
  _menuArray = std::move(items);
  if (!_menuArray.empty()) {
    // The tab row is made at the first non-empty list and then reused; an empty list hides it and
    // gives its height back to the canvas.
    if (!_tabMenu) addTabMenu();
    _tabMenu->setMenuArray(_menuArray);
  }
  if (_tabMenu) _tabMenu->setVisible(!_menuArray.empty());
}

void PopModule::addTabMenu() {
  _tabMenu = add<TabControlEx>(kTabMenuSize, TabMenu::kCellWidth, _baseTouchPriority);
  _tabMenu->setDelegate(this);
  _tabMenu->setPosition(topCentre() - Vec2(kTabMenuSize.width / 2, kTabMenuDrop));
}

void PopModule::setTitleWithSprite(const NodePtr& title) {
  if (_titleWithSprite) _titleWithSprite->removeFromParent();
  _titleWithSprite = _titleBg->addChild(title);
  _titleWithSprite->setPosition(_titleBg->size().center());
  // The label is emptied rather than removed, so a later setTitleWithString can use it again.
  if (_titleTtf) _titleTtf->setText({});
}

void PopModule::setTitleWithString(std::string title) {
  _titleWithString = std::move(title);
  // The pointer is cleared as the node is removed, so the next title change does not touch a node
  // that is gone.
  if (_titleWithSprite) std::exchange(_titleWithSprite, nullptr)->removeFromParent();
  if (!_titleTtf) {
    _titleTtf = _titleBg->add<Label>("", kTitleFontSize, kTitleColor);
    _titleTtf->setOutline(kTitleOutline);
    // The label is centred, so room is kept on both sides for the button on the right: a panel 640
    // wide with a button of 60 leaves 520.
    _titleTtf->setMaxWidth(_popSize.width - 2 * _closeBtn->size().width);
    _titleTtf->setPosition(_titleBg->size().center());
  }
  _titleTtf->setText(_titleWithString);
}

}  // namespace client
