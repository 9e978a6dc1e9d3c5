/*
 * Draws one mine hole from the state read at construction; later changes in the model do not reach
 * it. An occupied hole whose record is found also shows head, owner and a countdown, which a
 * one-second schedule moves on. Taps are handed to the callback set from outside.
 */
#include "client/view/mining/MineHoleView.h"

#include "client/common/Clock.h"
#include "client/config/SoundFiles.h"
#include "client/framework/Localization.h"
#include "client/manager/SoundManager.h"
#include "client/model/mining/MiningCard.h"
#include "client/view/component/card/CardHeadView.h"
#include "client/view/mining/MiningCountdown.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/layout/Layouts.h"
#include "engine/render/FrameCache.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace client {
using namespace engine;
namespace {

constexpr float kHeadScale = 0.8f;
// Whole minutes are compared: 179 seconds count as two and show the text, 180 still show 00:03:00.
constexpr int kWillFinishMinutes = 3;

}  // namespace

MineHoleView::MineHoleView(int slot, const Mining& mining)
    : BaseView("MineHoleView"), _slot(slot), _state(mining.getMineHoleStateWithIndex(slot)) {
  LayoutBinding binding(*this);
  binding.outlet("btnHole", _button)
      .outlet("spriteFree", _free)
      .outlet("nodeHead", _headHolder)
      .outlet("labelOwner", _owner)
      .outlet("labelTime", _time)
      .on("MenuItemCallBack", this, &MineHoleView::MenuItemCallBack);
  addChild(Layouts::Instance().load("MineHoleView.ccbi", binding.requireEveryOutlet()));
  _button->setName("hole" + std::to_string(slot) + "Button");

  if (_state != Mining::HoleState::Locked) {
    _button->setPictures(FrameCache::Instance().frame("mine-button-kuang-nor.png"),
                         FrameCache::Instance().frame("mine-button-kuang3-sel.png"));
  }
  _free->setVisible(_state == Mining::HoleState::Open);
  _owner->setVisible(false);
  _time->setVisible(false);
  if (_state != Mining::HoleState::Occupied) return;
  const auto* mine = mining.getViewedMine();
  // Without a viewed mine the hole keeps its occupied state but has no occupant, head or time.
  if (!mine) return;
  for (const auto& hole : mine->pos()) {
    // Slots count from 1 and the record's positions from 0, so slot 1 takes pos 0.
    if (hole.pos() == slot - 1) _occupant = hole.card();
  }
  if (_occupant) showOccupant();
}

void MineHoleView::showOccupant() {
  // A record without a known general shows an empty head, yet its owner and its time.
  auto* head = _headHolder->add<CardHeadView>(MiningCard::from(*_occupant));
  head->setScale(kHeadScale);
  head->enableClick(false);
  _owner->setVisible(true);
  _owner->setText(_occupant->ownername());
  _time->setVisible(true);
  // Start 1000, duration 3600 and server time 4000 leave 600 seconds, shown as 00:10:00. The clock
  // is read just this once.
  _left = _occupant->start() + _occupant->duration() - Clock::Instance().getCurServerUtcTime();
  tick();
  schedule(1, [this] {
    --_left;
    tick();
  });
}

// Under three minutes, and past the end too, the hole says that the work is nearly done.
void MineHoleView::tick() {
  // _left goes on below zero, so it is clamped for display.
  const int64_t left = std::max<int64_t>(_left, 0);
  const bool isEnding = left / 3600 == 0 && left % 3600 / 60 < kWillFinishMinutes;
  _time->setText(isEnding ? _tr("mining_work_will_finish") : countdownText(left));
}

void MineHoleView::MenuItemCallBack() {
  if (_onTap) _onTap(*this);
}

}  // namespace client
