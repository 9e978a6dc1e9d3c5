/*
 * Cuts a message into short rows and shows them in a table, which reads them back from the shared
 * row list. Confirming removes the view.
 */
#include "client/view/component/ShowErrorView.h"

#include "base/Utf8.h"
#include "engine/layout/Layouts.h"
#include "engine/text/Label.h"
#include "engine/widget/TableView.h"

namespace client {
using namespace engine;
namespace {

constexpr size_t kRowBytes = 48;
constexpr Size kRowSize{200, 25};
constexpr float kFontSize = 20;
constexpr Color kPureRed{255, 0, 0};

}  // namespace

ShowErrorView::ShowErrorView() : BaseView("ShowErrorView") {
  engine::LayoutBinding binding(*this);
  binding.outlet("tableView", _table).on("onConfirmHandler", this, &Node::removeFromParent);
  addChild(engine::Layouts::Instance().load("ShowErrorView.ccbi", binding.requireEveryOutlet()));

  _table->setSource(this, {.count = [this] { return static_cast<int>(_rows.size()); },
                           .cellSize = kRowSize,
                           .fill =
                               [this](TableCell& cell, int index) {
                                 // Clears what an earlier fill left, or labels would pile up in
                                 // the cell.
                                 cell.removeAllChildren();
                                 Label* row = cell.add<Label>(_rows[index], kFontSize, kPureRed);
                                 row->setAnchor({0, 0});
                                 row->setMaxWidth(_table->size().width);
                               }});
}

void ShowErrorView::setMessage(std::string_view text) {
  // Each message starts a row of its own below the earlier ones.
  _rows.emplace_back();
  for (const auto character : base::utf8::characters(text)) {
    // Breaks only between whole characters: at 47 bytes, a character of three would make 50, so it
    // opens the next row.
    if (_rows.back().size() + character.size() > kRowBytes) _rows.emplace_back();
    _rows.back() += character;
  }
  _table->reloadData();
}

}  // namespace client
