/*
 * Draws one day's row with its number, rewards and claim button. The owner sets index, state and
 * rewards each time it fills a cell, so a setter must replace whatever the last day left behind. A
 * tap on the button checks the bags for room and then passes the index to the delegate.
 */
#include "client/view/home/popup/DaySurpriseItem.h"

#include <fmt/format.h>

#include "client/config/SoundFiles.h"
#include "client/framework/Localization.h"
#include "client/manager/SoundManager.h"
#include "client/model/Prompts.h"
#include "client/model/hub/GameData.h"
#include "client/model/package/Package.h"
#include "client/view/component/controls/RewardStrip.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/Layouts.h"
#include "engine/widget/Button.h"

namespace client {
using namespace engine;
namespace {

constexpr int kRewardsInView = 3;

// Why the reward does not fit, if it does not.
std::optional<std::string> lackOfRoom(const Reward& reward) {
  // Each kind of reward is checked against its own bag, for a single place whatever the amount.
  // Other kinds need no room and pass.
  if (reward.type == kRewardItem && !package().checkItemBagEnoughSpace(1)) return _tr("bag is full");
  if (reward.type == kRewardEquipment && !package().checkEquipBagEnoughSpace(1))
    return _tr("equip bag is full");
  if (reward.type == kRewardCard && !package().checkCardBagEnoughSpace(1)) return _tr("card bag is full");
  return std::nullopt;
}

}  // namespace

DaySurpriseItem::DaySurpriseItem(int priority) : BaseView("DaySurpriseItem"), _priority(priority) {
  engine::LayoutBinding binding(*this);
  binding.on("fetchCallback", this, &DaySurpriseItem::fetchCallback);
  _layout = addChild(engine::Layouts::Instance().load("DaySurpriseItem.ccbi", binding));
  // The owner centres the row by this size, so it is taken from the layout.
  setSize(_layout->size());
  setTouchPriorityWithin(*this, priority);
}

void DaySurpriseItem::setIndex(int index) {
  _index = index;
  // The index counts from 0 but the names from 1: index 0 gives "day_1" and "#day_1.png".
  setName(fmt::format("day_{}", index + 1));
  Node& holder = _layout->get("node_day");
  holder.removeAllChildren();
  holder.add<Sprite>(fmt::format("#day_{}.png", index + 1));
}

void DaySurpriseItem::setFetchState(FetchState state) {
  auto& button = _layout->get<Button>("bn_fetch");
  // A locked day keeps its button in view but disabled; a claimed day shows the mark in its place.
  button.setVisible(state != FetchState::Claimed);
  button.setEnabled(state == FetchState::Claimable);
  _layout->get("sprite_hasFetched").setVisible(state == FetchState::Claimed);
}

void DaySurpriseItem::setBonus(RewardList rewards) {
  _itemArray = std::move(rewards);
  Node& strip = _layout->get("node_list");
  RewardStrip::showIn(strip, _itemArray, _priority, {.width = strip.size().width / kRewardsInView});
}

void DaySurpriseItem::fetchCallback() {
  _playSnd(SFX_CLICK);
  for (const Reward& reward : _itemArray) {
    // The first reward without room ends the claim before the delegate hears of it.
    if (const auto reason = lackOfRoom(reward)) return prompts().toast(*reason, Prompts::Place::Low);
  }
  if (getDelegate()) getDelegate()->fetchBonus(_index);
}

}  // namespace client
