/*
 * Plays on the battle grid what happens to one card. The card's picture lives in a body child,
 * while numbers, words and skill effects go to an effect layer that is the token's sibling on the
 * screen and follows it only when update is called. Methods that return a double start an
 * animation and report how long to wait, leaving the wait to the caller; those that return a task
 * do their own waiting. Cells are turned into points by the stage, so whatever moves the token
 * needs one. Dodge, shake and shift end with a snap to the card's cell.
 */
#include "client/view/battle/token/BattleCardView.h"

#include "base/Log.h"
#include "base/Random.h"
#include "client/config/AllConfig.h"
#include "client/manager/ResManager.h"
#include "client/manager/SoundManager.h"
#include "client/model/battle/Battle.h"
#include "client/model/battle/BattleDialogues.h"
#include "client/view/battle/effect/BattleCardAttackEffect.h"
#include "client/view/battle/effect/BattleCardEnhanceView.h"
#include "client/view/battle/effect/BattleCardMoveEffect.h"
#include "client/view/battle/effect/BattleCardStatusView.h"
#include "client/view/battle/effect/CutIns.h"
#include "client/view/battle/effect/EffectLayer.h"
#include "client/view/battle/effect/HitTotalView.h"
#include "client/view/battle/effect/Pictures.h"
#include "client/view/battle/playback/BattleDialogueView.h"
#include "client/view/battle/token/TokenBody.h"
#include "config/battle.pb.h"
#include "config/card.pb.h"
#include "config/skill.pb.h"
#include "engine/action/Actions.h"
#include "protocol/battle_event.pb.h"

