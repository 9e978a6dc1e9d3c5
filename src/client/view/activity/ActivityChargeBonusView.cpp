#include "client/view/activity/ActivityChargeBonusView.h"

#include "client/config/SoundFiles.h"
#include "client/framework/Localization.h"
#include "client/manager/SoundManager.h"
#include "client/model/activity/Activity.h"
#include "client/view/activity/ActivityChargeListItem.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "engine/layout/Layouts.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widget/TableView.h"

namespace client {
using namespace engine;
namespace {

constexpr float kRowHeight = 164;
constexpr float kListWidth = 640;
constexpr int kListPriority = -200;

bool isRecharge(ActMenu menu) { return menu == ActMenu::CHARGE_BONUS; }

}  // namespace

ActivityChargeBonusView::ActivityChargeBonusView(ActMenu menu)
    : ActivityTab(menu, "ActivityChargeBonusView"),
      _activityId(isRecharge(menu) ? ACI_ID_CHARGE_BONUS : ACI_ID_CONSUME_MONEY) {
  LayoutBinding binding(*this, "ActivityChargeBonusViewCCB");
  Node* chargePicture = nullptr;
  Node* consumePicture = nullptr;
  Label* leftCaption = nullptr;
  binding.outlet("node_img", _header)
      .outlet("node_listContainer", _listArea)
      .outlet("sprite_charge", chargePicture)
      .outlet("sprite_consume", consumePicture)
      .outlet("label_chargeCount", _totalLabel)
      .outlet("label_preLeftTime", leftCaption)
      .outlet("label_leftTime", _leftTimeLabel)
      .on("chargeCallback", [] {
        _playSnd(SFX_CLICK);
        ActivityHall::goToShopPayView();
      });
  addChild(Layouts::Instance().load("ActivityChargeBonusView.ccbi", binding.requireEveryOutlet()));
  chargePicture->setVisible(isRecharge(menu));
  consumePicture->setVisible(!isRecharge(menu));
  leftCaption->setText(_tr("left time"));
}

void ActivityChargeBonusView::onEnter() {
  ActivityTab::onEnter();
  if (std::exchange(_isInitialised, true)) return;
  init();
}

void ActivityChargeBonusView::init() {
  const float top = screenSize().height - stripHeight();
  _header->setPositionY(top - _header->size().height);
  const float bottom = footHeight();
  _listArea->setPosition({(screenSize().width - kListWidth) / 2, bottom});
  _listArea->setSize({kListWidth, _header->position().y - bottom});

  Activity& activity = Activity::Instance();
  _total = activity.schedule().getActProgress(_activityId);
  _totalLabel->setName("milestoneTotal");
  _totalLabel->setText(std::to_string(_total));
  _milestones = isRecharge(menu()) ? activity.eventGifts().getChargeBonus()
                                   : activity.eventGifts().getMoneyConsumeBonus();
  showBonusList(_milestones);
  showLeftTime();
}

void ActivityChargeBonusView::showBonusList(const std::vector<Milestone>& milestones) {
  _listArea->removeAllChildren();
  auto* table = _listArea->add<TableView>(_listArea->size(), Direction::Vertical);
  table->setName("milestones");
  table->setTouchPriority(kListPriority);
  const std::string caption = _tr(isRecharge(menu()) ? "charge_count" : "money_consume_count");
  table->setSource(this, {.count = [count = static_cast<int>(milestones.size())] { return count; },
                          .cellSize = {kListWidth, kRowHeight},
                          .fill =
                              [this, caption](TableCell& cell, int index) {
                                cell.removeAllChildren();
                                cell.setName("milestone" + std::to_string(index + 1));
                                auto* row = cell.add<ActivityChargeListItem>(caption);
                                row->setDelegate(this);
                                row->setIndex(index);
                                row->setBonus(_milestones.at(index), _total);
                              }});
  table->cellTouched.connect(this, [this](TableCell&) { setIsTouch(true); });
}

void ActivityChargeBonusView::showLeftTime() {
  _countdown.emplace(*this, *_leftTimeLabel, EventCountdown::AtEnd::GoHome);
  _countdown->start(_activityId);
}

}  // namespace client
