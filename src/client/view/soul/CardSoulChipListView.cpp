/*
 * Lets the player choose chips and how many pieces of each, storing every count on the chip
 * itself, so choices outlast a change of tab and the reuse of rows. handleTabMenu fetches and
 * sorts a grade's chips, showListView builds a table over them, and fillRow deals them out to
 * rows. A tap comes back through selectChip to setCount, which updates the figures and the tapped
 * slot. Confirm and back both leave through the host's displayPreView.
 */
#include "client/view/soul/CardSoulChipListView.h"

#include <fmt/format.h>

#include <cmath>

#include "client/config/SoundFiles.h"
#include "client/framework/Localization.h"
#include "client/manager/SoundManager.h"
#include "client/model/Prompts.h"
#include "client/model/item/Props.h"
#include "client/model/package/ItemOrder.h"
#include "client/model/soul/CardSoul.h"
#include "client/model/soul/SoulFigures.h"
#include "client/view/component/popup/InputPopup.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/soul/CardSoulChipListItem.h"
#include "engine/draw/Sprite.h"
#include "engine/input/Touch.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/layout/Layouts.h"
#include "engine/render/FrameCache.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widget/TableView.h"

namespace client {
using namespace engine;
namespace {

constexpr char kSheet[] = "cardSoul/cardSoul.plist";
constexpr float kListWidth = 640;
constexpr float kListGap = 5;
constexpr int kListPriority = -200;
constexpr int kWatchPriority = -300;
constexpr int kRowsForArrow = 3;
// Five grades and the tab for all; the label and mark arrays and kGradeTexts have one entry for
// each, at tab - 1.
constexpr int kAllTab = 6;
constexpr const char* kGradeTexts[] = {"STAR_1", "STAR_2", "STAR_3", "STAR_4", "STAR_5", "ALL"};

int tabOf(ChipGrade grade) { return grade == ChipGrade::GRADE_ALL ? kAllTab : static_cast<int>(grade); }

}  // namespace

CardSoulChipListView::CardSoulChipListView(base::Weak<CardSoulHost> host)
    : ViewWithEave("CardSoulChipListView"), _host(std::move(host)) {
  FrameCache::Instance().addSheet(kSheet);
  // The grade strip comes from this view's own layout, so the frame's tab control is switched off.
  setTabControlEnabled(false);
  setTitleTextureName("#soul_xuanzesuipian.png");
  setHelpEnabled(false);
  LayoutBinding binding(*this, "CardSoulChipListViewCCB");
  binding.outlet("node_tab", _tabStrip)
      .outlet("node_list", _list)
      .outlet("node_numInfo", _numInfo)
      .outlet("node_bottom", _bottom)
      .outlet("label_coinCostPre", _coinCostPre)
      .outlet("label_coinCost", _coinCost)
      .outlet("label_PreGain", _preGain)
      .outlet("label_gainSoul", _gainSoul)
      .outlet("label_gainCoin", _gainCoin)
      .outlet("label_numInfo", _kinds)
      .outlet("sprite_arrow", _arrow)
      .outlet("sprite_empty", _empty)
      .on("confirmCallback", this, &CardSoulChipListView::confirmCallback);
  for (int tab = 1; tab <= kAllTab; ++tab) {
    // Tab 3 binds label_grade3 and sprite_grade3, tab 6 label_all and sprite_all.
    const std::string suffix = tab == kAllTab ? "all" : fmt::format("grade{}", tab);
    binding.outlet("label_" + suffix, _gradeLabels[tab - 1]).outlet("sprite_" + suffix, _gradeMarks[tab - 1]);
    const ChipGrade grade = tab == kAllTab ? ChipGrade::GRADE_ALL : ChipGrade{tab};
    binding.on(fmt::format("tabCallback{}", tab), this, [this, grade] { handleTabMenu(grade); });
  }
  getNodeContainer().addChild(
      Layouts::Instance().load("CardSoulChipListView.ccbi", binding.requireEveryOutlet()));
  // Rows scrolled out of the list still lie in it, but not in its area.
  watchTouches(*this, kWatchPriority, [this](const Touch& touch) {
    _touchBeganInList = _list->containsWorldPoint(touch.location);
    // Allows this touch one selection; selectChip uses it up, and a drag withdraws it.
    if (_touchBeganInList) setIsTouchEvent(true);
  });
}

void CardSoulChipListView::onEnter() {
  ViewWithEave::onEnter();
  // Goes before handleTabMenu, which builds the table at the size the list is given here.
  layOut();
  for (int tab = 1; tab <= kAllTab; ++tab) _gradeLabels[tab - 1]->setText(_tr(kGradeTexts[tab - 1]));
  _coinCostPre->setText(_tr("pre_cost_desc"));
  _preGain->setText(_tr("will get"));
  runningScene().setBottomVisible(false);
  _leftTypes = getMaxTypesForSelecte();
  // Counts are kept by position in the unfiltered list, so onBackHandler has to fetch that same
  // list to match them. They are taken before any tap can change one.
  _backup.clear();
  for (const auto& chip : CardSoul::getChipsForRefinedList()) _backup.push_back(chip->getSelectedCount());
  // Fills _shown, from which updateSelectedInfo works out its figures.
  handleTabMenu(ChipGrade::GRADE_ALL);
  updateSelectedInfo();
}

void CardSoulChipListView::onExit() {
  runningScene().setBottomVisible(true);
  ViewWithEave::onExit();
}

// The summary bar takes the bottom bar's place; the list fills what the grade strip leaves above it.
void CardSoulChipListView::layOut() {
  const Size screen = screenSize();
  const float bottom = runningScene().getBottomContentSize().height;
  // Puts the summary bar's top where the bottom bar's top was: with a bottom bar 120 high and a
  // summary bar 90 high, y is 30.
  _numInfo->setPosition((screen.width - _numInfo->size().width) / 2, bottom - _numInfo->size().height);
  // The bottom bar's height is added back because that bar is hidden here: 800 - 60 - 90 + 120 - 5
  // gives 765.
  const float height =
      getCanvasContentSize().height - _tabStrip->size().height - _numInfo->size().height + bottom - kListGap;
  // The list starts above the ticker's strip, which runs over the summary bar's top.
  const float listBottom = runningScene().getFootHeight();
  _list->setSize({kListWidth, height});
  _list->setPosition((screen.width - kListWidth) / 2, listBottom);
  _tabStrip->setPosition((screen.width - _tabStrip->size().width) / 2, listBottom + height + kListGap);
  _arrow->setPosition(screen.width / 2, listBottom + _arrow->size().height / 2);
  _empty->setPosition(screen.width / 2, listBottom + height / 2);
}

void CardSoulChipListView::handleTabMenu(ChipGrade grade) {
  _grade = grade;
  _shown = CardSoul::getChipsForRefinedList(grade);
  // Sorts only this view's list; the backup keeps to the model's order.
  if (!_shown.empty()) sortItems(_shown, SortType::RARE_UP);
  for (int tab = 1; tab <= kAllTab; ++tab) _gradeMarks[tab - 1]->setVisible(tab == tabOf(grade));
  showListView();
}

void CardSoulChipListView::showListView() {
  // Rounds up to whole rows: 11 chips make 3 rows and show the arrow, 10 make 2 and do not, none
  // makes 0 and shows the empty picture.
  const int rows =
      static_cast<int>((_shown.size() + CardSoulChipListItem::kSlots - 1) / CardSoulChipListItem::kSlots);
  _arrow->setVisible(rows >= kRowsForArrow);
  _empty->setVisible(rows == 0);
  _list->removeAllChildren();
  auto* table = _list->add<TableView>(_list->size());
  table->setTouchPriority(kListPriority);
  // The row count is fixed when the table is built, but fillRow reads _shown later, so a change to
  // _shown needs a new table.
  table->setSource(this, {.count = [rows] { return rows; },
                          .cellSize = {kListWidth, CardSoulChipListItem::kHeight},
                          .fill = [this](TableCell& cell, int row) { fillRow(cell, row); }});
  // A touch that begins on the list may select; once it scrolls the list, its release does not.
  table->dragBegan.connect(this, [this] { setIsTouchEvent(false); });
}

void CardSoulChipListView::fillRow(TableCell& cell, int row) {
  // A new cell gets a row; a reused one already has it as first child. The cast relies on nothing
  // else being put in the cell before it.
  auto* item = cell.children().empty() ? cell.add<CardSoulChipListItem>()
                                       : static_cast<CardSoulChipListItem*>(cell.children().front().get());
  item->setDelegate(base::Weak<CardSoulChipListView>(this));
  item->setButtonEnableDelegate([this] { return getListButtonEnable(); });
  PropsList chips;
  for (int slot = 0; slot < CardSoulChipListItem::kSlots; ++slot) {
    // Row 2 covers indices 10 to 14; with 11 chips only index 10 is filled.
    const size_t index = static_cast<size_t>(row * CardSoulChipListItem::kSlots + slot);
    if (index < _shown.size()) chips.push_back(_shown[index]);
  }
  item->setChips(std::move(chips));
  // Comes after setChips so that the nodes it adds are covered too.
  setTouchPriorityWithin(*item, kListPriority);
}

void CardSoulChipListView::selectChip(const PropsPtr& chip, base::Weak<CardSoulChipListItem> row, int slot) {
  // One touch makes one selection at most, and none if it turned into a drag.
  if (!getIsTouchEvent()) return;
  setIsTouchEvent(false);
  // Tested before the limit, so a chosen chip can still be dropped when no more kinds may be
  // added. A single piece needs no number and is taken at once.
  if (chip->getSelectedCount() > 0) return setCount(chip, 0, row, slot);
  if (_leftTypes <= 0) return prompts().toast(_tr(Strings::SOUL_CHIPS_NUM_EXCEED), Prompts::Place::Low);
  if (chip->getCount() == 1) return setCount(chip, 1, row, slot);
  // The callback holds the chip itself but the row only weakly, since the row may be gone when the
  // number arrives.
  auto& chooser = ModalPopup::open<InputPopup>(
      PopupType::INPUT_NUMBER_USE, chip->getName(), int64_t{0}, chip->getCount(),
      base::Callback<void(int)>(this,
                                [this, chip, row, slot](int number) { setCount(chip, number, row, slot); }),
      PopupView::PriceIcon::None);
  // Zero is a valid answer and leaves the chip unchosen.
  chooser.setInputMinVal(0);
}

void CardSoulChipListView::setCount(const PropsPtr& chip, int count,
                                    const base::Weak<CardSoulChipListItem>& row, int slot) {
  chip->setSelectedCount(count);
  updateSelectedInfo();
  // The row reads the count from the chip it holds; if it is gone, the next row to show the chip
  // will read the same count.
  if (auto* item = row.get()) item->updateCountInfo(slot);
}

void CardSoulChipListView::updateSelectedInfo() {
  const auto figures = SoulFigures::ofChips(_shown, static_cast<int>(_shown.size()));
  const int kinds = SoulFigures::kindsOf(_shown);
  _leftTypes = getMaxTypesForSelecte() - kinds;
  _kinds->setText(fmt::format("{}/{}", kinds, getMaxTypesForSelecte()));
  _coinCost->setText(fmt::format("{}", figures.cost));
  _gainSoul->setText(fmt::format("{}", figures.soul));
  _gainCoin->setText(fmt::format("{}", figures.coin));
}

void CardSoulChipListView::confirmCallback() {
  PropsList chosen;
  // Walks the unfiltered list, not _shown, so chips chosen under another grade are taken as well.
  for (const auto& chip : CardSoul::getChipsForRefinedList())
    if (chip->getSelectedCount() > 0) chosen.push_back(chip);
  cardSoul().setRefinedChips(std::move(chosen));
  if (auto* host = _host.get()) host->displayPreView();
}

void CardSoulChipListView::onBackHandler() {
  _playSnd(SFX_CLICK_BACK);
  const PropsList chips = CardSoul::getChipsForRefinedList();
  // Bounded by both lists, in case the number of chips changed since entry.
  for (size_t index = 0; index < chips.size() && index < _backup.size(); ++index)
    chips[index]->setSelectedCount(_backup[index]);
  if (auto* host = _host.get()) host->displayPreView();
}

void CardSoulChipListView::onHelpHandler() { _playSnd(SFX_CLICK); }

}  // namespace client
