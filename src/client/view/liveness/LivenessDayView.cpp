/*
 * Builds the day page from the player's points, the bonus boxes and the list of liveness items,
 * all read once in the constructor. Tapping a box runs fetchCallback, which checks bag space, then
 * previews the bonus and sends the claim; the answer comes back through the boxClaimed signal to
 * onBoxClaimed, which floats the gains and quiets the box. A row's go button runs gotoView, which
 * checks the item's condition, opens its destination and closes the popup. Previews, bag prompts
 * and closing go through the LivenessView delegate. Box numbers start at 1, while the arrays
 * behind them start at 0.
 */
#include "client/view/liveness/LivenessDayView.h"

#include <fmt/format.h>

#include "client/config/SoundFiles.h"
#include "client/framework/Localization.h"
#include "client/manager/ResManager.h"
#include "client/manager/SoundManager.h"
#include "client/model/Navigator.h"
#include "client/model/Prompts.h"
#include "client/model/Routes.h"
#include "client/model/achievement/AchievementType.h"
#include "client/model/hub/GameData.h"
#include "client/model/hub/Navigation.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "client/model/scenario/Scenario.h"
#include "client/view/component/controls/ProgressBarView.h"
#include "client/view/component/popup/BonusPopup.h"
#include "client/view/component/popup/PopupView.h"
#include "client/view/component/tips/TipPic.h"
#include "client/view/home/popup/Festoon.h"
#include "client/view/liveness/LivenessGains.h"
#include "client/view/liveness/LivenessView.h"
#include "engine/action/Actions.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Layouts.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"
#include "engine/widget/TableView.h"
#include "engine/widget/Widget.h"
#include "protocol/liveness.pb.h"

