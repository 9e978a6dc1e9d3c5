/*
 * Shows a tip for one card or item, with a second panel that lists where it can be found.
 * showTipView() resets both panels and fills in the name and the combine button for an id.
 * sourceCallback() then slides the panels apart and builds the list, or slides them back and
 * empties it. `_isSourceShown` ties these together: it decides the slide's direction, whether a
 * row reacts to a tap, and which area counts as inside the tip.
 */
#include "client/view/component/tips/ItemSourceView.h"

#include "client/config/AllConfig.h"
#include "client/model/Navigator.h"
#include "client/model/Routes.h"
#include "client/model/item/ItemLook.h"
#include "client/model/item/Reward.h"
#include "client/view/component/tips/ItemSources.h"
#include "config/card.pb.h"
#include "config/item.pb.h"
#include "engine/action/Actions.h"
#include "engine/input/Touch.h"
#include "engine/layout/Layouts.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"
#include "engine/widget/TableView.h"

namespace client {
using namespace engine;
namespace {

constexpr float kRowHeight = 70;
constexpr float kHalfGap = 30;
constexpr double kSlideSeconds = 0.3;
constexpr int kCombinePage = 4;
constexpr int kLeastCombinedRarity = 3;

// Ids up to kResourceIdLimit never qualify. Skill books do at any rarity, and the other three
// types from rarity 3 up, so one of rarity 2 is refused.
bool canBeCombined(const cfg::ItemConfig& item) {
  if (item.id() <= kResourceIdLimit) return false;
  switch (item.item_type()) {
    case iType_SkillBook: return true;
    case iType_HunShi:
    case iType_JunLingZhuang:
    case iType_XuanTie: return item.rare() >= kLeastCombinedRarity;
    default: return false;
  }
}

}  // namespace

ItemSourceView::ItemSourceView(int configId, int priority) : BaseView("ItemSourceView"), _priority(priority) {
  engine::LayoutBinding binding(*this);
  binding.outlet("node_tip", _nodeTip)
      .outlet("node_option", _nodeOption)
      .outlet("node_source", _nodeSource)
      .outlet("node_container", _nodeContainer)
      .outlet("noSource", _noSource)
      .outlet("itemName", _itemName)
      .outlet("bn_combine", _combine)
      .on("sourceCallback", this, &ItemSourceView::sourceCallback)
      .on("combineCallback", this, &ItemSourceView::combineCallback);
  // The layout's controls get a priority one below that of the swallowing listener on the tip, so
  // that they are asked first.
  setTouchPriorityWithin(
      *addChild(engine::Layouts::Instance().load("ItemSourceView.ccbi", binding.requireEveryOutlet())),
      priority - 1);
  // Has to be read before showTipView(), which puts both panels at this x.
  _startX = _nodeOption->position().x;
  listenToTouches(*_nodeTip, {.priority = priority, .swallows = true, .ended = [this](const Touch& touch) {
                                // Both ends of the touch must lie outside, so a drag that begins
                                // on a panel and ends beyond it does not close the tip.
                                if (isOutside(touch.start) && isOutside(touch.location)) removeFromParent();
                              }});
  // An id of 0 skips the filling in, which a later showTipView() can do.
  if (configId != 0) showTipView(configId);
}

void ItemSourceView::showTipView(int configId) {
  _configId = configId;
  _isSourceShown = false;
  for (Node* panel : {_nodeOption, _nodeSource}) {
    // This also drops the delayed hiding and emptying that a closing source panel may still have
    // pending.
    panel->stopAllActions();
    panel->setPositionX(_startX);
  }
  _nodeTip->setVisible(true);
  _nodeSource->setVisible(false);
  _itemName->setText("");
  if (configKindOf(configId) == ConfigKind::Card) {
    showName(AllConfig::unit().at(configId).unit_name(), 1);
    _combine->setEnabled(Enhance::getHasChipForCard(configId));
  } else if (configKindOf(configId) == ConfigKind::Item) {
    const auto& item = AllConfig::item().at(configId);
    showName(item.item_name(), item.rare());
    _combine->setVisible(canBeCombined(item));
    _combine->setEnabled(canBeCombined(item));
  }
}

void ItemSourceView::showName(const std::string& name, int rarity) {
  _itemName->setText(name);
  _itemName->setColor(Color::hex(rarityColour(rarity)));
}

// The panels slide to fixed places, so that a tap in mid-slide cannot put them out of step.
void ItemSourceView::sourceCallback() {
  _isSourceShown = !_isSourceShown;
  // A source panel 300 wide gives 150 + 30 = 180, so with a start at x 320 the options go to 140
  // and the sources to 500.
  const float distance = _isSourceShown ? _nodeSource->size().width / 2 + kHalfGap : 0;
  const auto slide = [](Node& panel, float x) {
    panel.stopAllActions();
    panel.run(moveTo(kSlideSeconds, {x, panel.position().y}));
  };
  slide(*_nodeOption, _startX - distance);
  slide(*_nodeSource, _startX + distance);
  if (_isSourceShown) return buildSourceList();
  // Runs beside the slide, so the list stays visible until the panel is back. Opening again in
  // that time stops this action too, and the new list is not hidden.
  _nodeSource->run(
      sequence(delay(kSlideSeconds), hideSelf(), call([this] { _nodeContainer->removeAllChildren(); })));
}

void ItemSourceView::combineCallback() { navigator().go(route::Bag{kCombinePage}); }

void ItemSourceView::buildSourceList() {
  const auto sources = Enhance::getMaterialSource(_configId);
  _nodeSource->setVisible(true);
  _noSource->setVisible(sources.empty());
  _nodeContainer->removeAllChildren();
  auto* list = _nodeContainer->add<TableView>(_nodeContainer->size());
  list->setTouchPriority(_priority - 1);
  // The sources are captured by value because the table asks for cells after this method has
  // returned.
  const auto fill = [sources, width = list->size().width](TableCell& cell, int index) {
    cell.removeAllChildren();
    const NodePtr row = makeSourceRow(sources[index]);
    // A source without a row leaves its cell empty, so the indexes of cells and sources still
    // match.
    if (!row) return;
    row->setName("source_" + std::to_string(index + 1));
    row->setAnchor(anchor::kTop);
    row->setPosition(width / 2, kRowHeight);
    cell.addChild(row);
  };
  list->setSource(this, {.count = [count = static_cast<int>(sources.size())] { return count; },
                         .cellSize = {0, kRowHeight},
                         .fill = fill});
  list->cellTouched.connect(this, [this, sources](TableCell& cell) {
    // While the panel slides shut its list is still there, and the flag keeps a tap on it from
    // leading away.
    if (_isSourceShown) goToSource(sources[cell.index()], *this);
  });
}

bool ItemSourceView::isOutside(Vec2 point) const {
  const Rect options = _nodeOption->worldBounds();
  // The union is one rectangle around both panels, so a gap between them counts as inside.
  return !(_isSourceShown ? options.united(_nodeSource->worldBounds()) : options).contains(point);
}

}  // namespace client