namespace client {
using namespace engine;
namespace {

constexpr int kTerrainWord = 3025011;
constexpr int kRageUpArrow = 3033011;
constexpr int kRageDownArrow = 3033009;
constexpr int kOutmatched = 5020142;
constexpr int kDeath = 5020015;
constexpr int kRevival = 7010074;

constexpr int kRowsPerTerrain = 1000;
constexpr int kLargeFigureGrade = 4;
constexpr int kGhostOpacity = 125;
constexpr int kShakeAmplitude = 6;
constexpr int kShakeTag = 1;
constexpr double kDodgeTime = 0.35;
// The number of a fatal blow may have appeared in the very frame of the death.
constexpr double kLastNumberTime = 0.4;
constexpr double kHitInterval = 0.08;

// Its picture, or 0 for an effect that is no word.
int wordOf(PbExtraEffectId effect) {
  using enum PbExtraEffectId;
  constexpr std::pair<PbExtraEffectId, int> kWords[] = {{Reduce, 3033005}, {Reflect, 3033006},
                                                        {React, 3033007},  {Resist, 3033003},
                                                        {Shield, 3033008}, {Immune, 3033004}};
  const auto word = std::ranges::find(kWords, effect, &std::pair<PbExtraEffectId, int>::first);
  return word == std::end(kWords) ? 0 : word->second;
}

}  // namespace

std::shared_ptr<BattleCardView> BattleCardView::makeStill(BattleCardPtr card) {
  const cfg::UnitConfig* unit = AllConfig::unit().find(card->getConfigId());
  if (!unit) {
    base::log::error("Can not found unit by id:{}", card->getConfigId());
    return nullptr;
  }
  if (card->getType() < PbTroopType::Infantry || card->getType() > PbTroopType::Catapult) {
    base::log::error("Invalid card:getType() should not be nil");
    return nullptr;
  }
  // The constructor is private and so out of reach of std::make_shared, hence the plain new.
  return std::shared_ptr<BattleCardView>(new BattleCardView(std::move(card), *unit));
}

BattleCardView* BattleCardView::addTo(Node& screen, base::Weak<TokenStage> stage, BattleCardPtr card) {
  const auto token = makeStill(std::move(card));
  if (!token) return nullptr;
  // The stage has to be set before the position, because getCellPoint asks it for the point.
  token->_stage = stage;
  token->setPosition(token->getCellPoint());
  token->update();
  // The layer hangs on the screen at a depth of its own, so a token that turns, fades or changes
  // depth does not take its numbers along.
  screen.addChild(token->_effects, battle_z::kEffects);
  return screen.addChild(token, battle_z::kPieces);
}

BattleCardView::BattleCardView(BattleCardPtr card, const cfg::UnitConfig& unit)
    : Node({kSide, kSide}),
      _card(std::move(card)),
      _body(add<TokenBody>(*_card, unit)),
      _effects(make<EffectLayer>()) {
  setAnchor({0.5, 0.5});
  _body->setPosition(kSide / 2, kSide / 2);
  // Called by its qualified name because virtual dispatch does not reach a derived class during
  // construction.
  BattleCardView::setGroupView(_card->getGroup());
  // Comes last, so that the card is handed a token whose body, effects and side are already set.
  _card->setView(this);
}

// Not at once: the screen may be going through its children.
void BattleCardView::onCleanup() { _effects->run(removeSelf()); }

// Needs a stage, which a token from makeStill does not have.
Vec2 BattleCardView::getCellPoint() const { return _stage->getPosByIndex(_card->getPos()); }

Action BattleCardView::snapToCell() {
  // The cell is read when the action runs, not when it is built. A card that changes cell in the
  // meantime therefore ends on its new one.
  return call([this] { setPosition(getCellPoint()); });
}

bool BattleCardView::setGroupView(BattleSide side) {
  // The sign turns the dodge and the skill animations to the token's side. The result is true for
  // a side other than Blue.
  _actionSign = side == BattleSide::Blue ? 1 : -1;
  return _actionSign < 0;
}

// Has to be called after the token has moved, or later numbers and effects appear at its old
// place.
void BattleCardView::update() { _effects->setPosition(position()); }
void BattleCardView::updateCardView() { _body->refresh(*_card); }
void BattleCardView::hideVitals() { _body->showVitals(false); }
void BattleCardView::showOutFrame() { _body->showOutline(true); }
void BattleCardView::hideOutFrame() { _body->showOutline(false); }
void BattleCardView::showUnitEffect(bool show) { _body->showAdvantage(show); }
void BattleCardView::playShadow() { _body->flashFace(); }

void BattleCardView::onBeginBattle() {
  updateCardView();
  playFieldEffect();
}

void BattleCardView::playFieldEffect() {
  const BattleFieldPtr field = _stage->getBattleData()->getFieldByIndex(_card->getPos());
  // The row id joins terrain and troop: field type 2 with troop type 3 looks up 2 * 1000 + 3 =
  // 2003. A cell without a field has no bonus.
  const auto* bonus =
      field ? AllConfig::territoryeffect().find(static_cast<int>(field->getType()) * kRowsPerTerrain +
                                                static_cast<int>(_card->getType()))
            : nullptr;
  const bool gains = bonus && bonus->prop_size() > 0;
  // Also called with false, so that the mark of an earlier cell does not stay.
  _body->showTerrainBonus(gains);
  if (!gains) return;
  constexpr double kStep = 0.4;
  Node* word = addPicture(_effects->damage(), kTerrainWord, {-25, 20});
  word->setScale(0.1f);
  // The word grows from 0.1 to 1.2 in 0.4 seconds, then fades while rising 50 points in another
  // 0.4, and removes itself.
  word->run(sequence(easeBounceOut(scaleTo(kStep, 1.2f)),
                     spawn(easeOut(fadeOut(kStep), 0.1), moveBy(kStep, {0, 50})), removeSelf()));
}

Task<> BattleCardView::execEnterTurnEvent() {
  update();
  co_await wait(paced(0.06));
}

// --- Moving.

// A lunge or a dodge that is cut short must not leave its pose behind.
void BattleCardView::standOn(int cell) {
  // Stopping comes first, since an action still running would go on changing the values set below.
  // It also cancels a pending snap, so the cell given here holds even if the card's own cell
  // differs.
  stopAllActions();
  setPosition(_stage->getPosByIndex(cell));
  setRotation(0);
  setOpacity(255);
}

Task<> BattleCardView::playMove(int from, int to) {
  // Horses leap over whoever stands in their way.
  setZOrder(battle_z::kPieces);
  co_await BattleCardMoveEffect::play(*this, _stage->getPosByIndex(from), _stage->getPosByIndex(to));
}

Task<> BattleCardView::playClash(int /*from*/, int to) {
  const double seconds = paced(0.1);
  // Unlike playShift this has no snap at the end, so the token stays on `to` whichever cell its
  // card holds.
  run(moveTo(seconds, _stage->getPosByIndex(to)));
  co_await wait(seconds);
}

Task<> BattleCardView::playShift(int /*from*/, int to) {
  const double seconds = paced(0.2);
  // The snap goes by the card, not by `to`, so the card has to hold its new cell by the time the
  // move ends, or the token jumps back.
  run(sequence(easeOut(moveTo(seconds, _stage->getPosByIndex(to)), 0.1), snapToCell()));
  co_await wait(seconds);
}

// --- Blows.

// A shake that ended with its snap in the middle of a recoil would leave the token off its cell.
double BattleCardView::playAttackSrc(bool isForceMelee) {
  if (hasAction(kShakeTag)) standOn(_card->getPos());
  return BattleCardAttackEffect::execSrcAnim(*this, isForceMelee);
}

double BattleCardView::playAttackDst(const BattleCard& attacker, bool isForceMelee) {
  return BattleCardAttackEffect::execDstAnim(attacker, _effects->skills(), _actionSign, isForceMelee);
}

double BattleCardView::playAttackAnim(int resourceId, bool flip) {
  return _effects->skills().playAttackAnim(resourceId, _actionSign, flip);
}

double BattleCardView::playMiss() {
  const auto step = [](float x, int opacity) {
    return easeOut(spawn(moveBy(kDodgeTime / 2, {x, 0}), fadeTo(kDodgeTime / 2, opacity)), 0.2);
  };
  // Blue steps 25 points to the right and red 25 to the left, fading to 100. Each half takes 0.175
  // seconds, and the snap clears what the two opposite moves leave over.
  const float aside = 25.f * _actionSign;
  run(sequence(step(aside, 100), step(-aside, 255), snapToCell()));
  return kDodgeTime;
}

double BattleCardView::shake() { return shake(kShakeAmplitude); }

double BattleCardView::shake(int amplitude) {
  constexpr double kStep = 0.1;
  const auto reach = [amplitude] {
    // With an amplitude of 6 the random part runs from 0.01 to about 6, so each axis moves between
    // 6 and 12 points.
    return amplitude + base::Random::Instance().between(1, amplitude * 100) / 100.f;
  };
  const auto thereAndBack = [&] {
    // The offset is drawn once per swing and used for both halves, so that the way back cancels
    // the way out.
    const Vec2 away{reach(), reach()};
    return sequence(moveBy(kStep, away), moveBy(kStep, away * -1));
  };
  // Two swings of 0.2 seconds each. The tag lets playAttackSrc find a shake that is still running
  // and end it before a lunge.
  run(sequence(thereAndBack(), thereAndBack(), snapToCell()), kShakeTag);
  // Zero asks for no wait: the caller goes on while the shake plays for 0.4 seconds.
  return 0;
}

void BattleCardView::playOnDamage(int64_t damage, PbDamageType type, int hits) {
  if (type == PbDamageType::DamageBlock) _playSnd(SFX_BLOCK);
  if (hits <= 1) return _effects->damage().onDamage(damage, type);

  // The factor 1.0 keeps the division from being an integer one: 100 over 3 hits is split into
  // 33.33 each, with delays of 0, 0.08 and 0.16 seconds.
  for (int hit = 0; hit < hits; ++hit)
    _effects->damage().onDamage(1.0 * damage / hits, type, hit * kHitInterval, true);
  _stage->shake(1, hits);
  const bool isAtRightEdge =
      _card->getPos() % BattleConfig::BattleFieldCol == BattleConfig::BattleFieldCol - 1;
  // In the last column the total starts 70 points further left. With 5 columns, for instance, that
  // would be cells 4, 9 and 14.
  const Vec2 start = position() + Vec2{isAtRightEdge ? -70.f : 0.f, 0};
  HitTotalView::show(_totalDamage, *parent(), start, start + Vec2{0, -15}, damage, hits);
}

Task<> BattleCardView::execSkillDamageEvent(const proto::CardSkillDamageEvent& event) {
  const auto type = static_cast<PbDamageType>(event.damage_type());
  if (type == PbDamageType::DamageMiss) {
    co_await wait(playMiss());
  } else {
    playOnDamage(event.damage(), type, 1);
    // A cure shows its number but does not shake the token.
    if (type != PbDamageType::DamageCure) co_await wait(shake());
  }
  // Comes after the dodge has been waited for, and is done for a miss as well.
  updateCardView();
}

// --- Skills and their traces.

double BattleCardView::playPreUseSkill(const cfg::CardSkillConfig& skill) {
  return showCommanderCutIn(*parent(), *_card, skill.skill_name());
}

Task<double> BattleCardView::playUseSkill(const cfg::CardSkillConfig& skill) {
  _playSnd(SFX_SKILL_CAST);
  if (!_card->getIsPrimary())
    co_await wait(showSkillName(*parent(), position(), _card->getGroup(), skill.skill_name()));
  // Both are needed: a card of grade 4 whose battle picture is 0 goes straight on to the skill
  // animation.
  if (_card->getMaxGrade() >= kLargeFigureGrade && _card->getBattlePic() > 0) {
    setZOrder(battle_z::kPieces);
    co_await wait(_body->showLargeFigure(_card->getBattlePic()));
  }
  // The name and the figure have been waited for by now, but this animation has only started; its
  // length goes back to the caller.
  co_return _effects->skills().playSrcSkillAnim(skill, _actionSign);
}

double BattleCardView::playSufferSkill(const cfg::CardSkillConfig& skill) {
  return _effects->skills().playDstSkillAnim(skill, _actionSign);
}

Task<> BattleCardView::playExtraEffect(PbExtraEffectId effect) {
  // Only the loss of rage is waited for; the other effects start and let the replay go on. An
  // effect without a case of its own goes through wordOf.
  switch (effect) {
    case PbExtraEffectId::Shake: _stage->shake(1, 2); break;
    case PbExtraEffectId::BeRestriction: playOnce(kOutmatched, *_effects, {}, battle_z::kEffects); break;
    case PbExtraEffectId::DoubleAngry: showAngryUp(); break;
    case PbExtraEffectId::ReduceAngry: co_await showAngryLow(); break;
    default: _effects->damage().showWords(wordOf(effect));
  }
}

void BattleCardView::showAngryUp() { showAngryArrow(kRageUpArrow, 20); }

Task<> BattleCardView::showAngryLow() {
  showAngryArrow(kRageDownArrow, -20);
  // Half of the arrow's 0.6 seconds; the rest plays on while the replay continues.
  co_await wait(0.3);
}

void BattleCardView::showAngryArrow(int picture, float rise) {
  // The sign of `rise` gives the direction: 20 lifts the arrow, -20 lowers it.
  addPicture(*_effects, picture, {0, 20}, battle_z::kPieces)
      ->run(sequence(moveBy(0.6, {0, rise}), removeSelf()));
}

void BattleCardView::execChangeStatusEvent(const proto::CardSkillStatusEvent& event) {
  const bool adds = event.action() == proto::CardSkillStatusEvent::Add;
  if (!adds && event.action() != proto::CardSkillStatusEvent::Remove) return;
  // A status id other than 0 decides alone, and the property fields are then not read. With 0 the
  // event is about a property.
  if (const int status = event.status_id()) {
    BattleCardStatusView& statuses = _body->getStatusView();
    return adds ? statuses.addStatus(status) : statuses.removeStatus(status);
  }
  const BattleCardEnhanceView::Change change{event.property_id(), event.property_type()};
  BattleCardEnhanceView& properties = _body->getEnhanceView();
  adds ? properties.addChange(change) : properties.removeChange(change);
}

// --- Life and death.

Task<> BattleCardView::execAlivekEvent(const proto::CardAliveEvent& event) {
  const bool rises = event.state() == proto::CardAliveEvent::CardAliveStateAlive;
  if (!rises && event.state() != proto::CardAliveEvent::CardAliveStateDead) {
    base::log::warning("Card {} neither falls nor rises", _card->getIndex());
    co_return;
  }
  // A card that rises on the other side falls first, so it plays both parts; a plain rise skips
  // the fall, and a plain death ends after it.
  if (!rises || event.ischangegroup()) co_await playDead(event.canrevive());
  if (rises) co_await playAlive();
}

Task<> BattleCardView::playAlive() {
  const double seconds = playOnce(kRevival, *_body, {}, battle_z::kPieces);
  Node& card = _body->getCardGroup();
  // The fade of playDead may still be running, and its closing hideSelf would hide the risen card
  // again.
  card.stopAllActions();
  // Fading in changes only the opacity, so the hidden group has to be made visible first.
  card.setVisible(true);
  card.run(fadeIn(seconds));
  setZOrder(battle_z::kPieces);
  co_await wait(seconds);
  _body->showVitals(true);
  _effects->setVisible(true);
}

Task<> BattleCardView::playDead(bool canRevive) {
  _playSnd(SFX_UNIT_DEAD);
  _body->showVitals(false);
  _effects->run(sequence(delay(kLastNumberTime), hideSelf()));
  _body->getCardGroup().run(sequence(fadeTo(paced(0.4 * 0.7), 0), hideSelf()));

  // The leader's death is for a primary card that falls for good. One that can revive, or is
  // already a ghost, gets the common death.
  if (_card->getIsPrimary() && !canRevive && !_isGhost) {
    const bool isPlayers =
        (_card->getOriginalGroup() == BattleSide::Blue) == _stage->getBattleData()->getSelfIsAttacker();
    co_await wait(showLeaderDeath(*parent(), position(), getCellPoint(), isPlayers));
  } else {
    // Placed on the body, not in the card group, which is fading out and about to be hidden.
    co_await wait(playOnce(kDeath, *_body, {}, battle_z::kPieces));
  }
}

void BattleCardView::showAsGhost() {
  // From now on playDead treats even a primary card as a common one.
  _isGhost = true;
  _body->hideBar();
  Node& card = _body->getCardGroup();
  card.stopAllActions();
  // The group may have been hidden by playDead, so it is shown before it fades to 125 of 255,
  // about half.
  card.run(sequence(showSelf(), fadeTo(0.15, kGhostOpacity)));
}

// --- The story.

bool BattleCardView::getIsPlayedDialogueByActionType(BattleConfig::ActionType action) const {
  // The test relies on the enum order: what lies between the two names counts as spoken by cards.
  // Actions outside it are reported as played, so no dialogue is sought for them.
  const bool isSpokenByCards =
      action >= BattleConfig::ActionTypeNormalAttack && action <= BattleConfig::ActionTypeEnterTurn;
  return !isSpokenByCards || _playedDialogues.contains(action);
}

Task<> BattleCardView::playActionDialogue(BattleConfig::ActionType action) {
  const DialogueLines lines = findActionDialogues(*_stage->getBattleData(), *_card, action);
  // An action without lines is not recorded, so it is looked up again next time.
  if (lines.empty()) co_return;
  _stage->cameraReset();
  for (const cfg::DialogueConfig* line : lines)
    co_await BattleDialogueView::show(*line, *parent(), battle_z::kDialogue);
  // Recorded only once the last line has been shown.
  _playedDialogues.insert(action);
}

}  // namespace client
