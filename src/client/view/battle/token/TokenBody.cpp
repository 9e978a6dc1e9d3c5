/*
 * Builds a token's pictures from a card and its unit's config, then changes them as the fight goes
 * on. The constructor lays out the card group, the rage and the bar, and ends with refresh(),
 * which can be called again whenever hit points, rage or leadership change. The terrain icon
 * shares a row with the enhance view's icons, so it is placed by that view's count and moved
 * whenever the view redraws. The short effects remove themselves when they end.
 */
#include "client/view/battle/token/TokenBody.h"

#include "client/manager/ResManager.h"
#include "client/model/battle/BattleCard.h"
#include "client/model/battle/Troops.h"
#include "client/view/battle/effect/BattleCardEnhanceView.h"
#include "client/view/battle/effect/BattleCardStatusView.h"
#include "client/view/battle/effect/Pictures.h"
#include "client/view/battle/token/HitPointBar.h"
#include "config/card.pb.h"
#include "engine/action/Actions.h"
#include "engine/layout/Layouts.h"

namespace client {
using namespace engine;
namespace {

struct SideLook {
  int outline, leaderMark, bar;
};
constexpr SideLook kBlueLook{3034003, 3025010, 3025001};
constexpr SideLook kRedLook{3034004, 3025009, 3025003};

constexpr int kFirstFrame = 3022072;
constexpr int kFirstBorder = 3022083;
constexpr int kFirstGradeBadge = 3022011;
constexpr int kBarTrack = 3025002;
constexpr int kBarTrail = 3025012;
constexpr int kAdvantageIcon = 3059047;
constexpr int kTerrainIcon = 3031001;

constexpr Size kFrameSize{100, 100};
constexpr Vec2 kFacePoint{0, 20};
constexpr Vec2 kBadgePoint{-39, -36};
constexpr Vec2 kPropertiesPoint{40, 40};

struct RageTier {
  int from, animation;
};
// The highest threshold comes first because showRage() takes the first match: a rage of 80 stops
// at 75. A rage of 0 matches none and shows nothing.
constexpr RageTier kRageTiers[] = {{100, 5020196}, {75, 5020195}, {50, 5020194}, {1, 5020193}};

// From the third grade on, each has a frame for every step within it.
int frameNumber(const cfg::UnitConfig& unit) {
  // Ranks 0 and 1 have one number each. Rank 2 with steps 0 to 3 gives 2 to 5, and rank 3 goes on
  // at 6, which is (3 - 2) * 3 + 3.
  return std::max(0, (unit.card_rank() - 2) * 3) + unit.card_rank() + unit.card_improve();
}

Sprite* addFitted(Node& parent, int picture, Size box, Vec2 at = {}) {
  Sprite* sprite = addPicture(parent, picture, at);
  const Size size = sprite->size();
  // The smaller ratio keeps the proportions and the whole picture inside the box: 200 by 100 in a
  // box of 100 by 100 is scaled by 0.5. A picture without a width keeps its scale.
  if (size.width > 0) sprite->setScale(std::min(box.width / size.width, box.height / size.height));
  return sprite;
}

}  // namespace

TokenBody::TokenBody(const BattleCard& card, const cfg::UnitConfig& unit)
    : _isOpsite(card.getGroup() != BattleSide::Blue), _isBoss(card.getIsBoss()) {
  buildCardGroup(card, unit);
  _largeCardContainer->setPosition(kFacePoint);
  // The container is mirrored, not the figure in it, so the figure's own scale actions leave the
  // mirroring alone.
  _largeCardContainer->setScaleX(_isOpsite ? -1 : 1);
  _angryViewNode->setPosition(kBadgePoint);
  _angryViewNode->setName("rage");
  _nodeHp = add<HitPointBar>(kBarTrack, kBarTrail, (_isOpsite ? kRedLook : kBlueLook).bar, -43.f);
  _nodeHp->setPosition(0, -52);
  _nodeHp->setVisible(!_isBoss);
  refresh(card);
}

void TokenBody::buildCardGroup(const BattleCard& card, const cfg::UnitConfig& unit) {
  const SideLook& look = _isOpsite ? kRedLook : kBlueLook;
  _nodeCard->setName("card");
  _outline = addPicture(*_nodeCard, look.outline);
  _outline->setVisible(false);
  // The face is added between the frame and the border. Its box is larger than theirs, so this
  // order matters.
  addFitted(*_nodeCard, kFirstFrame + frameNumber(unit), kFrameSize);
  _headCard = addFitted(*_nodeCard, unit.battle_head(), {150, 150}, kFacePoint);
  _headCard->setFlipX(_isOpsite);
  addFitted(*_nodeCard, kFirstBorder + frameNumber(unit), kFrameSize);
  _statusView = _nodeCard->add<BattleCardStatusView>();
  addFitted(*_nodeCard, kFirstGradeBadge + unit.card_rank(), {30, 30}, kBadgePoint);

  _nodePrimary = _nodeCard->add();
  _nodePrimary->setPosition(-38, -38);
  _sptPrimary = addPicture(*_nodePrimary, look.leaderMark, {3, 70});
  _enhanceView = _nodePrimary->add<BattleCardEnhanceView>();
  _enhanceView->setPosition(kPropertiesPoint);
  _enhanceView->redrawn.connect(this, [this] { updateFieldEffectPosition(); });
  addFitted(*_nodePrimary, PbTroopSpt(card.getType()), {18, 20});
  _fieldEffectNode = _nodePrimary->add();
  _fieldEffectNode->setPosition(kPropertiesPoint);
  _fieldEffectNode->setName("terrain");

  _unitEffectIcon = addPicture(*_nodeCard, kAdvantageIcon, {-45, 45});
  _unitEffectIcon->setVisible(false);
}

void TokenBody::refresh(const BattleCard& card) {
  _nodeHp->show(card.getHp(), card.getMaxHp());
  showRage(card.getAngry());
  _sptPrimary->setVisible(card.getIsPrimary());
}

// A tier that stays is left running, so that its loop does not jump at every hit.
void TokenBody::showRage(int rage) {
  const auto tier = std::ranges::find_if(kRageTiers, [rage](const RageTier& t) { return rage >= t.from; });
  const int animation = tier == std::end(kRageTiers) ? 0 : tier->animation;
  // Rage going from 60 to 70 stays in the tier of 50 and returns here. The stored number starts at
  // 0, so a card without rage also has nothing to clear.
  if (std::exchange(_rageAnimation, animation) == animation) return;
  _angryViewNode->removeAllChildren();
  if (animation != 0) _res(animation).showIn(*_angryViewNode)->setTag(animation);
}

void TokenBody::showTerrainBonus(bool show) {
  _fieldEffectNode->removeAllChildren();
  // Counting slots from 0, the enhance view's count is the first free one, so the terrain icon
  // follows the icons already there.
  if (show)
    addPicture(*_fieldEffectNode, kTerrainIcon, BattleCardEnhanceView::slotPoint(_enhanceView->getCount()));
}

void TokenBody::updateFieldEffectPosition() {
  for (const NodePtr& icon : _fieldEffectNode->children())
    icon->setPosition(_enhanceView->getPropertyAtkIconPosition());
}

void TokenBody::hideBar() { _nodeHp->setVisible(false); }

void TokenBody::showVitals(bool show) {
  // A boss never gets its bar back here. For other cards, showing the vitals also undoes
  // hideBar().
  _nodeHp->setVisible(show && !_isBoss);
  _angryViewNode->setVisible(show);
  _statusView->setVisible(show);
  _fieldEffectNode->setVisible(show);
}

double TokenBody::showLargeFigure(int picture) {
  constexpr double kSwell = 0.3, kShrink = 0.25;
  // The figure is drawn for a whole card, which would hide half the field.
  constexpr Size kFigureSize{220, 275};
  // A figure still swelling from an earlier call is dropped, so two never overlap.
  _largeCardContainer->removeAllChildren();
  Node* figure = _largeCardContainer->add();
  addFitted(*figure, picture, kFigureSize, {0, 40});
  figure->run(sequence(scaleTo(kSwell, 1.15f), scaleTo(kShrink, 1), removeSelf()));
  // The caller gets 0.3 seconds, the moment of the peak; the figure itself lives 0.55 seconds.
  return kSwell;
}

void TokenBody::flashFace() {
  std::array<Sprite*, 2> echoes{};
  LayoutBinding binding(*this);
  binding.outlets("spritePr{i}", echoes);
  Layout* flash = addChild(Layouts::Instance().load("anim_CardAppear.ccbi", binding));
  for (Sprite* echo : echoes) {
    // Loading the layout has filled the two outlets, so the echoes can now take the face that the
    // token shows.
    echo->setFrame(_headCard->frame());
    echo->setFlipX(_isOpsite);
  }
  flash->run(sequence(delay(flash->timelines().runningDuration()), removeSelf()));
}

}  // namespace client
