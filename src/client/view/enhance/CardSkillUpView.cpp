/*
 * Draws a popup in which books are picked for one card's skill, previews the result and sends the
 * choice to be applied. Entering builds the row of book icons once and hooks up its touches; from
 * then on a pick or a put-back changes _books and leads to refresh, which redraws from the skill
 * and the books together. Sending lays an invisible mask that the reply or a timer lifts. A good
 * reply swaps in the fresh card, runs the bar up, then reloads the books and redraws. Slots are
 * numbered from 1 in the calls and from 0 in the label and button arrays.
 */
#include "client/view/enhance/CardSkillUpView.h"

#include <fmt/format.h>

#include <cmath>

#include "client/config/SoundFiles.h"
#include "client/framework/Localization.h"
#include "client/manager/GuideManager.h"
#include "client/manager/SoundManager.h"
#include "client/model/Prompts.h"
#include "client/model/enhance/Enhance.h"
#include "client/model/hub/GameData.h"
#include "client/model/hub/SkillText.h"
#include "client/model/item/Card.h"
#include "client/model/item/Props.h"
#include "client/model/item/Reward.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "client/view/component/card/ItemSprite.h"
#include "client/view/component/controls/ProgressBarView.h"
#include "client/view/enhance/SkillDescription.h"
#include "engine/action/Actions.h"
#include "engine/input/Touch.h"
#include "engine/render/FrameCache.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"
#include "protocol/enhance.pb.h"

