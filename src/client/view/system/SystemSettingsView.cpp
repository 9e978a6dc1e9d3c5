/*
 * Fills a table with the settings rows, as wide as the screen's list container and as high as its
 * canvas less a margin at each end. The list of rows is fixed at construction, and the table reads
 * it through callbacks.
 */
#include "client/view/system/SystemSettingsView.h"

#include "client/config/GameInitConfig.h"
#include "client/framework/Localization.h"
#include "client/view/system/SystemView.h"
#include "engine/widget/TableView.h"
#include "shell/device/Device.h"

namespace client {
using namespace engine;
namespace {

constexpr Size kCellSize{550, 105};
constexpr float kMargin = 15;

}  // namespace

SystemSettingsView::SystemSettingsView(SystemView& screen, std::vector<SettingsRow> rows)
    : BaseView("SystemSettingsView"), _listArray(std::move(rows)) {
  const float width = screen.getListContainer().size().width;
  const float height = screen.getCanvasContentSize().height - 2 * kMargin;
  auto* table = add<TableView>(Size(width, height));
  table->setPositionY(kMargin);
  const auto fill = [this, &screen, width](TableCell& cell, int index) {
    // Emptied first, so that filling a cell again does not stack a second row on the earlier one.
    cell.removeAllChildren();
    // Centres the row: in a container 640 wide, x is (640 - 550) / 2 = 45.
    cell.add<SystemSettingsListItem>(screen, _listArray[index])->setPositionX((width - kCellSize.width) / 2);
  };
  table->setSource(this, {.count = [this] { return static_cast<int>(_listArray.size()); },
                          .cellSize = {0, kCellSize.height},
                          .fill = fill});
}

std::vector<SettingsRow> SystemSettingsView::rowsOfThisBuild() {
  using enum SettingsRow;
  std::vector<SettingsRow> rows;
  // This has to stay the first step, because the assignment replaces the whole list and would drop
  // rows added before it.
  if (Localization::getLanguageType() == LanguageType::JPN) rows = {AgreementFirstHalf, AgreementSecondHalf};
  if (settings().CDK_ENABLED) rows.push_back(GiftCode);
  if (!shell::device().isIos()) rows.push_back(KeepAwake);
  rows.insert(rows.end(), {Announcement, SoundEffects, Music});
  return rows;
}

}  // namespace client
