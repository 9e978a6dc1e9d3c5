/*
 * Offers up to four working times, each with its earnings, and hands the chosen one to the
 * callback in seconds. A row's number ties it together: it is the config key, the suffix of the
 * labels' names and what `_choices` gives back.
 */
#include "client/view/component/popup/WorkTimePopup.h"

#include "client/config/AllConfig.h"
#include "client/framework/Localization.h"
#include "client/model/mining/Mining.h"
#include "config/mining.pb.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace client {
using namespace engine;
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 3600;

// Whole units only, the rest is dropped: 1800 gives 30 minutes, 3599 gives 59, and 5400 gives 1
// hour.
std::string durationText(int seconds) {
  return seconds < kHour ? std::to_string(seconds / kMinute) + _tr("minute")
                         : std::to_string(seconds / kHour) + _tr("hour");
}

}  // namespace

std::shared_ptr<PopupView> PopupView::createWorkTimePopup(base::Callback<void(int)> onConfirm) {
  return make<WorkTimePopup>(std::move(onConfirm));
}

WorkTimePopup::WorkTimePopup(base::Callback<void(int)> onConfirm)
    : PopupView("WorkTimePopup", PopupType::WORKING_TIME), _confirmCallback(std::move(onConfirm)) {
  engine::LayoutBinding binding(*this);
  binding.outlet("menu_Ok7", _menuOk).on("OKCallback7", this, &WorkTimePopup::OKCallback7);
  // The callback enables the confirm button if a row is chosen and disables it otherwise.
  _choices.bind(binding, "selectImg{i}", "timeCallback",
                [this] { _menuOk->setEnabled(_choices.chosen().has_value()); });
  const Layout& layout = init(binding, "pop_bg7", "menu_Ok7");

  for (int row = 1; row <= kShifts; ++row) showShift(layout, row);
  growIn();
}

void WorkTimePopup::showShift(const Layout& layout, int row) {
  const std::string number = std::to_string(row);
  const auto* shift = AllConfig::mineinitdata().find(row);
  // A time that the config lacks hides its whole row.
  if (!shift) return layout.get("shift" + number).setVisible(false);

  const Mining::Earnings earnings = Mining::Instance().getRewardByTime(row);
  layout.get<Label>("label7_time" + number).setText(durationText(shift->time()));
  layout.get<Label>("tq" + number).setText(std::to_string(earnings.coin));
  layout.get<Label>("mx" + number).setText(std::to_string(earnings.loyalty));
}

void WorkTimePopup::OKCallback7() {
  // Falls back to row 1 when nothing is chosen.
  _confirmCallback(AllConfig::mineinitdata().at(_choices.chosen().value_or(1)).time());
  close();
}

}  // namespace client
