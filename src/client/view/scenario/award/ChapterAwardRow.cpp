/*
 * Builds one chest's row from a layout and shows the chest's box, its star demand, its contents
 * and its claim state. The constructor loads the layout to fill the outlets, then draws into them,
 * so showState and listContents may run only after the load. A tap on the claim button changes the
 * row first and then calls the owner, which does the claiming.
 */
#include "client/view/scenario/award/ChapterAwardRow.h"

#include <fmt/format.h>

#include "client/model/hub/Drops.h"
#include "client/view/component/card/DropItemView.h"
#include "client/view/component/tips/TipsInfo.h"
#include "config/campaign.pb.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/Layouts.h"
#include "engine/text/BitmapLabel.h"
#include "engine/widget/TableView.h"

namespace client {
using namespace engine;
namespace {

constexpr Size kCellSize{88, 90};
constexpr Vec2 kIconPlace{40, 50};
constexpr float kIconScale = 0.8f;
constexpr Vec2 kTipOffset{45, 100};

}  // namespace

ChapterAwardRow::ChapterAwardRow(const cfg::chapter_awardConfig& chest, ChestState state,
                                 base::Callback<void()> onClaim)
    : _contents(getItemsWithDropsArray(chest.drop())) {
  // These three are needed only while the row is built; the nodes that showState switches later
  // are kept as fields.
  Sprite* picture = nullptr;
  BitmapLabel* labelStar = nullptr;
  TableView* strip = nullptr;
  LayoutBinding binding(*this);
  binding.outlet("chest", picture)
      .outlet("labelStar", labelStar)
      .outlet("contents", strip)
      .outlet("btnClaim", _btnClaim)
      .outlet("lockedMark", _lockedMark)
      .outlet("claimedMark", _claimedMark)
      .on("claimHandler", [this, onClaim = std::move(onClaim)] {
        // The row changes before the callback runs, so nothing here touches the row after its
        // owner has taken over.
        showState(ChestState::Claimed);
        onClaim();
      });
  addChild(Layouts::Instance().load("ChapterAwardRow.ccbi", binding));
  picture->setFrame(SpriteFrame(fmt::format("#chapter_award_box{}.png", chest.type())));
  labelStar->setText(std::to_string(chest.star()));
  listContents(*strip);
  showState(state);
}

void ChapterAwardRow::showState(ChestState state) {
  _lockedMark->setVisible(state == ChestState::Locked);
  _btnClaim->setVisible(state == ChestState::Claimable);
  _claimedMark->setVisible(state == ChestState::Claimed);
}

void ChapterAwardRow::listContents(TableView& strip) {
  const auto fill = [this](TableCell& cell, int index) {
    // Emptying the cell first keeps icons from piling up when the strip fills the same cell again.
    cell.removeAllChildren();
    auto* icon = cell.add<DropItemView>(_contents[index].configId, _contents[index].count);
    icon->setScale(kIconScale);
    icon->setPosition(kIconPlace);
  };
  strip.setSource(
      this,
      {.count = [this] { return static_cast<int>(_contents.size()); }, .cellSize = kCellSize, .fill = fill});
  // The index is read from the cell at the moment of the touch, since a cell may by then stand for
  // another item.
  strip.cellTouched.connect(this, [this](TableCell& cell) {
    TipsInfo::showTip(&cell, _contents[cell.index()].configId, {.offset = kTipOffset});
  });
}

}  // namespace client
