/*
 * Shows the player's details, counts down to the next point of spirit and of tokens, and lets the
 * player choose another avatar. The constructor writes the details once; after that tick() updates
 * the two supplies each second. Both supplies run through the same code, each described by a
 * Supply with its label names and Player methods. A chosen card waits in _pendingPick until the
 * server's reply, and only an Ok reply changes the head here and in the header, which is the
 * delegate.
 */
#include "client/view/home/PlayerInfoView.h"

#include <fmt/format.h>

#include "base/Log.h"
#include "base/Saturating.h"
#include "client/common/Clock.h"
#include "client/common/NumberHelp.h"
#include "client/config/AllConfig.h"
#include "client/framework/Localization.h"
#include "client/helper/TimeText.h"
#include "client/manager/ResManager.h"
#include "client/model/achievement/Achievement.h"
#include "client/model/expedition/Expedition.h"
#include "client/model/hub/GameData.h"
#include "client/model/item/Card.h"
#include "client/model/package/Package.h"
#include "client/model/player/Avatar.h"
#include "client/model/player/AvatarChange.h"
#include "client/model/player/Player.h"
#include "client/view/home/AvatarPicker.h"
#include "client/view/home/HomeTop.h"
#include "config/expedition.pb.h"
#include "config/player.pb.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "protocol/home.pb.h"

