/*
 * Lets the player pick a general to give up and one to gain, then asks the server for the
 * exchange. The choice lives in _source, _target and _price and is made in that order: a new
 * source drops the target, and a target brings the price. Both picks come back from CardListPop
 * through callbacks. onStartExchange only sends the request; the choice stays until onExchanged
 * reports success and clears it.
 */
#include "client/view/activity/CardReplace.h"

#include <fmt/format.h>

#include "client/config/AllConfig.h"
#include "client/config/SoundFiles.h"
#include "client/framework/Localization.h"
#include "client/manager/SoundManager.h"
#include "client/model/Prompts.h"
#include "client/model/activity/Activity.h"
#include "client/model/activity/CardExchange.h"
#include "client/model/activity/CardReplacement.h"
#include "client/model/hub/GameData.h"
#include "client/model/item/Card.h"
#include "client/model/player/Player.h"
#include "client/view/activity/CardListPop.h"
#include "client/view/component/card/CardHeadLargeView.h"
#include "config/card.pb.h"
#include "engine/layout/Layouts.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "protocol/activity.pb.h"

namespace client {
using namespace engine;
namespace {

constexpr float kFaceHeight = 350;
constexpr float kGainStep = 50;
constexpr double kGainInterval = 0.5;

// Ties a group's number to the two pictures of its tab.
struct GroupTabs {
  int group;
  const char* normal;
  const char* selected;
};
constexpr GroupTabs kGroupTabs[] = {
    {1, "#ex_bn_shenjiang0.png", "#ex_bn_shenjiang1.png"},
    {2, "#ex_bn_mingjiang0.png", "#ex_bn_mingjiang1.png"},
    {3, "#ex_bn_liangjiang0.png", "#ex_bn_liangjiang1.png"},
};

CardExchange& exchange() { return Activity::Instance().cardExchange(); }

void toast(const char* key) { prompts().toast(_tr(key)); }

// One entry for each group that has something to list, high to low.
template <class List>
std::vector<CardListEntry> entriesOf(const std::map<int, List>& byGroup) {
  std::vector<CardListEntry> entries;
  for (const GroupTabs& tabs : kGroupTabs) {
    // Looks the group up without adding it, since the map is const. The result follows the order
    // of kGroupTabs.
    const auto group = byGroup.find(tabs.group);
    if (group == byGroup.end() || group->second.empty()) continue;
    // The reference holds while the cards are added, because entries itself does not grow
    // meanwhile.
    CardListEntry& entry = entries.emplace_back(CardListEntry{tabs.normal, tabs.selected, {}});
    // The list may hold cards or the roots of generals; a Target takes either.
    for (const auto& card : group->second) entry.cards.push_back(card);
  }
  return entries;
}

}  // namespace

CardReplace::CardReplace(ActMenu menu) : ActivityTab(menu, "CardReplace") {
  LayoutBinding binding(*this, "CardReplaceCCB");
  binding.outlet("node_body", _body)
      .outlet("node_src", _src)
      .outlet("node_dst", _dst)
      .outlet("label_preRule", _preRule)
      .outlet("label_rule", _rule)
      .outlet("label_preCost", _preCost)
      .outlet("label_cost", _cost)
      .on("onSelectSrcCard", this, &CardReplace::onSelectSrcCard)
      .on("onSelectDstCard", this, &CardReplace::onSelectDstCard)
      .on("onCardDetail", this, &CardReplace::onCardDetail)
      .on("onStartExchange", this, &CardReplace::onStartExchange)
      .on("backCallback", &ActivityTab::backToHall);
  addChild(Layouts::Instance().load("CardReplace.ccbi", binding.requireEveryOutlet()));
}

void CardReplace::onEnter() {
  ActivityTab::onEnter();
  _body->setPositionY(screenSize().height - stripHeight());
  _preCost->setText(_tr("cost"));
  _preRule->setText(_tr("relace_rule"));
  _rule->setText(_tr("replace_rule_detail"));
  // The choice outlives a change of tab, so its price is written again. No price and a price of
  // zero both leave the label empty.
  _cost->setText(_price && *_price > 0 ? fmt::format("{}", *_price) : "");
  // The tab hears its exchanges only while it shows; the model applies them whatever shows.
  listen(exchange().exchanged(), &CardReplace::onExchanged);
}

void CardReplace::onSelectSrcCard() {
  _playSnd(SFX_CLICK);
  auto entries = entriesOf(replacement::getCardsForReplaced());
  // With nothing to give up, a toast stands in for an empty picker.
  if (entries.empty()) return toast("no_exchangeble_card");
  auto& picker = ModalPopup::open<CardListPop>(std::move(entries));
  picker.setUserCallback({this, [this](CardPtr card) { chooseSource(card); }});
}

// The targets and the price depend on the source, so both are reset with it, along with the two
// faces.
void CardReplace::chooseSource(const CardPtr& card) {
  _source = card;
  _target = nullptr;
  _src->removeAllChildren();
  _dst->removeAllChildren();
  showFace(*_src, card->getConfigId());
  // Zero still counts as a set price; until a target is picked, it is the missing _target that
  // holds back the exchange.
  _price = 0;
  _cost->setText("");
}

void CardReplace::onSelectDstCard() {
  _playSnd(SFX_CLICK);
  if (!_source) return toast("select_replaced_card_firstly");
  const auto targets = replacement::getCardReplaceTarget(_source.get());
  std::vector<CardListEntry> entries = entriesOf(targets);
  // A group without another general still shows its tab, over an empty list.
  if (entries.empty()) {
    for (const GroupTabs& tabs : kGroupTabs) {
      // Matches one group at most, so the picker opens with the source's own tab. A group that is
      // not in kGroupTabs gives no tab.
      if (tabs.group == _source->getGroupIndex()) entries.push_back({tabs.normal, tabs.selected, {}});
    }
  }
  auto& picker = ModalPopup::open<CardListPop>(std::move(entries));
  picker.setUserCallback({this, [this](CardPtr card) { chooseTarget(card); }});
}

void CardReplace::chooseTarget(const CardPtr& card) {
  if (!_source) return;
  _target = card;
  _dst->removeAllChildren();
  // The face is shown at the source's grade: root 1203 and grade 5 give 1203 * 100 + 5 = 120305.
  // If the config has no such unit, the picked card's own id is used. _target stays the picked
  // card in both cases.
  const int sameGrade = card->getUnitRoot() * 100 + _source->getGrade();
  showFace(*_dst, AllConfig::unit().find(sameGrade) ? sameGrade : card->getConfigId());
  // The price is asked for the source alone, so another target leaves it unchanged.
  _price = replacement::getCardReplaceCost(_source.get());
  _cost->setText(fmt::format("{}", *_price));
}

void CardReplace::onCardDetail() {
  _playSnd(SFX_CLICK);
  // No callback is set, so a tapped head opens its card and the choice on the tab is untouched.
  ModalPopup::open<CardListPop>(entriesOf(replacement::getCardReplaceTarget()));
}

// The checks run in the order in which the player fills the tab, and the first that fails ends the
// attempt. Gold equal to the price is enough.
void CardReplace::onStartExchange() {
  _playSnd(SFX_CLICK);
  if (!_source) return toast("select_replaced_card_firstly");
  if (!_target || !_price) return toast("select_target_card");
  if (player().getMoney() < *_price) return gameData().notifyForPoorMoney();
  // Sends the source card itself but only the root of the target.
  exchange().exchange(*_source, _target->getUnitRoot());
}

void CardReplace::onExchanged(const proto::ReqExchangeActivityCardResult& reply) {
  using Reply = proto::ReqExchangeActivityCardResult;
  switch (reply.state()) {
    case Reply::Success: {
      const GainedItems& gains = exchange().lastGains();
      // Each gain floats one step lower and half a second later: the first at -50 after 0 s, the
      // second at -100 after 0.5 s, the third at -150 after 1 s.
      for (int k = 1; k <= std::ssize(gains); ++k)
        prompts().floatGain(gains[k - 1], -kGainStep * static_cast<float>(k), kGainInterval * (k - 1));
      return clearChoice();
    }
    // A refusal keeps both generals chosen, so the player can try again. States that are not
    // listed pass without a word.
    case Reply::NotHaveEnoughMoney: return gameData().notifyForPoorMoney();
    case Reply::CardGroupNotSame:
    case Reply::CardGroupError: return toast("replace_card_group_error");
    case Reply::ActivityNotOpen: return toast("act_not_open");
    case Reply::CardNotOpen: return toast("card_not_open");
    case Reply::CanNotExchangeSameCard: return toast("can_not_replace_same_card");
    default: return;
  }
}

void CardReplace::clearChoice() {
  _src->removeAllChildren();
  _dst->removeAllChildren();
  _source = nullptr;
  _target = nullptr;
  _price = 0;
  _cost->setText("");
}

// Adds a face without emptying the slot, which the callers do first. The card made here is for
// display; the scale brings the face to a height of 350, so one of 500 is shown at 0.7.
void CardReplace::showFace(Node& slot, int configId) {
  auto* face = slot.add<CardHeadLargeView>(std::make_shared<Card>(configId));
  face->setScale(kFaceHeight / face->getHeight());
}

}  // namespace client
