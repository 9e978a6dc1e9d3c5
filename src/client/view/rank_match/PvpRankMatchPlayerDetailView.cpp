/*
 * Loads one layout and fills it from a RankMatchPlayer: picture, text lines and two rows of cards.
 * The constructor loads the layout before anything else, because all later steps look their nodes
 * up in it. setPlayer stores the player and redraws both parts from that stored copy, emptying the
 * picture holder and the card row first, so it can be called again with another player.
 */
#include "client/view/rank_match/PvpRankMatchPlayerDetailView.h"

#include <fmt/format.h>

#include "client/framework/Localization.h"
#include "client/manager/ResManager.h"
#include "client/view/component/card/CardHeadView.h"
#include "engine/input/Touch.h"
#include "engine/layout/Layouts.h"
#include "engine/text/TextNode.h"

namespace client {
using namespace engine;
namespace {

constexpr int kPriority = -256;
constexpr float kHeadScale = 0.4f;
constexpr float kCardRowScale = 0.6f;
constexpr int kUpperRowCards = 4;
// Within the scaled row.
constexpr float kCardScale = 1.7f;
// In the row's own units: with kCardRowScale 0.6 the cards stand 116.4 apart in the layout, and a
// card's scale comes to 1.7 * 0.6 = 1.02.
constexpr float kCardStep = 194;

}  // namespace

PvpRankMatchPlayerDetailView::PvpRankMatchPlayerDetailView(RankMatchPlayer player, bool closeOnTouch)
    : _layout(loadLayout()) {
  setName("PvpRankMatchPlayerDetailView");
  // Only a card of its own has a way to close; one placed in another screen goes with it.
  _layout->get("bn_close").setVisible(closeOnTouch);
  _layout->get("node_cards").setScale(kCardRowScale);
  _layout->get("layer_dim").setVisible(closeOnTouch);
  setPlayer(std::move(player));
  if (!closeOnTouch) return;
  listenToTouches(*this, {.priority = kPriority, .swallows = true, .ended = [this](const Touch&) {
                            removeFromParent();
                          }});
}

Layout* PvpRankMatchPlayerDetailView::loadLayout() {
  engine::LayoutBinding binding(*this);
  binding.on("closeCallback", [this] { removeFromParent(); });
  return addChild(
      engine::Layouts::Instance().load("PvpRankMatchPlayerDetailView.ccbi", binding.requireEveryOutlet()));
}

void PvpRankMatchPlayerDetailView::setPlayer(RankMatchPlayer player) {
  _player = std::move(player);
  showLord();
  showCards();
}

void PvpRankMatchPlayerDetailView::showLord() {
  Node& holder = _layout->get("node_head");
  holder.removeAllChildren();
  // A head number of 0 or less leaves the holder empty, and a picture that could not be shown is
  // not scaled.
  if (Node* head = _player.getHead() > 0 ? _res(_player.getHead()).showIn(holder) : nullptr)
    head->setScale(kHeadScale);

  const auto write = [this](const char* label, std::string text) {
    _layout->get<TextNode>(label).setText(std::move(text));
  };
  // For a player of the common type the line is written as an empty text, which also wipes what an
  // earlier player left in the label.
  const auto ladderLine = [this](const char* key, int64_t number) {
    return _player.getIsCommontype() ? std::string() : _tr(key, {{"num", number}});
  };
  write("label_name", _player.getName());
  write("label_level", fmt::format("Lv.{}", _player.getLevel()));
  write("label_fight", ladderLine("fight_number_%{num}", _player.getFightNumber()));
  write("label_rank", ladderLine("rank_number%{num}", _player.getRank()));
  write("label_win", ladderLine("win_number%{num}", _player.getTotalWin()));
}

void PvpRankMatchPlayerDetailView::showCards() {
  Node& row = _layout->get("node_cards");
  row.removeAllChildren();
  for (int index = 0; const auto& card : _player.getFightCards()) {
    auto* head = row.add<CardHeadView>();
    head->setLvFadeEnabled(false);
    head->setCardByConfigId(card.config());
    head->setLvStr(std::to_string(card.level()));
    head->setScale(kCardScale);
    const bool isUpper = index < kUpperRowCards;
    // The fifth card starts the lower row: index 3 lands at (582, 0), index 4 at (0, -194) and
    // index 5 at (194, -194).
    head->setPosition(kCardStep * (isUpper ? index : index - kUpperRowCards), isUpper ? 0 : -kCardStep);
    ++index;
  }
}

}  // namespace client
