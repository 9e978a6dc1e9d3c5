#include "client/view/arena/ArenaPreview.h"

#include <fmt/format.h>

#include "client/common/Clock.h"
#include "client/config/AllConfig.h"
#include "client/manager/ResManager.h"
#include "client/model/Navigator.h"
#include "client/model/Routes.h"
#include "client/view/component/frames/HelpView.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "config/arena.pb.h"
#include "config/card.pb.h"
#include "engine/core/NotificationCenter.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/Layout.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/layout/Layouts.h"
#include "engine/scene/Director.h"
#include "engine/text/TextNode.h"
#include "engine/widget/Button.h"
#include "engine/widget/TableView.h"

namespace client {
using namespace engine;
namespace {

constexpr int kHelpRow = 1048;
constexpr int kHelpZ = 1000;
constexpr float kTabWidth = 150;
constexpr float kRowHeight = 80;
constexpr float kHeadScale = 0.575f;
constexpr int kMedalPlaces = 3;
constexpr int kUnitsPerHead = 100;

void fillRankRow(TableCell& cell, int position, const ArenaPlayer& player) {
  cell.removeAllChildren();
  auto row = Layouts::Instance().load("ArenaPreviewRankItem.ccbi");
  cell.addChild(row);
  Node& place = row->get("node_place");
  if (position <= kMedalPlaces)
    place.add<Sprite>(fmt::format("#contest_list_{}.png", position));
  else
    row->get<TextNode>("label_place").setText(std::to_string(position));
  if (player.getHeadId() > 0) {
    const auto* unit = AllConfig::unit().find(static_cast<int64_t>(player.getHeadId()) * kUnitsPerHead + 1);
    if (unit && unit->has_unit_head_pic()) {
      if (Node* head = _res(unit->unit_head_pic()).showIn(row->get("node_head"))) head->setScale(kHeadScale);
    }
  }
  row->get<TextNode>("label_name").setText(player.getName());
  row->get<TextNode>("label_score").setText(std::to_string(player.getScore()));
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
  addChild(Layouts::Instance().load("ArenaPreview.ccbi", binding.requireEveryOutlet()));
}

void ArenaPreview::onEnter() {
  BaseView::onEnter();
  notifications().observe(ArenaConfig::UPDATE_EVENT, this, [this] { updateView(); });
  _enterGroup->setVisible(false);
  _nextGroup->setVisible(false);
  updateView();
}

void ArenaPreview::onExit() {
  notifications().unobserveAll(this);
  _shown.clear();
  BaseView::onExit();
}

void ArenaPreview::showEnter(bool isOpen) {
  _enterGroup->setVisible(isOpen);
  _nextGroup->setVisible(!isOpen);
}

void ArenaPreview::updateView() {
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
  const auto tiers = Arena::Instance().getLastRankLists();
  _tabs = _tabContainer->add<TableView>(_tabContainer->size(), Direction::Horizontal);
  _tabs->setSource(
      this, {.count = [tiers] { return static_cast<int>(tiers.size()); },
             .cellSize = {kTabWidth, _tabContainer->size().height},
             .fill =
                 [this, tiers](TableCell& cell, int index) {
                   cell.removeAllChildren();
                   const auto* row = AllConfig::arena_rank().find(tiers[index].rankId);
                   auto* tab = cell.add<Button>("#arena_rank_list_btn.png", "#arena_rank_list_btn1.png");
                   tab->setName(fmt::format("arenaTab{}", index + 1));
                   tab->setPosition(Vec2(kTabWidth / 2, cell.size().height / 2));
                   tab->setText(row ? fmt::format("{}-{}", row->rank_min_lv(), row->rank_max_lv()) : "");
                   tab->setSelected(index + 1 == _tab);
                   tab->tapped.connect(this, [this, index](Button&) { selectTab(index + 1); });
                 }});
}

void ArenaPreview::selectTab(int tab) {
  _tab = tab;
  buildLastRankList(tab);
  if (_tabs) _tabs->reloadData();
}

void ArenaPreview::buildLastRankList(int tab) {
  const auto& tiers = Arena::Instance().getLastRankLists();
  if (tab < 1 || tab > std::ssize(tiers)) return;
  // A tier without players shows an empty list, not the last tier's.
  _shown = tiers[tab - 1].rankList;
  if (!_rankTable) {
    _rankTable = _rankListContainer->add<TableView>(_rankListContainer->size());
    _rankTable->setSource(
        this, {.count = [this] { return static_cast<int>(_shown.size()); },
               .cellSize = {_rankListContainer->size().width, kRowHeight},
               .fill = [this](TableCell& cell, int index) { fillRankRow(cell, index + 1, _shown[index]); }});
    return;
  }
  _rankTable->reloadData();
}

void ArenaPreview::onClickEnterHandler() {
  if (ArenaPreviewDelegate* delegate = getDelegate()) return delegate->enterArenaView();
  navigator().go(route::Arena{});
}

void ArenaPreview::helpHandler() {
  auto* help = runningScene().addChild(make<HelpView>(), kHelpZ);
  help->addHelpBox(kHelpRow);
}

}  // namespace client