namespace client {
using namespace engine;
namespace {

constexpr int kPriority = -256;

// Null stands both for a missing expedition and for one without the player's own data, so callers
// must allow for it.
const PVPBaseData* expeditionRecord() {
  const Expedition* expedition = gameData().getExpeditionInstance();
  return expedition && expedition->getSelfPvpBaseData() ? &*expedition->getSelfPvpBaseData() : nullptr;
}

// The seconds per regenerated point; without its row the supply shows no countdown.
int64_t intervalOf(InitData row) {
  const auto* interval = AllConfig::characterinitdata().find(static_cast<int>(row));
  return interval ? interval->data() : 0;
}

std::string bestRankName(const PVPBaseData* record) {
  // The first match wins, so this relies on the rows coming in order of rising max_point. With
  // rows ending at 100, 200 and 300, a best score of 150 or 200 gives the second row. A score
  // above the last row finds none and shows the same text as a missing record.
  const auto reaches = [record](const cfg::RankConfig& rank) {
    return rank.max_point() >= record->getMaxScore();
  };
  // The lambda reads record without a test of its own, so the search must run only when record is
  // set.
  const auto* rank = record ? AllConfig::rank().findIf(reaches) : nullptr;
  return rank ? rank->sub_rank_name() : _tr("none2");
}

}  // namespace

// Pointers to Player's methods let refresh() and tick() read either supply. secondsToNext is not
// const, so they need a Player that can be changed.
struct PlayerInfoView::Supply {
  const char* amountLabel;
  const char* timeLabel;
  InitData interval;
  int (Player::*amount)() const;
  int (Player::*cap)() const;
  int64_t (Player::*nextTime)() const;
  int64_t (Player::*secondsToNext)();
};

// The values follow the order of Supply's fields. Amount and cap have the same type, as do the two
// labels, so swapping a pair would still compile and show wrong figures.
const PlayerInfoView::Supply PlayerInfoView::kSpirit{"labelSpirit",
                                                     "labelSpiritTime",
                                                     InitData::SpiritIntervalSeconds,
                                                     &Player::getSpirit,
                                                     &Player::getMaxSpirit,
                                                     &Player::getNextSpiritRefreshTime,
                                                     &Player::secondsToNextSpirit};
const PlayerInfoView::Supply PlayerInfoView::kTokens{"labelToken",
                                                     "labelTockenTime",
                                                     InitData::TokenIntervalSeconds,
                                                     &Player::getToken,
                                                     &Player::getMaxToken,
                                                     &Player::getNextCommondRefreshTime,
                                                     &Player::secondsToNextToken};

PlayerInfoView::PlayerInfoView() : ModalPopup("PlayerInfoView", kPriority) {
  engine::LayoutBinding binding(*this);
  binding.on("goToSelectPicHandler", this, &PlayerInfoView::goToSelectPicHandler)
      .on("makeSureHandler", this, &PlayerInfoView::makeSureHandler)
      .on("cancelHandler", this, &PlayerInfoView::cancelHandler);
  _page = &loadLayout(binding);
  listen(avatarChange().changed(), &PlayerInfoView::onAvatarChanged);
  showHead(findAvatarPicture(player().getAvatar()));
  updateWithPlayer(player());
  for (Countdown& countdown : _countdowns) {
    const int row = static_cast<int>(countdown.supply.interval);
    // Checked once here, so that the warning is not repeated by the refresh that a missing
    // countdown gets each second.
    if (!AllConfig::characterinitdata().contains(row))
      base::log::warning("characterinitdata has no row {}: {} shows no countdown", row,
                         countdown.supply.timeLabel);
    refresh(countdown);
  }
  schedule(1, [this] {
    for (Countdown& countdown : _countdowns) tick(countdown);
  });
}

void PlayerInfoView::write(const char* label, const std::string& text) {
  _page->get<Label>(label).setText(text);
}

void PlayerInfoView::updateWithPlayer(const Player& lord) {
  using std::to_string;
  const auto* level = AllConfig::charlevel().find(lord.getLevel());
  if (!level)
    base::log::warning("charlevel has no row {}: the wall and the camp show no hit points", lord.getLevel());
  // There is no next row at the top level, and the experience still needed then reads "--".
  // Otherwise it is the difference from the next row's total: 1500 less 1200 gives 300.
  const auto* nextLevel = AllConfig::charlevel().find(lord.getLevel() + 1);
  const PVPBaseData* record = expeditionRecord();
  write("lableName", lord.getName());
  write("lableId", Player::pidToCode(lord.getId()));
  write("lableLevel", NumberHelp::shownFigure(lord.getLevel(), 1, lord.getMaxLevel()));
  write("lableExp", to_string(lord.getExperience()));
  write("lableNeedExp",
        nextLevel ? to_string(base::saturatedDifference(nextLevel->totalexp(), lord.getExperience())) : "--");
  write("lableWallBlood", level ? to_string(level->gate_hp()) : "");
  write("labelYingzhaiBlood", level ? to_string(level->gate2_hp()) : "");
  write("lableCoin", NumberHelp::shownFigure(lord.getCoin()));
  write("lableMoney", NumberHelp::shownFigure(lord.getMoney()));
  write("lableBattleScore", to_string(record ? record->getScore() : 0));
  write("lableRankingName", Achievement::Instance().getOfficialName());
  write("lableMaxRankingName", bestRankName(record));
  write("lableCardNum", to_string(package().getAllCards().size()));
  write("lableEquipmentNum", to_string(package().getAllEquipments().size()));
}

void PlayerInfoView::showHead(std::optional<int> picture) {
  Node& place = _page->get("headContainer");
  place.removeAllChildren();
  // Without a picture the place stays empty, unlike the header, which keeps its old head.
  if (picture) _res(*picture).showIn(place);
}

void PlayerInfoView::refresh(Countdown& countdown) {
  const Supply& supply = countdown.supply;
  Player& lord = player();
  write(supply.amountLabel, fmt::format("{}/{}", (lord.*supply.amount)(), (lord.*supply.cap)()));
  // The seconds count only if the time of the next point is known and the interval has a row above
  // 0. Otherwise the countdown stays absent and tick() asks again a second later.
  const bool isKnown = (lord.*supply.nextTime)() > 0 && intervalOf(supply.interval) > 0;
  countdown.secondsLeft = isKnown ? std::optional((lord.*supply.secondsToNext)()) : std::nullopt;
}

void PlayerInfoView::tick(Countdown& countdown) {
  const Supply& supply = countdown.supply;
  auto& left = countdown.secondsLeft;
  // Counted down locally, so the player's record is asked for a new time only when the count is
  // absent or has run out. The count passes through 0 and runs out at -1: starting from 2, that is
  // the third tick.
  if (left) --*left;
  const std::string text = left ? timeLeftText(*left) : "";
  const bool hasRunOut = left && *left < 0;
  if (!left || hasRunOut) refresh(countdown);
  // When a countdown runs out the supply may have grown, so the header is redrawn along with this
  // popup.
  if (hasRunOut && getDelegate()) getDelegate()->update();
  // The amount is read after the refresh above. At or over the cap there is no next point to wait
  // for, so the label says so instead of giving a time.
  write(supply.timeLabel, (player().*supply.amount)() >= (player().*supply.cap)() ? _tr("full") : text);
}

void PlayerInfoView::showPage(bool isPicker) {
  _page->get("playerInfoContainer").setVisible(!isPicker);
  _page->get("playerHeadContainer").setVisible(isPicker);
}

void PlayerInfoView::goToSelectPicHandler() {
  // Built on the first visit and reused afterwards, so a popup opened just for the details never
  // creates it. Each visit starts at the beginning of the list again.
  if (!_picker) {
    Node& area = _page->get("nodeScroll");
    _picker = area.add<AvatarPicker>(area.size(), touchPriority());
    // Picking a card confirms it at once, through the same path as the confirm button.
    _picker->picked.connect(this, [this](CardPtr card) {
      _pendingPick = std::move(card);
      makeSureHandler();
    });
  }
  _picker->scrollToStart();
  showPage(true);
}

void PlayerInfoView::makeSureHandler() {
  showPage(false);
  // Confirming without a pick just goes back to the details.
  if (!_pendingPick) return;
  // Only sends the request; the heads stay as they are until onAvatarChanged() gets the reply.
  avatarChange().change(_pendingPick->getUnitRoot());
}

void PlayerInfoView::onAvatarChanged(const proto::ChangeAvatarResult& reply) {
  if (reply.state() != proto::ChangeAvatarResult::Ok) return;
  // Taking the pick out of the field means that one choice is applied once. A reply with no pick
  // waiting changes nothing here.
  const CardPtr pick = std::exchange(_pendingPick, nullptr);
  if (!pick) return;
  showHead(pick->getUnitHeadPic());
  // The header gets the card's root id and looks up the picture itself, while this popup uses the
  // card's own head picture.
  if (HomeTop* header = getDelegate()) header->setAvatar(pick->getUnitRoot());
}

void PlayerInfoView::cancelHandler() {
  // Closing goes through the header, so that its reference to the popup is dropped at the same
  // time.
  if (HomeTop* header = getDelegate()) header->closePlayerInfoHandler();
}

}  // namespace client
