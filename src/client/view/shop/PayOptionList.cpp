/*
 * Shows a board of options over a dimming mask and reports the row that is tapped; a second
 * function cuts a channel panel down to its channel row. The mask hangs on the owner, the layout
 * on the mask and the table inside the layout, so removing the mask takes the whole board away.
 * The caller gets a weak handle to that mask, and a tap uses the same handle to close the board.
 */
#include "client/view/shop/PayOptionList.h"

#include <algorithm>
#include <memory>

#include "client/view/component/BaseView.h"
#include "client/view/component/scene/Mask.h"
#include "engine/action/Actions.h"
#include "engine/action/Easing.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/Layout.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/layout/Layouts.h"
#include "engine/text/Label.h"
#include "engine/widget/TableView.h"

namespace client {
using namespace engine;
namespace {

constexpr int kOpacity = 200;
constexpr float kOptionHeight = 40;
constexpr float kOptionFont = 24;
constexpr float kDividerHeight = 12;
constexpr Color kOptionColor{74, 44, 26};  // Wood, on parchment.
constexpr float kGrowFrom = 0.2f;
constexpr double kGrowSeconds = 0.5;
constexpr float kElasticPeriod = 0.6f;

}  // namespace

base::Weak<Node> openPayOptionList(BaseView& owner, PayOptionList where, std::vector<std::string> options,
                                   base::Callback<void(int)> chosen) {
  LayoutBinding binding(owner, "PayChannelPopupViewCCB");
  const std::shared_ptr<Layout> layout = Layouts::Instance().load("PayChannelPopupView.ccbi", binding);
  // A tap on a row is already the choice, so the layout's own button is hidden.
  layout->get("quedingBtn").setVisible(false);
  const auto mask = make<Mask>(MaskOptions{.opacity = kOpacity, .priority = where.maskPriority});
  // The tag is passed twice, as the mask's tag and as its z-order.
  owner.addChild(mask, where.tag, where.tag);
  mask->addChild(layout);
  layout->setScale(kGrowFrom);
  layout->run(ease(scaleTo(kGrowSeconds, 1), curve::elasticOut(kElasticPeriod)));

  // A few options stand in the middle of the board, parted by rules; more scroll in its whole height.
  Node& container = layout->get("layerContainer");
  const Size area = container.size();
  // In an area 300 high, 4 options make a list of 160 that starts at 70, while 10 options would
  // need 400 and are held to 300, starting at 0.
  const float listHeight = std::min(area.height, kOptionHeight * static_cast<float>(options.size()));
  auto* table = container.add<TableView>(Size(area.width, listHeight));
  table->setPositionY((area.height - listHeight) / 2);
  table->setTouchPriority(where.maskPriority - 1);
  // The table calls count and fill long after this function has returned, so both share ownership
  // of the texts.
  auto shared = std::make_shared<std::vector<std::string>>(std::move(options));
  table->setSource(&owner, {.count = [shared] { return static_cast<int>(shared->size()); },
                            .cellSize = {area.width, kOptionHeight},
                            .fill =
                                [shared, width = area.width](TableCell& cell, int index) {
                                  // A cell can be filled again for another row, so its old label
                                  // and rule go first.
                                  cell.removeAllChildren();
                                  auto* label = cell.add<Label>((*shared)[index], kOptionFont, kOptionColor);
                                  label->setPosition(width / 2, kOptionHeight / 2);
                                  // The last row has nothing below it to be parted from.
                                  if (index + 1 == std::ssize(*shared)) return;
                                  auto* rule = cell.add<Sprite>("#divider.png");
                                  rule->setSize({width, kDividerHeight});
                                  rule->setPosition(width / 2, 0);
                                }});
  base::Weak<Node> handle = mask.get();
  table->cellTouched.connect(&owner, [handle, chosen](TableCell& cell) {
    chosen(cell.index());
    // The callback runs first and may itself take the board down; the weak handle is then empty
    // and nothing is removed twice.
    if (Node* list = handle.get()) list->removeFromParent();
  });
  return handle;
}

void trimChannelPanel(Layout& panel, float channelRowHeight) {
  panel.get("areaNode").removeFromParent();
  panel.get("payMethodNode").removeFromParent();
  Node& background = panel.get("panelBg");
  // The panel's height beyond its background is kept out of the row. With a panel of 300, a
  // background of 290 and a row of 120, the border is 10, the background becomes 110 high and its
  // position 240.
  const float border = panel.size().height - background.size().height;
  background.setSize({background.size().width, channelRowHeight - border});
  background.setPositionY(panel.size().height - channelRowHeight / 2);
}

}  // namespace client
