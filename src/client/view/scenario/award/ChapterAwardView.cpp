/*
 * Shows a chapter's chests as a table of rows and sends a claim when a row's button is tapped. The
 * row's callback leads to claim, which notes the row and asks the server; the answer comes back
 * through onAwarded, which redraws that row if it was refused. On exit the popup drops its sprite
 * sheet and tells the delegate to bring the chapter's box up to date.
 */
#include "client/view/scenario/award/ChapterAwardView.h"

#include <fmt/format.h>

#include <utility>

#include "client/model/player/Player.h"
#include "client/view/scenario/award/ChapterAwardRow.h"
#include "config/campaign.pb.h"
#include "engine/layout/Layouts.h"
#include "engine/render/FrameCache.h"
#include "engine/text/BitmapLabel.h"
#include "engine/widget/TableView.h"
#include "protocol/player.pb.h"

namespace client {
using namespace engine;
namespace {

constexpr int kTouchPriority = -128;
constexpr Size kRowSize{575, 140};
constexpr char kSheet[] = "scenario/chapter_award.plist";

}  // namespace

ChapterAwardView::ChapterAwardView(int chapterId, ScenarioChapter::Stars stars)
    : ModalPopup("ChapterAwardView", kTouchPriority),
      _chapterId(chapterId),
      _currentCount(stars.earned),
      _starRanks(chestsOfChapter(chapterId)) {
  BitmapLabel* labelStars = nullptr;
  LayoutBinding binding(*this);
  binding.outlet("labelStars", labelStars)
      .outlet("chests", _table)
      .on("closeHandler", this, &ModalPopup::close);
  loadLayout(binding, "board");
  listen(player().awarded(), &ChapterAwardView::onAwarded);
  labelStars->setText(fmt::format("{}/{}", stars.earned, stars.total));
  _table->setSource(this, {.count = [this] { return static_cast<int>(_starRanks.size()); },
                           .cellSize = kRowSize,
                           .fill = [this](TableCell& cell, int index) { buildListItem(cell, index); }});
}

void ChapterAwardView::buildListItem(TableCell& cell, int index) {
  const auto& chest = *_starRanks[index];
  const base::Callback<void()> onClaim{this, [this, index] { claim(index); }};
  cell.removeAllChildren();
  // The state is worked out afresh at each fill, so redrawing a cell is enough to undo the stamp
  // that the row gave itself.
  cell.add<ChapterAwardRow>(chest, chestState(chest, _currentCount), onClaim);
}

// The row has stamped itself as claimed already; a refusal takes the stamp back.
void ChapterAwardView::claim(int index) {
  _claiming = index;
  player().reqQueryAwardC2S(_starRanks[index]->id(), proto::CHEPTER_AWARD);
}

void ChapterAwardView::onAwarded(const proto::QueryAwardResultS2C& reply) {
  // Taking the index resets it to -1, so an award reply that comes while no claim is pending
  // changes nothing. If row 2 is refused, cell 2 is rebuilt; after a success the row keeps its
  // stamp.
  const int index = std::exchange(_claiming, -1);
  if (index >= 0 && reply.error() != reply.NO_ERROR_CODE) _table->updateCell(index);
}

void ChapterAwardView::onExit() {
  FrameCache::Instance().removeSheet(kSheet);
  if (getDelegate()) getDelegate()->updateBoxStateByChapterId(_chapterId);
}

}  // namespace client
