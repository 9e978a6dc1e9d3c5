/*
 * Shows a table of activities beside the details of one of them. The rows and the details both
 * read _actListArray, fetched once on construction, and _highlightIndex says which row is chosen.
 * A tap goes through highlightActByIdx, which redraws the two affected rows and has showActInfos
 * rebuild the texts. Those are stacked from the top down, so the description's height decides how
 * much room showRules gets.
 */
#include "client/view/home/popup/HomeActView.h"

#include "client/model/activity/Activity.h"
#include "client/view/component/controls/RichText.h"
#include "client/view/home/popup/HomeActListItem.h"
#include "config/activity.pb.h"
#include "engine/layout/Layout.h"
#include "engine/text/TextNode.h"
#include "engine/widget/TableView.h"

namespace client {
using namespace engine;
namespace {

constexpr int kPriority = -200;
constexpr float kRowHeight = 88;
constexpr float kFontSize = 22;
constexpr float kRulesGap = 40;
constexpr uint32_t kDescriptionColour = 0x451401;
constexpr uint32_t kRulesColour = 0x1c7034;

}  // namespace

HomeActView::HomeActView()
    : ModalPopup("HomeActView", kPriority), _actListArray(Activity::Instance().schedule().getHomeActData()) {
  engine::LayoutBinding binding(*this);
  binding.outlet("node_info", _nodeInfo)
      .on("closeCallback", this, &ModalPopup::close)
      .on("ruleCallback", this, &HomeActView::ruleCallback);
  _layout = &loadLayout(binding, "sprite_bg");
  showActsList(_layout->get("node_actList"));
  // Row 0 is shown directly, because highlightActByIdx returns early for the index that
  // _highlightIndex starts with.
  if (!_actListArray.empty()) showActInfos(*_actListArray.front());
}

void HomeActView::showActsList(Node& area) {
  _list = area.add<TableView>(area.size());
  _list->setTouchPriority(touchPriority());
  _list->setSource(this, {.count = [this] { return static_cast<int>(_actListArray.size()); },
                          .cellSize = {0, kRowHeight},
                          .fill =
                              [this](TableCell& cell, int index) {
                                auto& item = cell.reuse<HomeActListItem>();
                                item.setData(*_actListArray[index]);
                                item.setSelected(index == _highlightIndex);
                              }});
  _list->cellTouched.connect(this, [this](TableCell& cell) { highlightActByIdx(cell.index()); });
}

void HomeActView::highlightActByIdx(int index) {
  if (index == _highlightIndex) return;
  // The new index is stored before either row is refilled, since the fill callback compares
  // against it. Going from 0 to 2, row 0 is redrawn while the index is already 2 and so loses its
  // highlight.
  _list->updateCell(std::exchange(_highlightIndex, index));
  _list->updateCell(index);
  showActInfos(*_actListArray[index]);
}

void HomeActView::showActInfos(const cfg::ActivityConfig& row) {
  _layout->get("bn_rule").setVisible(row.showrule() > 0);
  _layout->get<TextNode>("label_title").setText(row.activity_name());
  _nodeInfo->removeAllChildren();
  const Size area = _nodeInfo->size();
  auto* description =
      _nodeInfo->add<RichText>(row.desc(), Size(area.width, 0), kFontSize, kDescriptionColour);
  // Heights count from the bottom: in an area 400 high, a description of 150 stands at 250 and
  // leaves the rules 250 - 40 = 210.
  description->setPositionY(area.height - description->size().height);
  showRules(row, description->position().y - kRulesGap);
}

void HomeActView::showRules(const cfg::ActivityConfig& row, float room) {
  const float width = _nodeInfo->size().width;
  const auto rules = make<RichText>(row.rule(), Size(width, 0), kFontSize, kRulesColour);
  rules->setName("rules");
  _rules = rules.get();
  // Short rules hang from the top of the room: 60 high in 210 puts them at 150. They start hidden
  // when bn_rule is there to reveal them.
  if (rules->size().height < room) {
    _nodeInfo->addChild(rules)->setPositionY(room - rules->size().height);
    rules->setVisible(row.showrule() == 0);
    return;
  }
  // A long description can make the room negative, so the scroll area's height stops at 0.
  _nodeInfo->add<ScrollView>(Size(width, std::max(room, 0.f)), Direction::Vertical, rules)
      ->setTouchPriority(touchPriority());
}

void HomeActView::ruleCallback() {
  if (_rules) _rules->setVisible(!_rules->isVisible());
}

}  // namespace client
