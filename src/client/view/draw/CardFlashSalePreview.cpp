/*
 * Shows a country's pools as a table with a row for each drop id in the country's one-draw record.
 * Each tab leads to tabControlOnClick, which sets _country, refills _drops and reloads the list;
 * the table's source reads _drops whenever it needs a count or a row.
 */
#include "client/view/draw/CardFlashSalePreview.h"

#include "client/config/SoundFiles.h"
#include "client/manager/SoundManager.h"
#include "client/model/draw/CardFlashSale.h"
#include "client/view/draw/CardFlashSaleListItem.h"
#include "config/draw.pb.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/render/FrameCache.h"
#include "engine/widget/Button.h"
#include "engine/widget/TableView.h"

namespace client {
using namespace engine;
namespace {

constexpr int kPriority = -256;
constexpr char kSheet[] = "draw/draw.plist";
constexpr Size kCell{535, 151};

}  // namespace

CardFlashSalePreview::CardFlashSalePreview(int startCountry) : ModalPopup("CardFlashSalePreview", kPriority) {
  FrameCache::Instance().addSheet(kSheet);
  LayoutBinding binding(*this);
  binding.outlets("tab{i}", _tabs).outlet("list", _list).on("closeHandler", this, &ModalPopup::close);
  loadLayout(binding, "board");
  for (size_t tab = 0; tab < _tabs.size(); ++tab) {
    _tabs[tab]->setTouchPriority(kPriority);
    _tabs[tab]->tapped.connect(this, [this, tab](Button&) {
      _playSnd(SFX_CLICK);
      tabControlOnClick(int(tab));
    });
  }
  _list->setTouchPriority(kPriority);
  // The source holds no copy of the rows, so a change of _drops has to be followed by reloadData.
  _list->setSource(this, {.count = [this] { return int(_drops.size()); },
                          .cellSize = kCell,
                          .fill =
                              [this](TableCell& cell, int index) {
                                // Clearing first keeps a cell that is filled again from holding
                                // two rows on top of each other.
                                cell.removeAllChildren();
                                auto* row = cell.add<CardFlashSaleListItem>(_drops[index]);
                                row->setIndex(index);
                                row->setPosition({0, (kCell.height - row->size().height) / 2});
                              }});
  // Tabs count from 0 and countries from 1: a start of 3 picks tab 2, a start of 9 falls back to
  // tab 0. As _country is still 0, this first call gets past the early return and fills the list.
  tabControlOnClick(startCountry >= 1 && startCountry <= 4 ? startCountry - 1 : 0);
}

// Without the country's one-draw row the list stays empty.
bool CardFlashSalePreview::tabControlOnClick(int index) {
  // A tap on the tab already shown leaves the list alone.
  if (index + 1 == _country) return true;
  _country = index + 1;
  for (size_t tab = 0; tab < _tabs.size(); ++tab) _tabs[tab]->setSelected(int(tab) == index);
  _drops.clear();
  if (const auto* row = CardFlashSale::rowOf(_country, 1))
    _drops.assign(row->drops().begin(), row->drops().end());
  _list->reloadData();
  return true;
}

}  // namespace client
