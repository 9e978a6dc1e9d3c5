/*
 * Supplies the common part of the daily gift popups: the banner, the list of days and the display
 * of gains. A derived class passes its gifts to showItemList, and each row then asks it through
 * fetchStateOf how to appear. The row's claim button calls the derived fetchBonus, and the reply
 * ends in showGained or refuse.
 */
#include "client/view/home/popup/DayGiftPopup.h"

#include "client/config/SoundFiles.h"
#include "client/manager/SoundManager.h"
#include "client/model/Prompts.h"
#include "client/view/component/toast/Toast.h"
#include "client/view/home/popup/Festoon.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "engine/widget/TableView.h"

namespace client {
using namespace engine;
namespace {

constexpr int kPriority = -200;
constexpr float kRowHeight = 164;
constexpr float kToastHeight = 0.4f;
constexpr float kLiftPerGain = 50;
constexpr float kGainSpacing = 90;
constexpr double kGainInterval = 0.5;

void floatGains(const GainedItems& gains) {
  // The stack starts higher the more gains there are. On a screen 1000 high, three gains give 400
  // + 100 = 500, so they stand at 410, 320 and 230 and appear after 0, 0.5 and 1 second.
  const float top = screenSize().height * kToastHeight + kLiftPerGain * (std::ssize(gains) - 1);
  for (int index = 0; index < std::ssize(gains); ++index) {
    const Vec2 position(screenCenter().x, top - kGainSpacing * (index + 1));
    Toast::showIconNumWithDelay(Toast::IconNum::of(gains[index], position), kGainInterval * index);
  }
}

}  // namespace

DayGiftPopup::DayGiftPopup(std::string name, const std::string& banner)
    : ModalPopup(std::move(name), kPriority) {
  engine::LayoutBinding binding(*this);
  Node* bannerHolder = nullptr;
  Node* frame = nullptr;
  Node* container = nullptr;
  binding.outlet("node_surprise", bannerHolder)
      .outlet("sprite_bg", frame)
      .outlet("node_container", container)
      .on("closeCallback", this, &ModalPopup::close);
  // The outlets are filled during this call, so the three local pointers are null until it
  // returns.
  loadLayoutOf("DayGiftPopup", binding, "sprite_bg");
  bannerHolder->add<Sprite>(banner);
  addFestoon(*frame);
  _tableView = container->add<TableView>(container->size());
  _tableView->setName("days");
  _tableView->setTouchPriority(touchPriority());
}

// Call this from the derived constructor or later, not from this class's own: the rows need
// fetchStateOf, which is pure virtual here.
void DayGiftPopup::showItemList(std::vector<RewardList> days) {
  _bonusArray = std::move(days);
  _tableView->setSource(this, {.count = [this] { return static_cast<int>(_bonusArray.size()); },
                               .cellSize = {0, kRowHeight},
                               .fill =
                                   [this](TableCell& cell, int index) {
                                     auto& row = cell.reuse<DaySurpriseItem>(touchPriority());
                                     row.setDelegate(this);
                                     row.setIndex(index);
                                     row.setFetchState(fetchStateOf(index));
                                     row.setBonus(_bonusArray[index]);
                                     // Centres the row in the cell: widths of 600 and 540 leave 30
                                     // on the left.
                                     row.setPositionX((cell.size().width - row.size().width) / 2);
                                   }});
}

void DayGiftPopup::showGained(const GainedItems& gains) {
  floatGains(gains);
  _playSnd(SFX_ITEM_ACQUIRED);
  // A request names no day, so after two quick taps the granted day is not the one last asked for.
  _tableView->reloadData();
}

void DayGiftPopup::refuse(const std::string& reason) { prompts().toast(reason, Prompts::Place::Low); }

}  // namespace client
