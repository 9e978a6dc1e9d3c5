/*
 * Collects a working time and two sort orders, then saves them in the Mining model and starts the
 * quick work. The constructor fills the labels from the config table, adds the two switches and
 * restores the saved choice or stores a default one. The captions beside a switch follow its
 * change callback, so its state has to be set through setOn. Changes made in the popup reach the
 * model only on confirm.
 */
#include "client/view/mining/QuickWork.h"

#include <fmt/format.h>

#include "client/config/AllConfig.h"
#include "client/config/SoundFiles.h"
#include "client/framework/Localization.h"
#include "client/manager/SoundManager.h"
#include "client/model/mining/Mining.h"
#include "client/view/mining/MiningSwitch.h"
#include "config/mining.pb.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"

namespace client {
using namespace engine;
namespace {
constexpr int kMinute = 60;
constexpr int kHour = 3600;

// Whole units only: 1800 seconds read as 30 minutes, and 5400 as 1 hour.
std::string timeText(int seconds) {
  return seconds < kHour ? fmt::format("{}", seconds / kMinute) + _tr("minute")
                         : fmt::format("{}", seconds / kHour) + _tr("hour");
}

Mining::SortType orderOf(bool isUp) { return isUp ? Mining::SortType::Up : Mining::SortType::Down; }

}  // namespace

QuickWork::QuickWork() : ModalPopup("QuickWork") {
  LayoutBinding binding(*this);
  binding.outlets("spriteTime{i}", _marks)
      .outlets("labelTime{i}", _labels)
      .on("workTime1CallBack", [this] { selectTime(1); })
      .on("workTime2CallBack", [this] { selectTime(2); })
      .on("workTime3CallBack", [this] { selectTime(3); })
      .on("workTime4CallBack", [this] { selectTime(4); })
      .on("oneKeyResetBtnCallBack", this, &QuickWork::oneKeyResetBtnCallBack)
      .on("returnCallBack", this, &ModalPopup::close)
      .on("confirmBtnCallBack", this, &QuickWork::onConfigCallBack);
  Layout& layout = loadLayout(binding.requireEveryOutlet(), "board");
  // Needed before the first setOn below, whose callback reaches showPair and looks up nodes here.
  _layout = &layout;

  // Rows beyond the table keep the layout's words.
  int row = 0;
  for (const auto& shift : AllConfig::mineinitdata()) {
    // A longer table is cut off at the four labels there are.
    if (row >= kTimes) break;
    _labels[row++]->setText(timeText(shift.time()));
  }
  for (int which = 1; which <= 2; ++which) {
    auto& holder = layout.get("nodeSwitch" + std::to_string(which));
    auto* control = holder.add<MiningSwitch>(
        touchPriority() - 1,
        base::Callback<void(bool)>(this, [this, which](bool isOn) { showPair(which, isOn); }));
    control->setName("switch" + std::to_string(which));
    control->setAnchor({0.5f, 0.5f});
    _switches[which - 1] = control;
  }

  Mining& mining = Mining::Instance();
  if (const auto& saved = mining.getMinerConfig()) {
    selectTime(saved->time);
    _switches[0]->setOn(saved->workSortType == Mining::SortType::Up, false);
    _switches[1]->setOn(saved->minerSorType == Mining::SortType::Up, false);
  } else {
    // The first opening already counts as a choice: time 1, both orders down.
    selectTime(1);
    // The switches are off already; the call is made for its callback, which shows the matching
    // captions.
    _switches[0]->setOn(false, false);
    _switches[1]->setOn(false, false);
    mining.saveMinerConfig(
        {.time = 1, .workSortType = Mining::SortType::Down, .minerSorType = Mining::SortType::Down});
  }
}

bool QuickWork::isSwitchOn(int which) const { return _switches.at(which - 1)->isOn(); }

void QuickWork::selectTime(int time) {
  _time = time;
  // Works like radio buttons: a time from 1 to 4 shows its own mark and hides the others.
  for (int index = 0; index < kTimes; ++index) _marks[index]->setVisible(index + 1 == time);
}

void QuickWork::showPair(int which, bool isUp) {
  const std::string number = std::to_string(which);
  _layout->get("nodeUp" + number).setVisible(isUp);
  _layout->get("nodeDown" + number).setVisible(!isUp);
}

void QuickWork::oneKeyResetBtnCallBack() {
  _playSnd(SFX_CLICK);
  for (auto* control : _switches) {
    // A switch that is already off is skipped, sparing it a needless slide. The reset isn't saved
    // until confirm.
    if (control->isOn()) control->setOn(false, true);
  }
  selectTime(1);
}

void QuickWork::onConfigCallBack() {
  _playSnd(SFX_CLICK);
  Mining& mining = Mining::Instance();
  // Saved first, because quickWork is called without arguments and the choice reaches it only
  // through the model.
  mining.saveMinerConfig({.time = _time,
                          .workSortType = orderOf(_switches[0]->isOn()),
                          .minerSorType = orderOf(_switches[1]->isOn())});
  close();
  mining.quickWork();
}

}  // namespace client
