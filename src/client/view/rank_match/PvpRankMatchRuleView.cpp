/*
 * Fills the ladder's rules popup once, while it is being built. Headings and a default for the
 * gold come first, then the player's places from PvpRankMatch, then the award found in the config
 * for the current place, and last the rules text. showRanks leads on to showAward, and each
 * returns early when its data is missing, leaving the labels as they were.
 */
#include "client/view/rank_match/PvpRankMatchRuleView.h"

#include "client/config/AllConfig.h"
#include "client/framework/Localization.h"
#include "client/model/hub/Drops.h"
#include "client/model/rank_match/PvpRankMatch.h"
#include "client/view/component/card/DropItemView.h"
#include "client/view/component/controls/RichText.h"
#include "config/rank_match.pb.h"
#include "engine/layout/Layout.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/text/TextNode.h"

namespace client {
using namespace engine;
namespace {

constexpr int kPriority = -128;
constexpr int kDailyAward = 1;
constexpr int kCoins = 4;
constexpr int kGold = 5;
constexpr float kItemScale = 0.4f;
constexpr float kRulesWidth = 475;
constexpr float kRulesFont = 20;
// Brown, as text on parchment is.
constexpr uint32_t kRulesColour = 0x451401;

// Both bounds belong to the range, so a row from 11 to 20 covers ranks 11 and 20. The first
// fitting row wins, rows of another type are passed over, and null means that the rank earns
// nothing. The row belongs to the config table, not to the caller.
const cfg::rank_match_awardConfig* awardOf(int rank) {
  for (const auto& row : AllConfig::rank_match_award()) {
    if (row.type() == kDailyAward && row.min_rank() <= rank && rank <= row.max_rank()) return &row;
  }
  return nullptr;
}

}  // namespace

PvpRankMatchRuleView::PvpRankMatchRuleView() : ModalPopup("PvpRankMatchRuleView", kPriority) {
  LayoutBinding binding(*this);
  binding.on("closeHandler", this, &ModalPopup::close);
  _content = &loadLayout(binding, "board");
  _content->get<TextNode>("labelCurrentTitle").setText(_tr("pvp_rank_match_current_rank"));
  _content->get<TextNode>("labelHistoryTitle").setText(_tr("pvp_rank_match_history_rank") + ":");
  _content->get<TextNode>("labelAwardTitle").setText(_tr("pvp_rank_match_award_tip") + ":");
  // Stays when the award holds no gold, since showAward writes this label only for a gold entry.
  _content->get<TextNode>("labelGold").setText("0");
  showRanks();
  Node& rules = _content->get("nodeRules");
  auto* text =
      rules.add<RichText>(_tr("pvp_rank_match_rule"), Size{kRulesWidth, 0}, kRulesFont, kRulesColour);
  // It grows downwards from under the rules' heading.
  text->setPosition(0, -text->size().height);
}

// Without the own record the places stay empty and no award shows.
void PvpRankMatchRuleView::showRanks() {
  const auto& self = PvpRankMatch::Instance().getSelfPlayer();
  if (!self) return;
  _content->get<TextNode>("labelCurrent").setText(std::to_string(self->getRank()));
  _content->get<TextNode>("labelHistory").setText(std::to_string(self->getMaxRank()));
  // The award follows the current place, not the best one.
  showAward(self->getRank());
}

void PvpRankMatchRuleView::showAward(int rank) {
  const auto* row = awardOf(rank);
  if (!row) return;
  for (const Reward& item : getItemsWithDropsArray(row->award())) {
    const std::string count = "x " + std::to_string(item.count);
    if (item.type == kCoins) {
      _content->get<TextNode>("labelCoin").setText(count);
    } else if (item.type == kGold) {
      _content->get<TextNode>("labelGold").setText(count);
    } else {
      // There is one slot for whatever is neither coins nor gold, so a later item takes the place
      // of an earlier one. The item view is built with a count of 1; the real count stands in the
      // label.
      Node& slot = _content->get("nodeItem");
      slot.removeAllChildren();
      slot.add<DropItemView>(item.configId, 1, item.type)->setScale(kItemScale);
      _content->get<TextNode>("labelItem").setText(count);
    }
  }
}

}  // namespace client
