/*
 * Shows one talent map at a time under a three-item menu and turns the eave's back button into a
 * collect button for produced points. The constructor loads the sprite sheets, subscribes to the
 * talent events and recalls the timers, so that a talent reported then can decide the opening tab.
 * Afterwards events drive the view: produced points restyle the collect button, collected points
 * raise a toast and ended talents may switch the tab. leave() undoes this setup once, from
 * whichever of onExit and the destructor comes first.
 */
#include "client/view/talent/TalentView.h"

#include <fmt/format.h>

#include "base/Log.h"
#include "client/manager/SoundManager.h"
#include "client/model/Prompts.h"
#include "client/model/player/Player.h"
#include "client/model/talent/Talent.h"
#include "client/model/talent/TalentItem.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/component/toast/Toast.h"
#include "client/view/talent/TalentMapView.h"
#include "config/talent.pb.h"
#include "engine/action/Actions.h"
#include "engine/render/FrameCache.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"
#include "protocol/talent.pb.h"

namespace client {
using namespace engine;
namespace {

constexpr const char* kSheets[] = {"talent/talent_guild_buttons.plist", "talent/talent_talent_all.plist"};
constexpr int kHelpZ = 1000;
constexpr int kPulseTag = 77;
constexpr float kToastHeight = 0.4f;
constexpr double kFastFinishWait = 1.1;
constexpr int kCollectZ = 5;  // Its count hangs over the edge of the eave.
constexpr float kCollectRise = 10, kCountDrop = 25, kCountFontSize = 18;

}  // namespace

TalentView::TalentView() : ViewWithEave("TalentView") {
  setHelpEnabled(true);
  for (const char* sheet : kSheets) FrameCache::Instance().addSheet(sheet);
  setTitleTextureName("#title_talent_name.png");
  const std::vector<TabItem> tabs{
      {"#btn_talent_gongji1.png", "#btn_talent_gongji2.png", Size{198, 100}, "#talent_point.png", Vec2{0, 0}},
      {"#btn_talent_fangyu1.png", "#btn_talent_fangyu2.png", Size{198, 100}, "#talent_point.png", Vec2{0, 0}},
      {"#btn_talent_tongyong1.png", "#btn_talent_tongyong2.png", Size{165, 100}, "#talent_point.png",
       Vec2{0, 0}},
  };
  setMenuArray(tabs);

  Talent::SetEvent(&TalentEvents::TALENT_LEVELUP, &TalentView::onRising, this);
  Talent::SetEvent(&TalentEvents::TALENT_LEVELUP_CAN_END, &TalentView::onEnded, this);
  Talent::SetEvent(&TalentEvents::TALENT_GETPOINT, &TalentView::onCollected, this);
  Talent::Instance().RecallTimer(true);
  // Detached as soon as the recall is over, so onRising can choose nothing but the opening tab.
  // onEnded stays attached and can still switch tabs later.
  Talent::SetEvent(&TalentEvents::TALENT_LEVELUP, nullptr, this);
  // chooseTabOf sets _isTabChosen during the recall; without this check tab 0 would replace the
  // tab chosen there.
  if (!_isTabChosen) tabControlOnClick(0, false);

  // Built before onProduced is attached, because that handler returns at once while there is no
  // count label.
  buildCollectButton();
  Talent::SetEvent(&TalentEvents::TALENT_PRODUCE_CHANGED, &TalentView::onProduced, this);
}

TalentView::~TalentView() { leave(); }

void TalentView::buildCollectButton() {
  Button& collect = getEaveView().btnBack();
  collect.setVisible(true);
  collect.setPicture(Button::Face::Disabled, SpriteFrame("#tianfu_shouji3.png"));
  collect.setEnabled(false);
  Node* parent = collect.parent();
  if (!parent) return;
  // The button goes into a node where it stood, a little above it, so that the node can pulse.
  _collectNode = parent->addChild(make<Node>(), kCollectZ);
  _collectNode->setName("talentCollect");
  // The two offsets cancel out: for a button at y 50 the node goes to y 40 and the button sits 10
  // above it, so it stays where it was.
  _collectNode->setPosition(collect.position() - Vec2{0, kCollectRise});
  _collectNode->addChild(&collect);
  collect.setPosition({0, kCollectRise});
  _collectLabel = _collectNode->add<Label>("0", kCountFontSize, colors::kWhite);
  _collectLabel->setPosition({0, -kCountDrop});
}

void TalentView::onProduced(int64_t points) {
  if (!_collectLabel) return;
  Button& collect = getEaveView().btnBack();
  _collectLabel->setText(std::to_string(points));
  if (points > 0) {
    const auto product = Talent::getCurrentProduct();
    const bool full = product && product->isFull;
    collect.setPictures(SpriteFrame(full ? "#tianfu_shouji11.png" : "#tianfu_shouji1.png"),
                        SpriteFrame(full ? "#tianfu_shouji22.png" : "#tianfu_shouji2.png"),
                        SpriteFrame("#tianfu_shouji3.png"));
    // Points can change while the pulse runs, and starting it only when its tag is absent keeps
    // the rhythm. One round is two beats of 0.3 s and a rest of 3 s, 3.6 s in all.
    if (!_collectNode->hasAction(kPulseTag)) {
      const auto beat = [] { return sequence(scaleTo(0.15, 1.15f, 1.1f), scaleTo(0.15, 1.f)); };
      _collectNode->run(repeatForever(sequence(beat(), beat(), delay(3))), kPulseTag);
    }
    collect.setEnabled(true);
  } else {
    _collectNode->stopAction(kPulseTag);
    // The pulse may be stopped in mid-beat, so the scale is put back by hand.
    _collectNode->setScale(1);
    collect.setEnabled(false);
  }
}

// The back button and the back key collect; the bottom menu is the way out.
void TalentView::onBackHandler() {
  _playSnd(SFX_CLICK);
  Talent::Instance().collectPoints();
}

void TalentView::onHelpHandler() {
  ViewWithEave::onHelpHandler();
  if (_current) runningScene().addChild(_current->createHelpView(), kHelpZ);
}

// Talent types and menu items count from 1, tabs from 0: type 2 selects menu item 2 and tab 1. An
// unknown id yields type 0 and so ends in the same error as a type out of range, with the tab
// unchanged.
void TalentView::chooseTabOf(int talentId) {
  const TalentLevel* level = TalentData::Instance().findLevel(talentId);
  const int type = level ? level->row->type() : 0;
  if (type < 1 || type > 3) {
    base::log::error("config data error, talent type not support, id is {}", talentId);
    return;
  }
  // tabControlOnClick sets the menu only when the tab changes, so a talent on the open tab needs
  // it set here.
  getTabMenu().setItemSelectedByIndex(type);
  tabControlOnClick(type - 1, false);
  _isTabChosen = true;
}

void TalentView::onRising(RisingTalents& rising) {
  if (!rising.empty()) chooseTabOf(rising.begin()->first);
}

void TalentView::onEnded(EndedTalents& ended, BankLevelUp& bank) {
  if (bank.status == BankStatus::BANK_LEVELUP_DONE || ended.empty()) return;
  chooseTabOf(ended.begin()->first);
}

void TalentView::onCollected(const proto::TalentGetPointResultS2C& reply) {
  Toast::showIconNum({.text = fmt::format("+{}", reply.point()),
                      .icon = reply.double_point() ? "#talent_crit.png" : "#talent_talent.png",
                      .position = {screenCenter().x, screenSize().height * kToastHeight}});
}

bool TalentView::tabControlOnClick(int index, bool withFastFinish) {
  // _tabIndex starts at kNoTab, so the first choice builds a map; choosing the open tab again
  // keeps its map.
  if (index != _tabIndex) {
    _tabIndex = index;
    if (_current) _current->removeFromParent();
    _current = getListContainer().add<TalentMapView>(index, getCanvasContentSize(), *this);
    getTabMenu().setItemSelectedByIndex(index + 1);
  }
  if (withFastFinish) {
    const int spinner = prompts().holdSpinner();
    _fastFinishTimer = scheduler().after(kFastFinishWait, {this, [this, spinner](double) {
                                                             prompts().releaseSpinner(spinner);
                                                             showFastFinishedAlert();
                                                           }});
  }
  return ViewWithEave::tabControlOnClick(index);
}

void TalentView::resetButtonFlag() {
  const TalentReadiness readiness = IsAnyOneCanUpdate();
  _isUpdating = !readiness.Updating.empty();
  // While a talent is updating no tab shows a tip; otherwise a readiness holding just type 2 marks
  // menu item 2 alone.
  for (int type = 1; type <= 3; ++type) setMenuItemTip(type, !_isUpdating && readiness.types.contains(type));
}

void TalentView::showFastFinishedAlert() {
  if (!_current) return;
  if (TalentMapViewItem* node = _current->countingNode()) node->onLevelUpFastFinish();
}

void TalentView::onExit() {
  leave();
  ViewWithEave::onExit();
}

void TalentView::leave() {
  // The destructor calls this again after onExit, and the flag keeps the sheets from being removed
  // twice for one adding.
  if (std::exchange(_hasLeft, true)) return;
  Talent::SetEvent(&TalentEvents::TALENT_LEVELUP, nullptr, this);
  Talent::SetEvent(&TalentEvents::TALENT_LEVELUP_CAN_END, nullptr, this);
  Talent::SetEvent(&TalentEvents::TALENT_PRODUCE_CHANGED, nullptr, this);
  Talent::SetEvent(&TalentEvents::TALENT_GETPOINT, nullptr, this);
  _fastFinishTimer.cancel();
  if (_current) _current->removeFromParent();
  for (const char* sheet : kSheets) FrameCache::Instance().removeSheet(sheet);
}

}  // namespace client