namespace client {
using namespace engine;
namespace {

constexpr int kBoxCount = 6;
constexpr float kRowHeight = 60;
constexpr int kCleanUpZ = 100;
constexpr int kHalo = 3022057;
constexpr int kBoxSparkles = 6010021;
constexpr float kBoxHaloScale = 0.2f;
constexpr double kBoxHaloTurn = 3;
constexpr float kTipGap = 60;
constexpr char kReachedFont[] = "img/client/widget/words/card_name/lead_number_nor.fnt";
constexpr char kUnreachedFont[] = "img/client/widget/words/card_name/lead_number_huise.fnt";
constexpr Color kRowInk{92, 56, 28};
constexpr Color kGainInk{32, 143, 0};

// The turns -10, +20 and -10 add up to zero, so the box ends each 0.4 second round at the angle
// where it began and does not drift.
Action shake() { return repeatForever(sequence(rotateBy(0.1, -10), rotateBy(0.2, 20), rotateBy(0.1, -10))); }

Action breathe() { return repeatForever(sequence(fadeTo(0.8, 100), fadeTo(1, 255))); }

// Opens the destination of an item's go-to; false when none opens.
bool openDestination(int type) {
  using Store = ShopCurViewType;
  // The result tells gotoView whether to keep the way back that it has recorded, so a case that
  // opens nothing must return false. Types without a case do so through the default.
  switch (type) {
    case 0: return navigator().go(route::Mining{});
    case 1:
    case 19: return navigator().go(route::Quest{.dailyTasks = true});
    case 2:
    case 3: return navigator().go(route::Lottery{});
    case 4: return navigator().go(route::Achievement{static_cast<int>(AchievementType::Official)});
    case 5: {
      // Without an elite checkpoint there is nowhere to go: the player gets a toast and the caller
      // gets false.
      if (!Scenario::Instance().getLastEliteCheckPoint()) {
        prompts().toast(_tr("elite not open"), Prompts::Place::Low);
        return false;
      }
      return navigator().go(route::Scenario{route::Scenario::Goal::EliteStage});
    }
    case 6: return navigator().go(route::Expedition{});
    case 7:
    case 8: return entryActView(ActMenu::ARMY);
    case 10:
    case 11: return entryActView(ActMenu::BOSS);
    case 12: return entryActView(ActMenu::VIP_SIGNIN);
    case 13: return entryActView(ActMenu::MONEY_TREE);
    case 14: return navigator().go(route::Shop{Store::JiShi});
    case 15: return navigator().go(route::Bag{});
    case 16: return navigator().go(route::LevelUp{route::LevelUp::Tab::SkillUp});
    case 17: return navigator().go(route::Shop{Store::TeHui});
    case 18: return navigator().go(route::Shop{Store::DianCang});
    case 20: {
      const auto stage = Scenario::Instance().getLastNormalStage();
      // With no last normal stage, the route carries no goal or stage id.
      return navigator().go(stage ? route::Scenario{route::Scenario::Goal::Stage, stage->getStageId()}
                                  : route::Scenario{});
    }
    default: return false;
  }
}

}  // namespace

LivenessDayView::LivenessDayView(LivenessView* delegate) : BaseView("LivenessDayView") {
  setDelegate(delegate);
  // Connected for the page's whole life, since the answer to a claim arrives through this signal
  // and not as a result of claimBox.
  listen(Liveness::Instance().boxClaimed(), &LivenessDayView::onBoxClaimed);
  _items = Liveness::getValidLivenessItems();
  _boxes = Liveness::getLivenessBonusArray();

  LayoutBinding binding(*this);
  Node* progress = nullptr;
  Node* arrow = nullptr;
  Node* container = nullptr;
  Label* points = nullptr;
  Button* closeButton = nullptr;
  std::array<BitmapLabel*, kBoxCount> values{};
  binding.outlet("node_progress", progress)
      .outlet("node_container", container)
      .outlet("sprite_bg", _background)
      .outlet("sprite_arrow", arrow)
      .outlet("label_liveness", points)
      .outlet("bn_close", closeButton)
      .outlets("node_box{i}", _holders)
      .outlets("bn_gift{i}", _gifts)
      .outlets("label_value{i}", values)
      .on("closeCallback", this, &LivenessDayView::close);
  // The handler keeps the box number by value, as the loop variable is gone by the time a tap
  // comes.
  for (int box = 1; box <= kBoxCount; ++box) {
    binding.on(fmt::format("giftCallback{}", box), [this, box] { fetchCallback(box); });
  }
  // Loading fills the outlets bound above; the local pointers and the arrays are null until then.
  auto& layout = *addChild(Layouts::Instance().load("LivenessDayView.ccbi", binding));
  setSize(layout.size());
  // Buttons stand at -203 and the list at -201, so a tap on a go button reaches the button before
  // the list around it.
  setTouchPriorityWithin(layout, kButtonPriority);

  const int today = player().getGainedLivenessValue();
  points->setText(fmt::format("{}/{}", today, player().getTotalLivenessVal()));
  int highestReached = 0;
  for (int box = 1; box <= kBoxCount; ++box) {
    const int value = box <= std::ssize(_boxes) ? _boxes[box - 1].value : 0;
    const bool reached = value <= today;
    values[box - 1]->setFont(reached ? kReachedFont : kUnreachedFont);
    values[box - 1]->setText(fmt::format("{}", value));
    if (reached) highestReached = box;
  }
  addFestoon(*_background);
  // Goes up to the highest reached box, which relies on values that rise with the box number. With
  // 120 points and values 30, 60, 100 and 150, boxes 1 to 3 are set here; those above keep the
  // look the layout gave them. An award info below 1 means the box is not yet taken.
  for (int box = 1; box <= highestReached; ++box)
    setBoxAnimState(box, player().getLivenessAwardInfo(box) < 1);
  arrow->run(breathe());

  auto* bar =
      progress->add<ProgressBarView>(SpriteFrame("#live_progress0.png"), SpriteFrame("#live_progress1.png"));
  bar->setName("liveness_progress");
  // 150 points fill half of the bar; 450 would give 150 percent and are capped at 100.
  bar->setPercent(std::min(100.0, 100.0 * today / kFullBarPoints));

  _list = container->add<TableView>(container->size());
  _list->setName("liveness_items");
  _list->setTouchPriority(kListPriority);
  showLivenessItemList();
}

// Brings a box to one of two looks: shaking with halo and sparkles when claimable, still and
// disabled when not. It clears the former look first, so repeated calls do not pile up actions or
// effects.
void LivenessDayView::setBoxAnimState(int box, bool claimable) {
  // The number may come from a server reply, so one outside 1 to 6 is ignored before it can index
  // the arrays.
  if (box < 1 || box > kBoxCount) return;
  Button& button = *_gifts[box - 1];
  Node& holder = *_holders[box - 1];
  button.stopAllActions();
  // Stopping the shake halfway leaves the button tilted, so the angle is reset after the actions
  // stop.
  button.setRotation(0);
  holder.removeAllChildren();
  if (!claimable) return button.setEnabled(false);
  button.run(shake());
  if (Node* halo = _res(kHalo).showIn(holder, {}, -1)) {
    halo->setScale(kBoxHaloScale);
    // One full turn every 3 seconds.
    halo->run(repeatForever(rotateBy(kBoxHaloTurn, 360)));
  }
  _res(kBoxSparkles).showIn(holder);
}

void LivenessDayView::showLivenessItemList() {
  _list->setSource(
      this, {.count = [this] { return static_cast<int>(_items.size()); },
             .cellSize = {0, kRowHeight},
             .fill =
                 [this](TableCell& cell, int index) {
                   // A cell that is filled again would otherwise keep the earlier row's labels and
                   // buttons under the new ones.
                   cell.removeAllChildren();
                   const LivenessItem& item = _items[index];
                   const float middle = kRowHeight / 2;
                   cell.setName(fmt::format("item_{}", item.iType));
                   auto* back = cell.add<Sprite>("#liveness_row.png");
                   back->setPosition({cell.size().width / 2, middle});
                   auto* text = cell.add<Label>(item.desc, 22, kRowInk);
                   text->setAnchor({0, 0.5f});
                   text->setPosition({16, middle});
                   auto* count =
                       cell.add<Label>(fmt::format("({}/{})", item.counts, item.totalCounts), 22, kRowInk);
                   count->setAnchor({0, 0.5f});
                   // Labels follow one another by measured width with a gap of 6: a description
                   // 200 wide starting at 16 puts the count at 222.
                   count->setPosition({text->position().x + text->size().width + 6, middle});
                   if (item.gainedVal > 0) {
                     auto* gained = cell.add<Label>(fmt::format("+{}", item.gainedVal), 22, kGainInk);
                     gained->setAnchor({0, 0.5f});
                     gained->setPosition({count->position().x + count->size().width + 6, middle});
                   }
                   const Vec2 end(cell.size().width - 60, middle);
                   // A negative id marks a finished item: it gets the done badge and returns
                   // before the go button and the tip are added.
                   if (item.id < 0) {
                     cell.add<Sprite>("#live_done.png")->setPosition(end);
                     return;
                   }
                   auto* go =
                       cell.add<Button>(SpriteFrame("#live_goto.png"), SpriteFrame("#live_goto_pressed.png"));
                   go->setName("goto");
                   go->setPosition(end);
                   go->setTouchPriority(kButtonPriority);
                   // The handler takes a copy of the type, so it does not depend on the reference
                   // into _items.
                   const int type = item.iType;
                   go->tapped.connect(go, [this, type](Button&) { gotoView(type); });
                   // The tip sits 60 left of the go button: in a cell 600 wide the button is at
                   // 540 and the tip at 480.
                   if (Liveness::checkHasTipForItem(item))
                     cell.add<TipPic>()->setPosition(end - Vec2(kTipGap, 0));
                 }});
}

void LivenessDayView::gotoView(int itemType) {
  // A closed gate shows its reason and leaves the popup open, with nothing recorded.
  if (const Gate gate = Liveness::getConditionByType(itemType); !gate) {
    prompts().toast(gate.reason, Prompts::Place::Low);
    return;
  }
  // Recorded before the destination opens, so the entry is already there while it is being built.
  gameData().pushViewType(ViewType::liveness);
  // A go-to that opens nothing must not leave the player a way back to a popup that they never left.
  if (!openDestination(itemType)) gameData().popViewType();
  // Runs whether or not a destination opened.
  close();
}

void LivenessDayView::fetchCallback(int box) {
  _playSnd(SFX_CLICK);
  // There may be fewer boxes in the data than the six buttons of the layout, so the check uses the
  // data's size.
  if (box < 1 || box > std::ssize(_boxes)) return;
  const Liveness::Box& gift = _boxes[box - 1];
  // With a full bag the prompt to clean up takes the place of the preview, even for a box whose
  // points are not reached.
  if (checkDisplayPopToCleanBag(gift.bonus)) return;
  auto preview = PopupView::createBonusPopup(gift.bonus,
                                             {this,
                                              [box](bool isFetched) {
                                                // Only a confirmed preview sends the claim; the box
                                                // changes its look later, in onBoxClaimed.
                                                if (isFetched) Liveness::Instance().claimBox(box);
                                              }},
                                             false);
  preview->sprite5_title().setFrame(SpriteFrame("#huoyuedulingjiang.png"));
  const bool taken = player().getLivenessAwardInfo(box) >= 1;
  // A box that is taken or still out of reach can be looked into, but its claim button is greyed
  // out and disabled.
  if (taken || player().getGainedLivenessValue() < gift.value) {
    preview->bn_startReward().setPicture(Button::Face::Disabled, SpriteFrame("#lingqu2.png"));
    preview->bn_startReward().setEnabled(false);
  }
  preview->setName("liveness_box_preview");
  // Added to the popup rather than to this page, because the page lies on the strip that
  // LivenessView clips and slides.
  if (LivenessView* popup = getDelegate()) popup->addChild(preview, kCleanUpZ);
}

// Checks items, then cards, then equipment, and prompts for the first kind that is both among the
// rewards and short of space. If two bags are full, the second prompt comes only on a later tap.
bool LivenessDayView::checkDisplayPopToCleanBag(const GainedItems& rewards) {
  const auto holds = [&](int type) { return std::ranges::count(rewards, type, &GainedItem::iType) > 0; };
  std::string text;
  std::function<void()> open;
  if (holds(kRewardItem) && !package().checkItemBagEnoughSpace(1)) {
    text = _tr("bag is full,clean up?");
    open = [] { navigator().go(route::Bag{}); };
  } else if (holds(kRewardCard) && !package().checkCardBagEnoughSpace(1)) {
    text = _tr("card bag is full,clean up?");
    open = [] { navigator().go(route::CardBag{}); };
  } else if (holds(kRewardEquipment) && !package().checkEquipBagEnoughSpace(1)) {
    text = _tr("equip bag is full,clean up?");
    open = [] { navigator().go(route::CardBag{.equipment = true}); };
  } else {
    return false;
  }
  auto popup = PopupView::createTextPopupWithPath({.text = std::move(text),
                                                   .leftCallBack = {this, std::move(open)},
                                                   .leftNorBtn = "button-nor-zhengli.png",
                                                   .leftSelBtn = "button-sel-zhengli.png"});
  popup->setName("liveness_clean_bag");
  if (LivenessView* view = getDelegate()) view->addChild(popup, kCleanUpZ);
  return true;
}

void LivenessDayView::onBoxClaimed(const Liveness::BoxReply& reply) {
  // Only an Ok reply floats the gains and stills the box. After a refusal the box stays as it was,
  // so the player can try again; the toast is skipped when the refusal has no text.
  if (reply.state() == proto::LivenessClaim::Ok) {
    floatLivenessGains(Liveness::Instance().gained());
    setBoxAnimState(reply.award_id(), false);
    return;
  }
  if (const std::string text = Liveness::refusalOf(reply.state()); !text.empty())
    prompts().toast(text, Prompts::Place::Low);
}

// LivenessView measures touches against this rectangle to tell a tap beside the panel from one on
// it.
Rect LivenessDayView::getContentRect() const { return _background->worldBounds(); }

void LivenessDayView::close() {
  if (LivenessView* popup = getDelegate()) popup->closeLivenessViews();
}

}  // namespace client
