/*
 * Plays the opening of an arena fight in stages on one overlay. The constructor loads the banner
 * hidden, entering the scene starts the opening timeline, and its end shows the banner and brings
 * in the cards. `updateView` fills in both players and stores the cards that the later stages
 * read. `playLeaveHandler` swaps the standing cards for a leaving timeline, at whose end the
 * overlay removes itself.
 */
#include "client/view/arena/ArenaEnterEffectAnimation.h"

#include <fmt/format.h>

#include "client/config/AllConfig.h"
#include "client/manager/ResManager.h"
#include "client/model/arena/Arena.h"
#include "client/view/arena/ArenaPortraitView.h"
#include "client/view/battle/BattleView.h"
#include "config/card.pb.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/Layout.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/layout/Layouts.h"
#include "engine/scene/Director.h"
#include "engine/text/TextNode.h"

namespace client {
using namespace engine;
namespace {

constexpr float kAttackerLift = 50;
// Head 12 is looked up as unit 12 * 100 + 1 = 1201.
constexpr int kUnitsPerHead = 100;
constexpr int kBannerZ = 3;

// These values index `_labels`, whose length must match their number.
enum Label { AttackerName, DefenderName, AttackerUp, DefenderUp, AttackerKeepWin, DefenderKeepWin };

}  // namespace

std::shared_ptr<ArenaOverlay> ArenaOverlays::make(BattleView& screen, bool selfIsAttacker) {
  // Qualified, because inside this class a bare `make` would find the member function itself.
  return engine::make<ArenaEnterEffectAnimation>(screen, selfIsAttacker);
}

std::pair<std::string, std::string> ArenaEnterEffectAnimation::upTexts(int attackerStreak,
                                                                       int defenderStreak) {
  // Streaks of 3 and 5 give a lead of -2, so the attacker's text is "x2" and the defender's "x0".
  // Equal streaks give "x0" twice.
  const int lead = attackerStreak - defenderStreak;
  return {fmt::format("x{}", lead >= 0 ? 0 : -lead), fmt::format("x{}", lead <= 0 ? 0 : lead)};
}

ArenaEnterEffectAnimation::ArenaEnterEffectAnimation(BattleView& screen, bool selfIsAttacker)
    : _screen(&screen) {
  setName("ArenaEnterEffectAnimation");
  setSize(screenSize());
  LayoutBinding binding(*this);
  binding.outlet("label_attacker_name", _labels[AttackerName])
      .outlet("label_defender_name", _labels[DefenderName])
      .outlet("label_attacker_up", _labels[AttackerUp])
      .outlet("label_defender_up", _labels[DefenderUp])
      .outlet("label_attacker_keepwin", _labels[AttackerKeepWin])
      .outlet("label_defender_keepwin", _labels[DefenderKeepWin]);
  _banner = addChild(Layouts::Instance().load("ArenaEnterEffectBanner.ccbi", binding.requireEveryOutlet()),
                     kBannerZ);
  _banner->setVisible(false);
  _cardLayer = add<Node>(screenSize());
  // The layer holds the opponent's cards, so it moves to the upper half when the player attacks:
  // on a screen 960 high it is raised by 430.
  if (selfIsAttacker) _cardLayer->setPosition(0, screenSize().height / 2 - kAttackerLift);
}

void ArenaEnterEffectAnimation::onEnter() {
  ArenaOverlay::onEnter();
  // The opening plays once, even if the overlay enters a scene again.
  if (_hasStarted) return;
  _hasStarted = true;
  LayoutBinding binding(*this);
  binding.outlet("nodeAtk", _nodeAtk).outlet("nodeDef", _nodeDef).on("play_end", [this] {
    // The timeline that calls is the start's own: it goes once the call is over.
    scheduleOnce(0, [this] { playEndHandler(); });
  });
  _start = addChild(Layouts::Instance().load("ArenaEnterEffectStart.ccbi", binding.requireEveryOutlet()));
  // The screen is held weakly and may be gone by now.
  if (BattleView* screen = _screen.get()) screen->removeArenaCloud();
}

void ArenaEnterEffectAnimation::updateView(const ArenaFightInfo& opponent) {
  const ArenaPlayer& target = opponent.getTargetPlayer();
  // Without the player's own record the player's side shows no name, no streak and no head.
  const auto& own = Arena::Instance().getSelfPlayer();
  const ArenaPlayer self = own ? *own : ArenaPlayer(proto::PVPArenaBase{});
  // The sides come from the opponent's record, not from the constructor's flag, which only places
  // the card layer.
  if (target.getIsAttacker())
    setPortraitsAndInfos(target, self);
  else
    setPortraitsAndInfos(self, target);
  // Read when a row of cards is built. A row that already stands does not change.
  _cards = opponent.getTargetCards();
}

void ArenaEnterEffectAnimation::setPortraitsAndInfos(const ArenaPlayer& attacker,
                                                     const ArenaPlayer& defender) {
  _labels[AttackerName]->setText(attacker.getName());
  _labels[DefenderName]->setText(defender.getName());
  const auto [attackerUp, defenderUp] = upTexts(attacker.getKeepWin(), defender.getKeepWin());
  _labels[AttackerUp]->setText(attackerUp);
  _labels[DefenderUp]->setText(defenderUp);
  _labels[AttackerKeepWin]->setText(fmt::format("x{}", attacker.getKeepWin()));
  _labels[DefenderKeepWin]->setText(fmt::format("x{}", defender.getKeepWin()));
  // The heads belong to the start layout, so they are set only while it exists: an update before
  // the overlay enters the scene, or after the opening ends, changes the texts alone.
  if (_start) {
    showHead(_nodeAtk, attacker.getHeadId());
    showHead(_nodeDef, defender.getHeadId());
  }
}

void ArenaEnterEffectAnimation::showHead(Node* holder, int headId) {
  if (!holder || headId <= 0) return;
  // Widened before the multiplication, so that a large head id can't overflow an int.
  const auto* unit = AllConfig::unit().find(static_cast<int64_t>(headId) * kUnitsPerHead + 1);
  if (!unit || !unit->has_unit_pic()) return;
  holder->removeAllChildren();
  // Removing the children leaves a sprite's own frame in place, so that is replaced too.
  if (auto* frame = dynamic_cast<Sprite*>(holder)) frame->setFrame(SpriteFrame("#arena_empty.png"));
  _res(unit->unit_pic()).showIn(*holder);
}

void ArenaEnterEffectAnimation::fillSlots(Layout& cards) {
  for (int slot = 1; slot <= kSlots; ++slot) {
    Node& place = cards.get(fmt::format("card_front_{}", slot));
    auto* portrait = place.add<ArenaPortraitView>();
    // With five cards, slots 6 to 8 get null and show the plain border. Cards past the eighth are
    // not shown.
    portrait->setCard(slot <= std::ssize(_cards) ? _cards[slot - 1] : nullptr);
    portrait->setPosition(Vec2(place.size().width / 2, place.size().height / 2));
  }
}

void ArenaEnterEffectAnimation::playEndHandler() {
  if (_start) _start->removeFromParent();
  _start = nullptr;
  // Both nodes went with the start layout; the null check in `showHead` relies on their being
  // cleared.
  _nodeAtk = _nodeDef = nullptr;
  _banner->setVisible(true);
  // If the result came during the opening, the leaving cards are already in the layer, and an
  // entering row must not join them.
  if (_isLeaving) return;
  LayoutBinding binding(*this);
  binding.on("cards_enter_end", [] {});
  auto cards = Layouts::Instance().load("ArenaEnterEffectCardsEnter.ccbi", binding);
  fillSlots(*cards);
  _cardLayer->addChild(cards);
}

void ArenaEnterEffectAnimation::playLeaveHandler() {
  // A second call would clear the row that is leaving and start it over.
  if (std::exchange(_isLeaving, true)) return;
  _cardLayer->removeAllChildren();
  LayoutBinding binding(*this);
  binding.on("cards_leave_end", [this] {
    // Not from inside the timeline that is calling.
    // Off the scene, the battle screen holds it no longer.
    scheduleOnce(0, [this] { removeFromParent(); });
  });
  auto cards = Layouts::Instance().load("ArenaEnterEffectCardsLeave.ccbi", binding);
  // The leaving layout has places of its own, so it gets new portraits of the same cards.
  fillSlots(*cards);
  _cardLayer->addChild(cards);
}

}  // namespace client
