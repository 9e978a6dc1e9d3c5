/*
 * Fills one row of a ranking and opens the line-up of its player on request. setData stores the
 * player's id, which hasProfile checks both to show the detail button and to allow the request.
 * The profile comes back asynchronously and goes to showLineUp, which puts a detail view on the
 * running scene.
 */
#include "client/view/home/popup/HomeRankListItem.h"

#include <fmt/format.h>

#include "client/model/player/Player.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/home/popup/RankingHead.h"
#include "client/view/rank_match/PvpRankMatchPlayerDetailView.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/Layouts.h"
#include "engine/scene/Director.h"
#include "engine/text/TextNode.h"
#include "engine/widget/Widget.h"
#include "protocol/home.pb.h"

namespace client {
using namespace engine;
namespace {

constexpr int kMedals = 3;
constexpr float kHeadWidth = 85;
// The server's robots have the ids from here up, and no profile.
constexpr int64_t kFirstRobotId = 2147480647;

void showLineUp(const proto::QueryPlayerShowResultS2C& profile, proto::BattleIndex formation) {
  // A reply without an id carries no player, so nothing opens.
  if (!profile.has_id()) return;
  RankMatchPlayer rival;
  rival.parse(profile, formation);
  runningScene().addChildView(make<PvpRankMatchPlayerDetailView>(rival, true))->setPosition(screenCenter());
}

}  // namespace

HomeRankListItem::HomeRankListItem(RankEnum rankType, int touchPriority)
    : BaseView("HomeRankListItem"), _rankType(rankType) {
  engine::LayoutBinding binding(*this);
  binding.on("onFightDetail", this, &HomeRankListItem::onFightDetail);
  _layout = addChild(engine::Layouts::Instance().load("HomeRankListItem.ccbi", binding));
  setSize(_layout->size());
  setTouchPriorityWithin(*this, touchPriority);
}

void HomeRankListItem::setData(const Rankings::Entry& entry) {
  const proto::PlayerSummary& who = entry.player;
  // An entry without an id clears the stored one, or a reused row would ask for the player it
  // showed before.
  _playerId = who.has_id() ? std::optional(who.id()) : std::nullopt;
  showPlace(entry.rank);
  showRankingHead(_layout->get("node_card"), who.avatar(), kHeadWidth);
  _layout->get("menu_detail").setVisible(hasProfile());
  _layout->get<TextNode>("label_name").setText(who.name());
  _layout->get<TextNode>("label_level").setText(fmt::format("Lv.{}", who.level()));
}

void HomeRankListItem::showPlace(int rank) {
  auto& medal = _layout->get<Sprite>("sprite_rank");
  auto& number = _layout->get<TextNode>("label_rank");
  // Medal and number exclude each other: rank 3 shows #home_rank_3.png, rank 4 the text "4".
  medal.setVisible(rank <= kMedals);
  number.setVisible(rank > kMedals);
  if (rank <= kMedals) medal.setFrame(fmt::format("#home_rank_{}.png", rank));
  number.setText(std::to_string(rank));
}

bool HomeRankListItem::hasProfile() const { return _playerId && *_playerId < kFirstRobotId; }

void HomeRankListItem::onFightDetail() {
  // This also guards the dereference of _playerId below, which may be empty.
  if (!hasProfile()) return;
  const auto formation =
      _rankType == RankEnum::Match ? proto::BATTLE_INDEX_RANK_MATCH : proto::BATTLE_INDEX_NORMAL_1;
  // The scene owns the callback: fresh rankings may replace this row before the profile arrives.
  player().reqQueryPlayerShowC2S(
      *_playerId, {&runningScene(), [formation](const proto::QueryPlayerShowResultS2C& profile) {
                     showLineUp(profile, formation);
                   }});
}

}  // namespace client
