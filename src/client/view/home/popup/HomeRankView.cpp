/*
 * Shows a ranking in a table under two tabs, with the player's own place below. Choosing a tab and
 * receiving fresh rankings both lead to showViewByType, which reads the stored ranking and has
 * showRanksList build a new table from it. The table's callbacks and showOwnPlace read the same
 * _ranks, so that copy has to live as long as the table does.
 */
#include "client/view/home/popup/HomeRankView.h"

#include "client/config/SoundFiles.h"
#include "client/framework/Localization.h"
#include "client/manager/SoundManager.h"
#include "client/model/home/Home.h"
#include "client/model/player/Player.h"
#include "client/view/component/frames/TabControlEx.h"
#include "client/view/home/popup/HomeRankListItem.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widget/TableView.h"
#include "protocol/home.pb.h"

namespace client {
using namespace engine;
namespace {

constexpr int kPriority = -128;
constexpr Size kTabBarSize{552, 74};
constexpr float kTabWidth = 244;
constexpr Size kCellSize{557, 109};
constexpr int kItemTag = 100;
constexpr double kRedrawDelay = 0.5;

}  // namespace

HomeRankView::HomeRankView(RankEnum rankType) : ModalPopup("HomeRankView", kPriority), _rankType(rankType) {
  engine::LayoutBinding binding(*this);
  Node* tabHolder = nullptr;
  binding.outlet("node_list", _nodeList)
      .outlet("label_ownPlace", _ownPlace)
      .outlet("node_TabMenu", tabHolder)
      .on("closeCallback", this, &ModalPopup::close);
  loadLayout(binding, "sprite9_bg");
  addTabs(*tabHolder);
  showViewByType(rankType);

  // The listener is in place before the query goes out, so the answer cannot be missed.
  listen(Home::Instance().rankingsArrived(), &HomeRankView::updateList);
  Home::Instance().queryRankings();
}

void HomeRankView::addTabs(Node& holder) {
  auto* tabs = holder.add<TabControlEx>(kTabBarSize, kTabWidth, touchPriority());
  tabs->setDelegate(this);
  tabs->setMenuArray(
      {{"#bn_rank_level0.png", "#bn_rank_level1.png"}, {"#bn_rank_jingji0.png", "#bn_rank_jingji1.png"}});
  // The enum's number serves as the tab index here, while tabControlOnClick maps index 0 to Level
  // and the rest to Match. The two have to agree.
  tabs->setItemSelectedByIndex(static_cast<int>(_rankType));
}

bool HomeRankView::tabControlOnClick(int index) {
  _playSnd(SFX_CLICK);
  showViewByType(index == 0 ? RankEnum::Level : RankEnum::Match);
  return true;
}

void HomeRankView::showViewByType(RankEnum rankType) {
  _rankType = rankType;
  showRanksList(Rankings::Instance().getPlayersRank(rankType));
}

void HomeRankView::updateList() {
  // _rankType is read when the timer fires, so a tab chosen during the half second stays chosen.
  scheduleOnce(kRedrawDelay, [this] { showViewByType(_rankType); });
}

void HomeRankView::showRanksList(std::vector<Rankings::Entry> ranks) {
  // The old table goes before _ranks changes, because its callbacks index into that vector and a
  // shorter ranking would leave its rows past the end.
  _nodeList->removeAllChildren();
  _ranks = std::move(ranks);
  // Needs the new _ranks, so it follows the move.
  showOwnPlace();
  auto* table = _nodeList->add<TableView>(_nodeList->size());
  table->setTouchPriority(touchPriority());
  table->setSource(this, {.count = [this] { return static_cast<int>(_ranks.size()); },
                          .cellSize = kCellSize,
                          .fill =
                              [this](TableCell& cell, int index) {
                                auto& item = cell.reuse<HomeRankListItem>(_rankType, touchPriority());
                                item.setTag(kItemTag);
                                item.setData(_ranks[index]);
                              }});
}

// The player's own line below the list, whether or not the list reaches it.
void HomeRankView::showOwnPlace() {
  const auto own = std::ranges::find(_ranks, player().getId(),
                                     [](const Rankings::Entry& entry) { return entry.player.id(); });
  // The place comes from the entry's own rank, not from its position in the vector.
  _ownPlace->setText(own == _ranks.end() ? _tr("home_rank_own_unranked")
                                         : _tr("home_rank_own_place_%{num}", {{"num", own->rank}}));
}

}  // namespace client
