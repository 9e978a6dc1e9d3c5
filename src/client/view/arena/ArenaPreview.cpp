/*
 * Shows the arena before it is entered: a countdown or an enter button, and the last ranking by
 * tiers, one tab for each. While the view is on the scene, each arena update runs `updateView`,
 * which restarts the countdown, rebuilds the tabs and refills the list for the chosen tab. `_tab`
 * counts from 1 and outlasts these rebuilds, and `_shown` is the copy of the ranking that the
 * list's cells read. A tap on a tab goes through `selectTab`, which changes the list and the
 * lighting without touching the countdown.
 */
#include "client/view/arena/ArenaPreview.h"

#include <fmt/format.h>

#include "client/common/Clock.h"
#include "client/config/AllConfig.h"
#include "client/manager/ResManager.h"
#include "client/model/Navigator.h"
#include "client/model/Routes.h"
#include "client/view/component/frames/HelpView.h"
#include "client/view/component/frames/TabControlItem.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "config/arena.pb.h"
#include "config/card.pb.h"
#include "engine/core/NotificationCenter.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/Layout.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/layout/Layouts.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/text/TextNode.h"
#include "engine/widget/Button.h"
#include "engine/widget/TableView.h"

namespace client {
using namespace engine;
namespace {

constexpr int kHelpRow = 1048;
constexpr int kHelpZ = 1000;
constexpr float kTabWidth = 150;
// Of a tab's width, for its text.
constexpr float kTabTextShare = 0.86f;
// Over both pictures of a tab.
constexpr int kTabTextZ = 2;
constexpr float kRowHeight = 80;
constexpr float kHeadScale = 0.575f;
constexpr int kMedalPlaces = 3;
constexpr int kUnitsPerHead = 100;

TabControlItem::Picture cornerPicture(const std::string& name) {
  auto picture = make<Sprite>(name);
  // `fillTab` places a tab by its lower left corner, so its pictures are anchored there too.
  picture->setAnchor(anchor::kBottomLeft);
  return picture;
}

void fillRankRow(TableCell& cell, int position, const ArenaPlayer& player) {
  // A cell may be filled more than once, so what it held goes first.
  cell.removeAllChildren();
  auto row = Layouts::Instance().load("ArenaPreviewRankItem.ccbi");
  cell.addChild(row);
  Node& place = row->get("node_place");
  // Places 1 to 3 get a picture, and from 4 on the number is written.
  if (position <= kMedalPlaces)
    place.add<Sprite>(fmt::format("#contest_list_{}.png", position));
  else
    row->get<TextNode>("label_place").setText(std::to_string(position));
  if (player.getHeadId() > 0) {
    // Head 12 means unit 1201. The product is taken in 64 bits, so a large id can't overflow.
    // Without such a unit the row keeps its layout's head node as it is.
    const auto* unit = AllConfig::unit().find(static_cast<int64_t>(player.getHeadId()) * kUnitsPerHead + 1);
    if (unit && unit->has_unit_head_pic()) {
      if (Node* head = _res(unit->unit_head_pic()).showIn(row->get("node_head"))) head->setScale(kHeadScale);
    }
  }
  row->get<TextNode>("label_name").setText(player.getName());
  row->get<TextNode>("label_score").setText(std::to_string(player.getScore()));
}

// A tab is made unlit, whichever tier is chosen.
void fillTab(TableCell& cell, Size cellSize, int tab, const std::string& text) {
  cell.removeAllChildren();
  auto* item = cell.add<TabControlItem>();
  item->setName(fmt::format("arenaTab{}", tab));
  item->setHighlightedTexture(cornerPicture("#arena_rank_list_btn1.png"));
  item->setNormalTexture(cornerPicture("#arena_rank_list_btn.png"));
  item->setIgnoreAnchor(true);
  // The normal picture gives the tab its size, so it has to be set before this.
  const Size size = item->getNormalTexture()->size();
  item->setSize(size);
  // Centres the tab in its cell: a picture 130 wide in a cell of 150 starts at 10.
  item->setPosition((cellSize.width - size.width) / 2, (cellSize.height - size.height) / 2);
  auto* label = item->addChild(make<Label>(text), kTabTextZ);
  label->setPosition(size.center());
  label->setMaxWidth(size.width * kTabTextShare);
  item->setSelected(false);
}

void lightTab(TableCell& cell, bool lit) {
  // A cell that holds no tab is passed over.
  if (auto* item = cell.content<TabControlItem>()) item->setSelected(lit);
}

}  // namespace

ArenaPreview::ArenaPreview() : BaseView("ArenaPreview") {
  setSize(runningScene().size());
  LayoutBinding binding(*this);
  binding.outlet("node_enter", _enterGroup)
      .outlet("node_next", _nextGroup)
      .outlet("label_timer", _timer)
      .outlet("btn_enter", _enter)
      .outlet("rankListContainer", _rankListContainer)
      .outlet("nodeTabContainer", _tabContainer);
  binding.on("event_enter", this, &ArenaPreview::onClickEnterHandler)
      .on("helpHandler", this, &ArenaPreview::helpHandler);
  // The outlets are filled during this load, so the members bound above can be used without null
  // checks from here on.
  addChild(Layouts::Instance().load("ArenaPreview.ccbi", binding.requireEveryOutlet()));
}

void ArenaPreview::onEnter() {
  BaseView::onEnter();
  // Paired with `unobserveAll` in `onExit`, so that a view entered twice does not answer each
  // update twice.
  notifications().observe(ArenaConfig::UPDATE_EVENT, this, [this] { updateView(); });
  _enterGroup->setVisible(false);
  _nextGroup->setVisible(false);
  updateView();
}

void ArenaPreview::onExit() {
  notifications().unobserveAll(this);
  // The table stays, and its count reads 0 from here until the next entry fills the list again.
  _shown.clear();
  BaseView::onExit();
}

void ArenaPreview::showEnter(bool isOpen) {
  // One group is shown and the other hidden, so the button and the countdown never stand together.
  _enterGroup->setVisible(isOpen);
  _nextGroup->setVisible(!isOpen);
}

void ArenaPreview::updateView() {
  // Stops the countdown of the previous update; otherwise two timers would each take a second off
  // `_leftTime`.
  unscheduleAll();
  const Arena& model = Arena::Instance();
  _leftTime = model.getLeftTime().seconds;
  _timer->setText(Clock::format(_leftTime, Clock::Type::NODAY));
  if (model.getSeverState() == ArenaState::ARENA_OPEN) {
    showEnter(true);
  } else {
    showEnter(false);
    schedule(1, [this] {
      --_leftTime;
      // The button appears when the local count runs out, without waiting for another update. From
      // 2 seconds left, the first tick shows 1 and the second shows the button.
      if (_leftTime <= 0) {
        unscheduleAll();
        return showEnter(true);
      }
      _timer->setText(Clock::format(_leftTime, Clock::Type::NODAY));
    });
  }
  buildTapList();
  buildLastRankList(_tab);
}

void ArenaPreview::buildTapList() {
  if (_tabs) _tabs->removeFromParent();
  // A copy, which the callbacks below hold as well, so the tabs keep the tiers they were built
  // with if the model's list changes.
  const auto tiers = Arena::Instance().getLastRankLists();
  const Size cellSize{kTabWidth, _tabContainer->size().height};
  _tabs = _tabContainer->add<TableView>(_tabContainer->size(), Direction::Horizontal);
  _tabs->setSource(this, {.count = [tiers] { return static_cast<int>(tiers.size()); },
                          .cellSize = cellSize,
                          .fill =
                              [tiers, cellSize](TableCell& cell, int index) {
                                // A tier whose row is not in the table still gets a tab, with no
                                // text. Others read like "10-20".
                                const auto* row = AllConfig::arena_rank().find(tiers[index].rankId);
                                fillTab(cell, cellSize, index + 1,
                                        row ? fmt::format("{}-{}", row->rank_min_lv(), row->rank_max_lv())
                                            : std::string());
                              }});
  // The finger lights the tab it rests on, and a tap moves the choice there.
  _tabs->cellHighlighted.connect(this, [](TableCell& cell) { lightTab(cell, true); });
  _tabs->cellUnhighlighted.connect(this, [](TableCell& cell) { lightTab(cell, false); });
  _tabs->cellTouched.connect(this, [this](TableCell& cell) { selectTab(cell.index() + 1); });
  // Cells that come into view are made unlit, so the chosen one is lit again.
  _tabs->scrolled.connect(this, [this] { setTabLit(_tab, true); });
}

void ArenaPreview::setTabLit(int tab, bool lit) {
  // There may be no table yet, or no cell for this tab at the moment. Then nothing is lit here.
  if (TableCell* cell = _tabs ? _tabs->cellAt(tab - 1) : nullptr) lightTab(*cell, lit);
}

void ArenaPreview::selectTab(int tab) {
  buildLastRankList(tab);
  // The old tab goes dark before the new one is lit, so a tap on the tab already chosen leaves it
  // lit.
  setTabLit(_tab, false);
  setTabLit(tab, true);
  _tab = tab;
}

void ArenaPreview::buildLastRankList(int tab) {
  const auto& tiers = Arena::Instance().getLastRankLists();
  // With no tiers, or a tab past the last one, the list stays as it was. On the first call that
  // means no table is made yet.
  if (tab < 1 || tab > std::ssize(tiers)) return;
  // A tier without players shows an empty list, not the last tier's.
  _shown = tiers[tab - 1].rankList;
  if (!_rankTable) {
    _rankTable = _rankListContainer->add<TableView>(_rankListContainer->size());
    // The callbacks read `_shown` when they are called, so the one table serves every tab and
    // needs only a reload after `_shown` changes.
    _rankTable->setSource(
        this, {.count = [this] { return static_cast<int>(_shown.size()); },
               .cellSize = {_rankListContainer->size().width, kRowHeight},
               .fill = [this](TableCell& cell, int index) { fillRankRow(cell, index + 1, _shown[index]); }});
    return;
  }
  _rankTable->reloadData();
}

void ArenaPreview::onClickEnterHandler() {
  // A delegate decides how the arena is opened. Without one, the preview goes to the arena's route
  // itself.
  if (ArenaPreviewDelegate* delegate = getDelegate()) return delegate->enterArenaView();
  navigator().go(route::Arena{});
}

void ArenaPreview::helpHandler() {
  // Hung on the scene, not on this view, so its high z places it among the scene's own children.
  auto* help = runningScene().addChild(make<HelpView>(), kHelpZ);
  help->addHelpBox(kHelpRow);
}

}  // namespace client
