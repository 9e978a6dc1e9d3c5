/*
 * Shows one of three rank lists at a time and lets the player challenge someone from it. Choosing
 * a list goes through show, which copies the entries from the model, builds a new table for them
 * and fills its rows by index. A tap on a row's button goes to the expedition controller, which is
 * reached through a weak reference to the screen, so popup and rows check that it is still there.
 * Entering hides the scene's bars and leaving restores them.
 */
#include "client/view/expedition/ExpeditionRankListPopView.h"

#include <fmt/format.h>

#include <cmath>

#include "client/common/Clock.h"
#include "client/config/AllConfig.h"
#include "client/controller/expedition/ExpeditionController.h"
#include "client/framework/Localization.h"
#include "client/helper/UIHelper.h"
#include "client/manager/ResManager.h"
#include "client/model/Prompts.h"
#include "client/model/player/Player.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/expedition/ExpeditionView.h"
#include "config/expedition.pb.h"
#include "engine/action/Actions.h"
#include "engine/layout/Layout.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/layout/Layouts.h"
#include "engine/text/TextNode.h"
#include "engine/widget/Button.h"
#include "engine/widget/TableView.h"

namespace client {
using namespace engine;
namespace {

constexpr int kPriority = -128;
constexpr int kChallengePriority = -200;
constexpr float kHeadScale = 0.575f;
constexpr float kBadgeScale = 0.5f;
constexpr int kPlainHead = 3012502;
constexpr int kTopPlaces = 3;
constexpr int kLongStreak = 10;
constexpr float kRowWidth = 570;
constexpr float kArrowBounce = 12;
constexpr double kArrowSeconds = 0.5;

int64_t serverNow() { return Clock::Instance().getCurServerUtcTime(); }

}  // namespace

// The player's own row and a protected one are refused first, whatever their place. Otherwise
// either condition is enough: place 3 with a streak of 0 is offered, while place 4 is offered with
// a streak of 10 but not with 9.
bool ExpeditionRankRow::offersChallenge(bool isOwn, bool isProtected, int position, int streak) {
  if (isOwn || isProtected) return false;
  return position <= kTopPlaces || streak >= kLongStreak;
}

ExpeditionRankRow::ExpeditionRankRow(base::Weak<ExpeditionView> screen, Kind kind)
    : BaseView("ExpeditionRankRow"), _screen(std::move(screen)), _kind(kind) {
  LayoutBinding binding(*this);
  binding.on("challengeHandler", this, &ExpeditionRankRow::challengeHandler);
  // The kind picks the layout here, and setEntry chooses the labels it writes by the same kind, so
  // a row can't serve another kind later.
  const char* file =
      kind == Kind::KeepWin ? "ExpeditionKeepWinListItem.ccbi" : "ExpeditionRankingListItem.ccbi";
  _layout = addChild(Layouts::Instance().load(file, binding));
  setSize(_layout->size());
  setTouchPriorityWithin(*this, kPriority);
  // Set after the call for the whole row, which would otherwise give the button the row's own
  // priority again.
  setTouchPriorityWithin(_layout->get("btnChallenge"), kChallengePriority);
}

void ExpeditionRankRow::setEntry(const PVPBaseData& entry, int position) {
  _playerId = entry.getPlayerId();
  const bool isOwn = entry.getPlayerId() == player().getId();
  // An empty name shows as a dash, and a level below 1 as 1.
  const std::string name = entry.getPlayerName().empty() ? "-" : entry.getPlayerName();
  _layout->get<TextNode>("labelName").setText(name);
  _layout->get<TextNode>("labelLevel").setText(std::to_string(entry.getLevel() > 0 ? entry.getLevel() : 1));
  _layout->get<TextNode>("labelStreak").setText("x" + std::to_string(entry.getKeepWin()));
  Node& head = _layout->get("nodeHead");
  head.removeAllChildren();
  const int headId = entry.getHeadId();
  if (Node* picture = _res(headId > 1 ? headId : kPlainHead).showIn(head)) picture->setScale(kHeadScale);

  Node& challenge = _layout->get("nodeChallenge");
  if (_kind == Kind::KeepWin) {
    _layout->get<TextNode>("labelPosition").setText(std::to_string(position));
    _layout->get<TextNode>("labelBonus")
        .setText(std::to_string(ExpeditionView::stopStreakBonus(entry.getKeepWin())));
    _layout->get<TextNode>("labelCost")
        .setText("x" + std::to_string(AllConfig::battleinitdata().at(1).challenge()));
    // Protection ends at the very second of getProtectTime. The player's own row shows no
    // protection sign, even while he is protected.
    const bool isProtected = !isOwn && serverNow() < entry.getProtectTime();
    _layout->get("labelProtecting").setVisible(isProtected);
    challenge.setVisible(offersChallenge(isOwn, isProtected, position, entry.getKeepWin()));
  } else {
    // The hero and popularity lists offer everyone but the player himself, with no look at place,
    // streak or protection.
    _layout->get<TextNode>("labelScore").setText(std::to_string(entry.getScore()));
    challenge.setVisible(!isOwn);
  }
}

void ExpeditionRankRow::challengeHandler() {
  ExpeditionView* screen = _screen.get();
  if (!screen) return;
  // The question may be answered long after the tap, so the callback holds the controller weakly
  // and the id by value; if the controller is gone by then, a yes does nothing.
  const base::Weak<ExpeditionController> controller = &screen->getDelegate();
  const int64_t target = _playerId;
  const auto challenge = [controller, target] {
    if (controller) controller->checkPvpFight(target, ExpeditionConfig::challengeTypeRank);
  };
  // A ranking row challenges at once; a streak row asks first while the player is protected.
  const auto& self = controller->model().getSelfPvpBaseData();
  if (_kind == Kind::KeepWin && self && serverNow() < self->getProtectTime()) {
    Prompts::Question question{.text = _tr("challenge_protect_will_invalid")};
    question.onConfirm = {this, challenge};
    return prompts().ask(std::move(question));
  }
  challenge();
}

ExpeditionRankListPopView::ExpeditionRankListPopView(ExpeditionView& screen)
    : ModalPopup("ExpeditionRankListPopView", kPriority), _screen(&screen) {
  LayoutBinding binding(*this);
  binding.outlet("nodeList", _list)
      .outlet("nodeHeader", _header)
      .outlet("nodeRankBadge", _rankBadge)
      .outlet("spriteArrow", _arrow)
      .outlet("spriteEmpty", _emptyNote)
      .outlet("labelPopRankName", _rankName)
      .outlet("labelPopRange", _range)
      .outlet("btnKeepWin", _btnKeepWin)
      .outlet("btnMaxRank", _btnMaxRank)
      .outlet("btnPopRank", _btnPopRank)
      .on("onClickKeepWinHandler", [this] { show(ExpeditionRankRow::Kind::KeepWin); })
      .on("onClickMaxRankHandler", [this] { show(ExpeditionRankRow::Kind::Hero); })
      .on("onClickPopRankHandler", [this] { show(ExpeditionRankRow::Kind::Popularity); })
      .on("closeHandler", this, &ExpeditionRankListPopView::close);
  loadLayout(binding.requireEveryOutlet(), "board");
  // Moves 12 one way and 12 back in half a second each, so every round ends where it began and the
  // arrow doesn't drift.
  _arrow->run(repeatForever(
      sequence(moveBy(kArrowSeconds, {0, -kArrowBounce}), moveBy(kArrowSeconds, {0, kArrowBounce}))));
  // Needs the outlets bound above, for it already sets the buttons, the header and the table.
  show(ExpeditionRankRow::Kind::KeepWin);
}

void ExpeditionRankListPopView::onEnter() {
  ModalPopup::onEnter();
  runningScene().setTopVisible(false);
  runningScene().setBottomVisible(false);
}

// However the lists leave, the bars and the featured card come back.
void ExpeditionRankListPopView::onExit() {
  runningScene().setTopVisible(true);
  runningScene().setBottomVisible(true);
  if (ExpeditionView* screen = _screen.get()) screen->onRankListClosed();
  ModalPopup::onExit();
}

void ExpeditionRankListPopView::show(ExpeditionRankRow::Kind kind) {
  using enum ExpeditionRankRow::Kind;
  _kind = kind;
  // The button of the list on show is disabled, so it marks the choice, and a tap can't build the
  // same list again.
  _btnKeepWin->setEnabled(kind != KeepWin);
  _btnMaxRank->setEnabled(kind != Hero);
  _btnPopRank->setEnabled(kind != Popularity);
  const ExpeditionView* screen = _screen.get();
  if (!screen) return;
  const Expedition& model = screen->getDelegate().model();
  _header->setVisible(kind == Popularity);
  if (kind == Popularity) {
    const auto& self = model.getSelfPvpBaseData();
    // Without an own record the player is shown with rank 1.
    const int rankId = self ? self->getRank() : 1;
    _rankBadge->removeAllChildren();
    if (const auto* rank = AllConfig::rank().find(rankId)) {
      if (Node* badge = rank->rank_pic() > 0 ? _res(rank->rank_pic()).showIn(*_rankBadge) : nullptr)
        badge->setScale(kBadgeScale);
      if (rank->rank_number() > 0) _res(rank->rank_number()).showIn(*_rankBadge);
      _rankName->setText(rank->sub_rank_name());
      _range->setText("(" + rankScoreRange(rank->min_point(), rank->max_point()) + ")");
    }
  }
  const auto& list = kind == KeepWin ? model.getKeepWinRanks()
                     : kind == Hero  ? model.getHeroRanks()
                                     : model.getPopularityRanks();
  // A copy, so the rows and their count stay in step even if the model's list changes while this
  // one is on show.
  _entries = list;
  // A list that nobody is on says so; the arrow shows only while there are rows below the fold.
  _emptyNote->setVisible(_entries.empty());
  // Each kind has rows of its own, so the list is made again.
  if (_table) _table->removeFromParent();
  // The popularity header takes its height from the list. With 600 left, five rows need 550 and
  // the arrow stays hidden; six need 660 and it shows.
  const float height = _list->size().height - (kind == Popularity ? _header->size().height : 0);
  _arrow->setVisible(static_cast<float>(_entries.size()) * kRowHeight > height);
  _table = _list->add<TableView>(Size{_list->size().width, height});
  _table->setName("expeditionRankList");
  _table->setTouchPriority(kPriority);
  // The rows come in only while the screen's last tab has left that armed: this popup never arms it.
  const int rowsPerPage = static_cast<int>(std::ceil(height / kRowHeight));
  _table->setSource(this, {.count = [this] { return static_cast<int>(_entries.size()); },
                           .cellSize = Size{kRowWidth, kRowHeight},
                           .fill =
                               [this, rowsPerPage](TableCell& cell, int index) {
                                 // Built with the kind on show; since the table is new for each
                                 // list, no row of another layout can turn up here.
                                 auto& row = cell.reuse<ExpeditionRankRow>(_screen, _kind);
                                 // Places count from 1, and the model's order is kept as it is.
                                 row.setEntry(_entries[index], index + 1);
                                 UIHelper::showScrollListView(row, index, rowsPerPage,
                                                              static_cast<int>(_entries.size()));
                               }});
  _table->reloadData();
}

}  // namespace client
