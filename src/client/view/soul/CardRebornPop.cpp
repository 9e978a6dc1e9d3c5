/*
 * Lists what a card's rebirth yields in sideways pages, shows the price and sends the request.
 * onEnter reads the card's price and currency and fills the materials that rebornCallback later
 * checks for space. After sending, an invisible mask blocks input until a reply, the timeout or
 * the popup's exit removes it. A successful reply sets _changed and closes the popup, and onExit
 * then refreshes the page beneath.
 */
#include "client/view/soul/CardRebornPop.h"

#include <fmt/format.h>

#include <cmath>

#include "client/config/AllConfig.h"
#include "client/framework/Localization.h"
#include "client/model/Prompts.h"
#include "client/model/activity/ActivityJumps.h"
#include "client/model/item/Card.h"
#include "client/model/player/Player.h"
#include "client/model/soul/CardSoul.h"
#include "client/view/component/card/ItemSprite.h"
#include "client/view/component/tips/TipsInfo.h"
#include "client/view/soul/CardRebornView.h"
#include "config/card.pb.h"
#include "engine/draw/Sprite.h"
#include "engine/input/Touch.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/text/Label.h"
#include "engine/widget/ScrollView.h"

namespace client {
using namespace engine;
namespace {

// Any other currency type is treated as money, both in the picture and in the balance check.
constexpr int kCoinCurrency = 1;
// Rows times kPerRow has to equal kPerPage: 2 * 5 = 10.
constexpr int kRows = 2;
constexpr int kMaskPriority = -1000;
// The player may send again once this has passed without a reply.
constexpr double kMaskSeconds = 6;

}  // namespace

CardRebornPop::CardRebornPop(CardPtr card, base::Weak<CardRebornView> page, int priority)
    : ModalPopup("CardRebornPop", priority), _card(std::move(card)), _page(std::move(page)) {
  LayoutBinding binding(*this, "CardRebornPopCCB");
  Node* mask = nullptr;
  Node* panel = nullptr;
  binding.outlet("layer_mask", mask)
      .outlet("node_list", _list)
      .outlet("sprite9_bg", panel)
      .outlet("label_title", _title)
      .outlet("label_preCost", _preCost)
      .outlet("label_cost", _cost)
      .outlet("sprite_money", _money)
      .outlet("sprite_coin", _coin)
      .outlet("sprite_arrowLeft", _arrowLeft)
      .outlet("sprite_arrowRight", _arrowRight)
      .on("closeCallback", this, &CardRebornPop::closeCallback)
      .on("rebornCallback", this, &CardRebornPop::rebornCallback);
  loadLayout(binding, "sprite9_bg");
  // The backdrop takes what the list and the buttons leave; a touch that begins beside the panel ends it.
  closeWhenATouchBeginsBeside();
  listen(cardSoul().reborn(), &CardRebornPop::onReborn);
}

void CardRebornPop::onEnter() {
  ModalPopup::onEnter();
  _changed = false;
  _preCost->setText(_tr("cost"));
  _title->setText(_tr("reborn_material"));
  showRebornBonus();
  // Without a card there is no price, and so no currency to draw beside it.
  _coin->setVisible(false);
  _money->setVisible(false);
  if (!_card) return;
  const auto& unit = AllConfig::unit().at(_card->getConfigId());
  _currencyType = unit.currency_type();
  _price = unit.dismantle_cost();
  _coin->setVisible(_currencyType == kCoinCurrency);
  _money->setVisible(_currencyType != kCoinCurrency);
  _cost->setText(fmt::format("{}", _price));
}

// When something changed, the page beneath shows what the model holds now.
void CardRebornPop::onExit() {
  // Leaving during a wait must also take down the mask and its timer.
  removeMaskLayer();
  if (_changed) {
    if (auto* page = _page.get()) page->updateView();
  }
  ModalPopup::onExit();
}

int CardRebornPop::pageCount() const {
  // Rounds up: 10 materials make 1 page, 11 make 2, and none make 0.
  return static_cast<int>((_materials.size() + kPerPage - 1) / kPerPage);
}

void CardRebornPop::showRebornBonus() {
  _arrowLeft->setVisible(false);
  _arrowRight->setVisible(false);
  if (!_card) return;
  _materials = CardSoul::getCardRebornMaterials(_card.get());
  const Size area = _list->size();
  auto* scroll = _list->add<ScrollView>(area, Direction::Horizontal);
  const int pages = pageCount();
  // At least one page wide, even with no materials.
  scroll->setContainerSize({area.width * static_cast<float>(std::max(pages, 1)), area.height});
  // Up to five materials share a single row, centred in the full height.
  const bool oneRow = _materials.size() <= kPerRow;
  const float column = std::floor(area.width / kPerRow);
  const float row = std::floor(oneRow ? area.height : area.height / kRows);
  const int priority = touchPriority();
  for (size_t index = 0; index < _materials.size(); ++index) {
    const int page = static_cast<int>(index) / kPerPage, onPage = static_cast<int>(index) % kPerPage;
    const int col = onPage % kPerRow, line = onPage / kPerRow;
    auto icon = getItemSprite(
        _materials[index],
        {.showCount = true, .touch = ItemTouch{priority, {this, [this](Node& picture, int configId, Vec2) {
                                                            showTip(picture, configId);
                                                          }}}});
    icon->setPosition(area.width * static_cast<float>(page) + column * (static_cast<float>(col) + 0.5f),
                      area.height - row * (static_cast<float>(line) + 0.5f));
    scroll->container().addChild(icon);
  }
  scroll->setTouchPriority(priority - 1);
  // Scrolling is what clears _tapped; a touch that ends as something other than a tap leaves it
  // alone.
  scroll->scrolled.connect(this, [this] { _tapped = false; });
  // showTip reads _tapped, so the list has to note the tap before the icon reports its own touch.
  // The list's priority is one lower than the icons'.
  listenToTouches(
      *scroll, {.priority = priority - 1,
                .began = [scroll](const Touch& touch) { return scroll->containsWorldPoint(touch.location); },
                .ended =
                    [this](const Touch& touch) {
                      if (touch.isTap()) _tapped = true;
                    }});
  _arrowLeft->setVisible(pages > 1);
  _arrowRight->setVisible(pages > 1);
}

// A tip shows only after the list's last touch ended as a tap, and nothing scrolled since.
void CardRebornPop::showTip(Node& icon, int configId) {
  if (_tapped) TipsInfo::showTip(&icon, configId);
}

void CardRebornPop::closeCallback() { close(); }

void CardRebornPop::rebornCallback() {
  if (!_card) return;
  // Lack of space closes the popup, while a short balance only shows a toast and leaves it open. A
  // balance equal to the price is enough.
  if (!checkHasEnoughSpace(_materials)) return close();
  const bool inCoins = _currencyType == kCoinCurrency;
  const int64_t owned = inCoins ? player().getCoin() : player().getMoney();
  if (owned < _price) return prompts().toast(_tr(inCoins ? "not enough coin" : "not enough money"));
  cardSoul().rebirth(*_card);
  addMaskLayer();
}

void CardRebornPop::addMaskLayer() {
  // Ends an earlier wait first, so that its timer cannot take down the new mask.
  removeMaskLayer();
  _mask = Mask::show({.opacity = 0, .priority = kMaskPriority});
  _maskTimer = scheduleOnce(kMaskSeconds, [this] {
    removeMaskLayer();
    cardSoul().stopWaitingForRebirth();
  });
}

void CardRebornPop::removeMaskLayer() {
  _maskTimer.cancel();
  _mask.remove();
}

void CardRebornPop::onReborn(const proto::SmeltCardResult& reply) {
  // Any reply ends the wait, a refusal included; the popup then stays open and the player can try
  // again.
  removeMaskLayer();
  if (reply.state() != proto::CardResult::Ok) return;
  // Set before close(), because onExit reads it to decide whether the page is refreshed.
  _changed = true;
  close();
}

}  // namespace client