namespace client {
using namespace engine;
namespace {

constexpr double kHoldSeconds = 0.3;
constexpr double kSendMaskSeconds = 6;
constexpr double kRunMaskSeconds = 10;
constexpr double kPulseSeconds = 1;
// Lower numbers get a touch first. At -1001 the close button stands before the mask at -1000, so
// the popup can still be closed while a request or the bar run has everything else blocked.
constexpr int kClosePriority = -1001;
constexpr int kMaskPriority = -1000;
constexpr float kBookWidth = 80;
constexpr char kBarSheet[] = "line_up/line_up.plist";
constexpr char kSheet[] = "enhance/enhance.plist";
constexpr int kGuideSkillUp = 106012, kGuideClose = 106017, kGuideBooks = 106600;

std::string levelText(int level) { return fmt::format("Lv. {}", level); }

}  // namespace

// The sheets are added before the layout is loaded, and the bar later takes its frames by name as
// well. Nothing is drawn from the card here; that waits for onEnter, when the outlets are filled.
CardSkillUpView::CardSkillUpView(CardPtr card, base::Weak<CardDetailListener> delegate, int priority)
    : ModalPopup("CardSkillUpView", priority),
      _card(std::move(card)),
      _delegate(std::move(delegate)),
      _priority(priority) {
  FrameCache::Instance().addSheet(kBarSheet);
  FrameCache::Instance().addSheet(kSheet);
  LayoutBinding binding(*this);
  binding.outlet("sprite9_bg", _frame)
      .outlet("node_bookContainer", _bookContainer)
      .outlet("node_progress", _progress)
      .outlet("node_curDesc", _curDesc)
      .outlet("node_nextDesc", _nextDesc)
      .outlet("bn_close", _close)
      .outlet("bn_skillup", _skillUp)
      .outlets("bn_reduce{i}", _reduce)
      .outlet("label_skillName", _skillName)
      .outlet("label_curLevel", _curLevel)
      .outlet("label_nextLevel", _nextLevel)
      .outlet("label_level", _level)
      .outlet("label_pregGain", _preGain)
      .outlet("label_gain", _gain)
      .outlet("label_preStillNeed", _preStillNeed)
      .outlet("label_stillNeed", _stillNeed)
      .outlet("label_preCost", _preCost)
      .outlet("label_cost", _cost)
      .on("closeCallback", this, &CardSkillUpView::close)
      .on("startSkillUp", this, &CardSkillUpView::startSkillUp);
  // The callbacks must be in the binding before loadLayout uses it. Each lambda copies its slot
  // number, so reduceCallback2 takes back from slot 2 whatever the loop variable does later.
  for (int slot = 1; slot <= SkillBooks::kSlots; ++slot)
    binding.on(fmt::format("reduceCallback{}", slot), [this, slot] { takeBack(slot); });
  loadLayout(binding, "sprite9_bg");
  // It closes on any touch beside its frame, also one that began on it and was dragged off.
  closeOnAnyTouchBeside();
  listen(enhanceSkillUp().skilledUp(), &CardSkillUpView::onSkilledUp);
}

// Null without a card or when the card has no skill, so callers test it. The pointer comes from
// the current _card and has to be asked for again once _card is replaced.
const Skill* CardSkillUpView::skill() const { return _card ? _card->getSkill() : nullptr; }

void CardSkillUpView::onEnter() {
  ModalPopup::onEnter();
  // Entering the scene a second time must not add another row of icons and labels, nor a second
  // touch listener on the container.
  if (!_card || _built) return;
  _built = true;
  _changed = false;
  _registNewBirdComponent(kGuideSkillUp, _skillUp);
  _registNewBirdComponent(kGuideClose, _close);
  _preGain->setText(_tr("gain"));
  _preStillNeed->setText(_tr("still_need_for_skillup"));
  _preCost->setText(_tr("cost"));
  _close->setTouchPriority(kClosePriority);
  _skillUp->setTouchPriority(_priority);
  for (Button* minus : _reduce) minus->setTouchPriority(_priority);
  buildBookSlots();
  resetBooks();
  installBookTouches();
  refresh();
  _executeNewBird();
}

// Both the repeating hold and the mask are ended here, and the latter also stops the wait for a
// reply, so neither carries on after the popup has left.
void CardSkillUpView::onExit() {
  stopHold();
  liftMask();
  ModalPopup::onExit();
}

// Divides the container into equal columns and centres an icon in each. With columns 100 wide,
// slot 2 has its centre at x 150; its held count ends at x 186, 36 below the middle, and its
// chosen count stands 54 above the middle. Book ids follow on from kFirstBookId, one per slot.
void CardSkillUpView::buildBookSlots() {
  const float column = _bookContainer->size().width / SkillBooks::kSlots;
  const float middle = _bookContainer->size().height / 2;
  for (int slot = 1; slot <= SkillBooks::kSlots; ++slot) {
    _reduce[slot - 1]->setVisible(false);
    auto icon = getItemSprite(Reward{kRewardItem, SkillBooks::kFirstBookId + slot - 1, 0});
    icon->setScale(kBookWidth / kItemIconSide);
    icon->setPosition(column * (slot - 0.5f), middle);
    _bookContainer->addChild(icon);
    // The icon's own count is left empty: the held number stands at its lower right corner instead.
    auto* held = _bookContainer->add<BitmapLabel>("", kCountFont);
    held->setAnchor(anchor::kBottomRight);
    held->setPosition(column * (slot - 0.5f) + kBookWidth / 2 - 4, middle - kBookWidth / 2 + 4);
    _heldLabels[slot - 1] = held;
    auto* chosen = _bookContainer->add<BitmapLabel>("", kCountFont);
    chosen->setPosition(column * (slot - 0.5f), middle + kBookWidth / 2 + 14);
    _chosenLabels[slot - 1] = chosen;
    _registNewBirdComponent(kGuideBooks + slot, icon.get());
  }
}

// One listener serves the whole row and works out the book from the x position: with columns 100
// wide, x 250 gives column 2, which is slot 3. A short tap picks on release, a long press picks
// through the timer.
void CardSkillUpView::installBookTouches() {
  listenToTouches(
      *_bookContainer,
      {.priority = _priority,
       .swallows = true,
       .began =
           [this](const Touch& touch) {
             // Tells the release whether the hold has already picked, so that lifting the finger
             // does not add one more book.
             _choseThisTouch = false;
             if (!_bookContainer->containsWorldPoint(touch.location)) return false;
             const float x = _bookContainer->toLocal(touch.location).x;
             _column = static_cast<int>(std::floor(x / (_bookContainer->size().width / SkillBooks::kSlots)));
             // A timer left from an earlier touch is cancelled before the new one starts, or two
             // would pick at once.
             stopHold();
             _hold = schedule(kHoldSeconds, [this] { chooseBook(); });
             return true;
           },
       .moved =
           [this](const Touch& touch) {
             if (_column < 0) return;
             const float width = _bookContainer->size().width / SkillBooks::kSlots;
             const bool inside = _bookContainer->containsWorldPoint(touch.location);
             if (!inside ||
                 static_cast<int>(std::floor(_bookContainer->toLocal(touch.location).x / width)) != _column) {
               // Leaving the column ends the touch's claim on the book for good: with _column at
               // -1, sliding back neither restarts the hold nor picks on release.
               stopHold();
               _column = -1;
             }
           },
       .ended =
           [this](const Touch& touch) {
             stopHold();
             if (!_bookContainer->containsWorldPoint(touch.location) || _column < 0) return;
             const float width = _bookContainer->size().width / SkillBooks::kSlots;
             const int end = static_cast<int>(std::floor(_bookContainer->toLocal(touch.location).x / width));
             if (end == _column && !_choseThisTouch) {
               chooseBook();
               _executeNewBird();
             }
           },
       .cancelled = [this](const Touch&) { stopHold(); }});
}

void CardSkillUpView::stopHold() { _hold.cancel(); }

// Texts are blanked first, then the books are reloaded, and the held counts are written from the
// reloaded stock. A slot without a book keeps an empty count. The minus buttons and the preview
// are left to refresh, which the callers run next.
void CardSkillUpView::resetBooks() {
  for (Label* label : {_gain, _stillNeed, _cost}) label->setText("0");
  for (int slot = 1; slot <= SkillBooks::kSlots; ++slot) {
    _chosenLabels[slot - 1]->setText("");
    if (_heldLabels[slot - 1]) _heldLabels[slot - 1]->setText("");
  }
  _books.reload();
  for (int slot = 1; slot <= SkillBooks::kSlots; ++slot)
    if (_books.book(slot) && _heldLabels[slot - 1])
      _heldLabels[slot - 1]->setText(fmt::format("{}", _books.held(slot)));
}

// The lower number is what remains after the choice: with 12 held and 3 chosen, the icon shows 3
// above and 9 at its corner.
void CardSkillUpView::showSlot(int slot) {
  _chosenLabels[slot - 1]->setText(fmt::format("{}", _books.chosen(slot)));
  if (_heldLabels[slot - 1])
    _heldLabels[slot - 1]->setText(fmt::format("{}", _books.held(slot) - _books.chosen(slot)));
}

// Serves both the tap and the hold timer, for the column where the touch began. A skill at its top
// level gets a toast instead of a book, and a choice that _books refuses leaves the display as it
// is.
void CardSkillUpView::chooseBook() {
  const Skill* raised = skill();
  if (!raised) return;
  if (raised->getLevel() >= raised->getMaxLevel()) return prompts().toast(_tr("is max skill level"));
  // Set before the choice is tried, so a hold that met a refusal does not try again on release.
  _choseThisTouch = true;
  const int slot = _column + 1;
  if (!_books.choose(slot, *raised)) return;
  showSlot(slot);
  refresh();
}

void CardSkillUpView::takeBack(int slot) {
  if (!_books.takeBack(slot)) return;
  showSlot(slot);
  refresh();
}

// Redraws everything that depends on the skill or the chosen books. It changes neither of them, so
// it can follow any pick, put-back or reload; without a skill it leaves the popup as it stands.
void CardSkillUpView::refresh() {
  const Skill* raised = skill();
  if (!raised) return;
  const int level = raised->getLevel(), top = raised->getMaxLevel();
  // At the top level there is no further level to show, so both sides show the top one.
  int next = std::min(level + 1, top);
  _skillName->setText(raised->getName());
  _curLevel->setText(levelText(level));
  _nextLevel->setText(levelText(next));
  const auto description = [this](int at) {
    return formatSkillDescExt(_card->getConfigId(), at, shownAttack(*_card), shownHp(*_card));
  };
  // The first pass fills both descriptions. Later passes rebuild one only when its level differs
  // from the one last shown, which spares that work on the frequent refreshes of a held finger.
  if (_shownLevel < 0) {
    _shownLevel = level;
    _shownNext = next;
    showSkillDescription(*_curDesc, description(level), _priority);
    showSkillDescription(*_nextDesc, description(next), _priority);
  }
  // Every grade, held or used up, shows its minus button only while some of it is chosen.
  for (int slot = 1; slot <= SkillBooks::kSlots; ++slot) {
    const bool chosen = _books.chosen(slot) > 0;
    _reduce[slot - 1]->setVisible(chosen);
    _chosenLabels[slot - 1]->setVisible(chosen);
  }
  const int64_t gained = _books.gained();
  _gain->setText(fmt::format("{}", gained));
  _stillNeed->setText(fmt::format("{}", _books.stillNeeded(*raised)));
  _cost->setText(fmt::format("{}", _books.cost()));
  const int64_t total = raised->getExperience() + gained;
  // Experience counts from the skill's present total plus what the books give. If level 3 would
  // reach level 5, the next-level label, its description and the level line all move to 5 before
  // anything is sent.
  const int previewed = gained > 0 ? raised->getLevelByExp(total) : level;
  if (gained > 0) {
    next = previewed;
    _nextLevel->setText(levelText(previewed));
  }
  _level->setText(fmt::format("{}/{}", previewed, top));
  if (level != _shownLevel) {
    _shownLevel = level;
    showSkillDescription(*_curDesc, description(level), _priority);
  }
  if (next != _shownNext) {
    _shownNext = next;
    showSkillDescription(*_nextDesc, description(next), _priority);
  }
  // The bar is made once and kept. Fill 1 is the preview and pulses without end, two seconds a
  // cycle; fill 2 is the real progress.
  if (!_bar) {
    _bar = _progress->add<ProgressBarView>(SpriteFrame("#pg_bg.png"), SpriteFrame("#pg_yellow.png"),
                                           SpriteFrame("#pg_green.png"));
    _bar->setContentSize(_progress->size());
    _bar->setPosition(_progress->size().width / 2, _progress->size().height / 2);
    _bar->setPercent(0, 1);
    _bar->setPercent(0, 2);
    _bar->getFill(1)->run(repeatForever(sequence(fadeOut(kPulseSeconds), fadeIn(kPulseSeconds))));
  }
  Node* preview = _bar->getFill(1);
  if (gained > 0) {
    preview->setVisible(true);
    // Fill 2 keeps its real percentage while the preview changes. From 40 percent, books worth
    // another 30 put the preview at 70; books that reach a further level fill it to 100, as the
    // bar covers one level.
    _bar->setPercent(previewed == level ? raised->getExpPercentByLeve(level, total) : 100, 1);
  } else {
    preview->setVisible(false);
    _bar->setPercent(raised->getExpPercentByLeve(level, raised->getExperience()), 2);
  }
}

// The checks run from coins to an empty choice, and nothing is sent until both pass. The mask then
// keeps a second press from sending the same books again while the reply is awaited.
void CardSkillUpView::startSkillUp() {
  _playSnd(SFX_CLICK);
  _executeNewBird();
  if (!_card) return;
  if (player().getCoin() < _books.cost()) return prompts().toast(_tr("not enough coin"));
  const auto chosen = _books.entries();
  if (chosen.empty()) return prompts().toast(_tr("no_skill_books"));
  enhanceSkillUp().send(*_card, chosen);
  layMask(kSendMaskSeconds);
}

// The old mask and timer are cleared directly and not through liftMask, because that would also
// stop waiting for the request startSkillUp has just sent.
void CardSkillUpView::layMask(double seconds) {
  _mask.remove();
  _maskTimer.cancel();
  _mask = Mask::show({.opacity = 0, .priority = kMaskPriority});
  _maskTimer = scheduleOnce(seconds, [this] { liftMask(); });
}

// Reached from the reply, the end of the bar run, the timer and onExit. When the timer gets here
// first, the wait for the reply is given up along with the mask.
void CardSkillUpView::liftMask() {
  _maskTimer.cancel();
  _mask.remove();
  enhanceSkillUp().stopWaiting();
}

// The request has applied the reply's sync by now, whatever becomes of this popup.
void CardSkillUpView::onSkilledUp(const EnhanceSkillUp::Reply& reply) {
  // The signal is shared, so a reply about another card is ignored.
  if (!_card || enhanceSkillUp().before().cardId != _card->getId()) return;
  liftMask();
  if (reply.state() != proto::CardResult::Ok) return Enhance::handleErrorCode(EnhanceSkillUp::wordOf(reply));
  _changed = true;
  // The package may hold a new object for the card after the sync. Taking it lets the skill read
  // below carry the new level and experience; if it is not found, the old one stays.
  if (auto fresh = package().getCardById(_card->getId())) _card = fresh;
  const Skill* raised = skill();
  if (!raised) return;
  const auto& before = enhanceSkillUp().before();
  _levelCounter = before.level;
  const int reached = raised->getLevel();
  // The run is measured in percent across levels, 100 for each one gained. From level 3 at 40
  // percent to level 5 at 20 percent it goes from 40 to 220, and the current-level label counts up
  // as the bar fills.
  const double end =
      raised->getExpPercentByLeve(reached, raised->getExperience()) + 100.0 * (reached - before.level);
  // Covers the bar run, so books cannot be picked against figures still in motion. The timer
  // bounds it should the end not be reported.
  layMask(kRunMaskSeconds);
  _bar->getFill(1)->setVisible(false);
  _bar->setFullPercentCallback({this, [this] {
                                  ++_levelCounter;
                                  _curLevel->setText(levelText(_levelCounter));
                                }});
  // A run with no distance reports no end: finish at once rather than leave the mask up.
  if (std::abs(end - before.percent) < 1e-9) {
    afterBarRun();
  } else {
    _bar->startProgressing({this, [this] { afterBarRun(); }}, before.percent, end, 2);
  }
  // The detail is held weakly and may be gone by now. It is told as the run starts, without
  // waiting for its end.
  if (auto* delegate = _delegate.get()) delegate->updateView();
}

// The reload has to come before refresh, which would otherwise draw a preview from the books as
// they stood before the skill-up. The mask goes last, once the figures have settled.
void CardSkillUpView::afterBarRun() {
  resetBooks();
  refresh();
  player().toastBattleAbility(enhanceSkillUp().abilityBefore());
  liftMask();
}

void CardSkillUpView::close() {
  ModalPopup::close();
  _executeNewBird();
}

}  // namespace client
