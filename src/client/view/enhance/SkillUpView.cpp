/*
 * Raises a card's skill with books: touches on the book row fill _books, refresh previews the
 * level, bar, cost and description which that choice would bring, and startSkillUpCallback sends
 * it. The reply enters through onSkilledUp, which takes up the fresh card and runs the progress
 * bar beside a chain of animations; waitForBar joins the two before finishSkillUp. _busy shuts out
 * a second request while one is under way, and _books has to keep the choice until animateSkillUp
 * has read it. Slots count from 1, the arrays that hold their nodes from 0.
 */
#include "client/view/enhance/SkillUpView.h"

#include <fmt/format.h>

#include <algorithm>

#include <cmath>

#include "client/config/SoundFiles.h"
#include "client/framework/Localization.h"
#include "client/manager/GuideManager.h"
#include "client/manager/ResManager.h"
#include "client/manager/SoundManager.h"
#include "client/model/Prompts.h"
#include "client/model/enhance/Enhance.h"
#include "client/model/hub/GameData.h"
#include "client/model/hub/Navigation.h"
#include "client/model/hub/SkillText.h"
#include "client/model/item/Card.h"
#include "client/model/item/Props.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "client/view/component/card/MiddleCardHeadView.h"
#include "client/view/component/controls/ProgressBarView.h"
#include "client/view/component/frames/HelpView.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/enhance/SkillDescription.h"
#include "engine/action/Actions.h"
#include "engine/draw/Sprite.h"
#include "engine/input/Touch.h"
#include "engine/layout/Layout.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/layout/Layouts.h"
#include "engine/render/FrameCache.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"
#include "protocol/enhance.pb.h"

namespace client {
using namespace engine;
namespace {

constexpr char kSheet[] = "enhance/enhance.plist";
constexpr char kBookSheet[] = "enhance/books.plist";
constexpr char kBarSheet[] = "line_up/line_up.plist";
constexpr double kHoldSeconds = 0.4;
constexpr double kPulseSeconds = 1;
constexpr int kPulseOpacity = 100;
// Upper bound for the touch mask: should the chain of animations not reach its end, liftMask runs
// after these 6 seconds all the same.
constexpr double kMaskSeconds = 6;
constexpr int kMaskPriority = -1000;
constexpr double kLoopDelayShare = 0.8;
constexpr double kBarWatchDelay = 0.5, kBarWatchInterval = 0.5;
constexpr int kBookPicture = 3050040, kBookFrame = 3021041;
constexpr int kBookBurst = 5020097, kSkillGlow = 5020102, kSkillDone = 5020146;
constexpr int kSkillUpFeature = 8;
constexpr Color kCapGreen{32, 143, 0};
// The parchment's ink, as the layout's brown captions have it.
constexpr Color kInk{0x45, 0x14, 0x01};
constexpr int kGuideBooks = 103100, kGuideStart = 103002, kGuideBack = 103003;
constexpr int kHelpBox = 1014, kHelpHead = 1015, kHelpBook = 1016, kHelpStart = 1017;
constexpr int kHelpZ = 1000;
constexpr float kBlockGap = 8;

std::string number(int64_t value) { return fmt::format("{}", value); }

}  // namespace

SkillUpView::SkillUpView(base::Weak<SkillUpHost> delegate)
    : ViewWithEave("SkillUpView"), _delegate(std::move(delegate)) {
  FrameCache::Instance().addSheet(kSheet);
  FrameCache::Instance().addSheet(kBookSheet);
  FrameCache::Instance().addSheet(kBarSheet);
  LayoutBinding binding(*this, "SkillUpViewCCB");
  binding.outlet("menu_selectHero", _selectHero)
      .outlet("sprite_selectHero", _selectHeroPicture)
      .outlet("node_largeheader", _largeHeader)
      .outlet("node_readme", _readme)
      .outlet("label_readmeContent", _readmeContent)
      .outlet("node_skillInfo", _skillInfo)
      .outlet("node_books", _bookRow)
      .outlet("node_bookContainer", _bookContainer)
      .outlets("sprite_book{i}", _bookSprites)
      .outlets("label_leftNum{i}", _leftNums)
      .outlets("label_selectedNum{i}", _selectedNums)
      .outlets("bn_reduce{i}", _reduce)
      .outlet("label_skillName", _skillName)
      .outlet("label_curLevel", _curLevel)
      .outlet("label_nextLevel", _nextLevel)
      .outlet("node_level", _level)
      .outlet("node_progress", _progress)
      .outlet("node_skillDesc", _skillDesc)
      .outlet("label_gainExperience", _gainExperience)
      .outlet("label_needExperience", _needExperience)
      .outlet("label_coinCost", _coinCost)
      .outlet("menu_startSkillUp", _startSkillUp)
      .outlet("bn_source", _source)
      .outlet("label_preSkillName", _preSkillName)
      .outlet("label_preSkillLevel", _preSkillLevel)
      .outlet("label_curExp", _curExp)
      .outlet("label_preSkillDesc", _preSkillDesc)
      .outlet("label_tips1", _tips1)
      .outlet("label_tips2", _tips2)
      .outlet("label_left", _left)
      .outlet("label_gain", _gain)
      .outlet("label_preCost", _preCost)
      .outlet("label_stillNeed", _stillNeed)
      .on("selectHeroCallback", this, &SkillUpView::selectHeroCallback)
      .on("startSkillUpCallback", this, &SkillUpView::startSkillUpCallback)
      .on("sourceCallback", this, &SkillUpView::sourceCallback);
  // Each handler captures its slot by value, so reduceCallback3 still takes back from slot 3 when
  // the loop variable is gone.
  for (int slot = 1; slot <= SkillBooks::kSlots; ++slot)
    binding.on(fmt::format("reduceCallback{}", slot), [this, slot] { takeBack(slot); });
  Layout& layout = *getListContainer().addChild(
      Layouts::Instance().load("SkillUpView.ccbi", binding.requireEveryOutlet()));
  _blocks = {&layout.get<Node>("block_card"), _bookRow, &layout.get<Node>("block_figures")};
  _startButton = &layout.get<Node>("bn_startSkillUp");
  setHelpEnabled(true);
}

const Skill* SkillUpView::skill() const { return _card ? _card->getSkill() : nullptr; }

void SkillUpView::onEnter() {
  ViewWithEave::onEnter();
  if (_entered) return;
  _entered = true;
  auto* host = _delegate.get();
  if (host && !host->getTabMenuVisible()) {
    setTitleTextureName("#lv_title_xiuxing.png");
    setTabControlEnabled(false);
  }
  // The three blocks hang one below the other from the top of the frame, whatever the screen's height; on a
  // short screen they shrink to keep above the ticker's strip.
  const Size canvas = getCanvasContentSize();
  float blocksHeight = 0;
  for (const Node* block : _blocks) blocksHeight += block->size().height;
  // Three blocks leave four gaps of 8. A canvas 500 high has room for 468, so blocks of 650 in
  // total shrink to 468 / 650 = 0.72; at 700 the room is 668 and the scale stays 1, as blocks are
  // never enlarged.
  const float room = canvas.height - static_cast<float>(_blocks.size() + 1) * kBlockGap;
  const float scale = blocksHeight > 0 ? std::clamp(room / blocksHeight, 0.f, 1.f) : 1;
  float top = canvas.height - kBlockGap;
  for (Node* block : _blocks) {
    block->setScale(scale);
    block->setPosition(canvas.width / 2, top);
    top -= block->size().height * scale + kBlockGap;
  }
  setCaptions();
  _busy = false;
  listen(enhanceSkillUp().skilledUp(), &SkillUpView::onSkilledUp);
  buildBookSlots();
  resetBooks();
  for (Label* label : {_gainExperience, _needExperience, _coinCost}) label->setText("0");
  for (int slot = 1; slot <= SkillBooks::kSlots; ++slot)
    _registNewBirdComponent(kGuideBooks + slot, _bookSprites[slot - 1]);
  _registNewBirdComponent(kGuideStart, _startSkillUp);
  _registNewBirdComponent(kGuideBack, &getEaveView().btnBack());
  _executeNewBird();

  // A host that is gone counts as having no card. The view then only invites the player to pick
  // one: the picture pulses, and installBookTouches is not reached, so the books do not answer.
  _card = host ? host->dataInstance().getSkillCard() : nullptr;
  if (!_card) {
    _readme->setVisible(true);
    _skillInfo->setVisible(false);
    _selectHeroPicture->run(
        repeatForever(sequence(fadeTo(kPulseSeconds, kPulseOpacity), fadeTo(kPulseSeconds, 255))));
    refresh(true);
    return;
  }
  _readme->setVisible(false);
  _skillInfo->setVisible(true);
  _bookRow->setVisible(true);
  auto* head = _largeHeader->add<MiddleCardHeadView>();
  head->setCard(*_card);
  head->setScale(_selectHeroPicture->size().width / head->getContentSize().width);
  head->setPosition(_largeHeader->size().width / 2, _largeHeader->size().height / 2);
  refresh(true);
  installBookTouches();
}

// The timers and the bar call back into this view, so they stop when it leaves. The mask goes too,
// or it would keep taking touches after the view that lifts it has left.
void SkillUpView::onExit() {
  stopHold();
  _barWatch.cancel();
  if (_bar) _bar->stopProgressBar();
  liftMask();
  ViewWithEave::onExit();
}

void SkillUpView::setCaptions() {
  _readmeContent->setText(_tr("skillupinfo"));
  _preSkillName->setText(_tr("skill name"));
  _preSkillLevel->setText(_tr("skill level"));
  _curExp->setText(_tr("current exp"));
  _preSkillDesc->setText(_tr("skill desc"));
  _tips1->setText(_tr("skill tip1"));
  _tips2->setText(_tr("skill tip2"));
  _left->setText(_tr("left"));
  _gain->setText(_tr("gain"));
  _preCost->setText(_tr("cost"));
  _stillNeed->setText(_tr("still_need_for_skillup"));
}

void SkillUpView::buildBookSlots() {
  for (int slot = 1; slot <= SkillBooks::kSlots; ++slot) {
    Sprite& sprite = *_bookSprites[slot - 1];
    _selectedNums[slot - 1]->setVisible(false);
    _leftNums[slot - 1]->setText("0");
    _reduce[slot - 1]->setVisible(false);
    // Pictures and frames have consecutive ids by slot: slot 3 takes 3050042 and 3021043. A frame
    // that cannot be found is left out.
    sprite.setFrame(_resFrame(kBookPicture + slot - 1));
    const Vec2 middle{sprite.size().width / 2, sprite.size().height / 2};
    if (const Res frame = _res(kBookFrame + slot - 1)) frame.showIn(sprite, middle, 1);
  }
}

// One listener serves the whole row and works out the column from the point touched. A hold
// chooses at each tick of the timer, a quick tap once on release, and sliding off the column ends
// the touch for good.
void SkillUpView::installBookTouches() {
  const auto columnAt = [this](Vec2 point) {
    const float width = _bookContainer->size().width / SkillBooks::kSlots;
    // With slots 100 wide, a local x of 250 gives column 2, which chooseBook turns into slot 3.
    return static_cast<int>(std::floor(_bookContainer->toLocal(point).x / width));
  };
  listenToTouches(
      *_bookContainer,
      {.priority = 0,
       .swallows = true,
       .began =
           [this, columnAt](const Touch& touch) {
             _choseThisTouch = false;
             if (!_bookContainer->containsWorldPoint(touch.location)) return false;
             _column = columnAt(touch.location);
             stopHold();
             _hold = schedule(kHoldSeconds, [this] { chooseBook(); });
             return true;
           },
       .moved =
           [this, columnAt](const Touch& touch) {
             if (_column < 0) return;
             if (!_bookContainer->containsWorldPoint(touch.location) || columnAt(touch.location) != _column) {
               stopHold();
               // -1 marks the touch as spent: coming back to the column neither restarts the timer
               // nor counts as a tap.
               _column = -1;
             }
           },
       .ended =
           [this, columnAt](const Touch& touch) {
             stopHold();
             if (_column < 0 || !_bookContainer->containsWorldPoint(touch.location)) return;
             // _choseThisTouch keeps the release after a hold from choosing one more time.
             if (columnAt(touch.location) == _column && !_choseThisTouch) chooseBook();
           },
       .cancelled = [this](const Touch&) { stopHold(); }});
}

void SkillUpView::stopHold() { _hold.cancel(); }

// Blanks the numbers before the reload and then writes only the slots that have a book, so a slot
// without one stays empty instead of showing 0.
void SkillUpView::resetBooks() {
  for (int slot = 1; slot <= SkillBooks::kSlots; ++slot) {
    _selectedNums[slot - 1]->setVisible(false);
    _leftNums[slot - 1]->setText("");
  }
  _books.reload();
  for (int slot = 1; slot <= SkillBooks::kSlots; ++slot)
    if (_books.book(slot)) _leftNums[slot - 1]->setText(number(_books.held(slot)));
}

void SkillUpView::showSlot(int slot) {
  _selectedNums[slot - 1]->setText(number(_books.chosen(slot)));
  _leftNums[slot - 1]->setText(number(_books.held(slot) - _books.chosen(slot)));
}

// At the skill's cap nothing is still needed, so nothing is chosen and nothing is said.
void SkillUpView::chooseBook() {
  _executeNewBird();
  // Set before the checks, so a hold that found nothing to choose is not tried again on release.
  _choseThisTouch = true;
  const Skill* raised = skill();
  const int slot = _column + 1;
  if (!raised || !_books.choose(slot, *raised)) return;
  showSlot(slot);
  refresh(false);
}

void SkillUpView::takeBack(int slot) {
  if (!_books.takeBack(slot)) return;
  showSlot(slot);
  refresh(false);
}

// A change of choice passes false, which leaves the name and the bar's fill 2, the experience
// really earned, as they are. Passing true redraws those as well, on entry and after a finished
// run.
void SkillUpView::refresh(bool full) {
  if (!_card) {
    _curLevel->setText("");
    return;
  }
  const Skill* raised = skill();
  if (!raised) return;
  const int level = raised->getLevel(), top = raised->getMaxLevel();
  if (!_bar) {
    _bar = _progress->add<ProgressBarView>(SpriteFrame("#pg_bg.png"), SpriteFrame("#pg_green.png"),
                                           SpriteFrame("#pg_yellow.png"));
    _bar->setContentSize(_progress->size());
    _bar->setPosition(_progress->size().width / 2, _progress->size().height / 2);
    _bar->setPercent(0, 1);
    _bar->setPercent(0, 2);
    _bar->getFill(1)->run(repeatForever(sequence(fadeOut(kPulseSeconds), fadeIn(kPulseSeconds))));
  }
  for (int slot = 1; slot <= SkillBooks::kSlots; ++slot) {
    const bool chosen = _books.chosen(slot) > 0;
    _reduce[slot - 1]->setVisible(chosen);
    _selectedNums[slot - 1]->setVisible(chosen);
  }
  const int64_t gained = _books.gained();
  const int64_t total = raised->getExperience() + gained;
  int previewed = level;
  if (gained > 0) {
    previewed = raised->getLevelByExp(total);
    _level->setVisible(true);
    _nextLevel->setText(number(previewed));
    _curLevel->setText(number(level));
    _curLevel->setColor(kInk);
  } else {
    _level->setVisible(false);
    _curLevel->setText(fmt::format("{}/{}", level, top));
    _curLevel->setColor(level >= top ? kCapGreen : kInk);
  }
  Node* preview = _bar->getFill(1);
  preview->setVisible(gained > 0);
  // Fill 1 is the preview. Within the same level it shows how far the total would fill the bar;
  // when a level is gained it is full, because the total runs past this level's end. Without books
  // it is empty.
  _bar->setPercent(gained > 0 ? (previewed == level ? raised->getExpPercentByLeve(level, total) : 100) : 0,
                   1);
  _gainExperience->setText(number(gained));
  _needExperience->setText(number(_books.stillNeeded(*raised)));
  _coinCost->setText(number(_books.cost()));
  // The difference is the number of levels to be gained, 2 in a preview from 3 to 5 and 0 without
  // books, so the description follows the choice.
  showSkillDescription(*_skillDesc, formatSkillDesc(*_card, true, previewed - level), 0);
  if (full) {
    _skillName->setText(raised->getName());
    _bar->setPercent(raised->getExpPercentByLeve(level, raised->getExperience()), 2);
  }
}

void SkillUpView::selectHeroCallback() {
  if (_busy || _card) return;
  if (auto* host = _delegate.get()) host->disPlayCardListForSkillUp();
}

// The tests go from the card to its cap, the coins and the books, and the first that fails is the
// one the player reads. A failed test leaves _busy unset, so the button can be pressed again at
// once; only a sent request sets it.
void SkillUpView::startSkillUpCallback() {
  _playSnd(SFX_CLICK);
  if (_busy) return;
  _executeNewBird();
  const auto low = Prompts::Place::Low;
  const Skill* raised = skill();
  if (!_card || !raised) return prompts().toast(_tr("please select card"), low);
  if (raised->getLevel() >= raised->getMaxLevel()) return prompts().toast(_tr("is max skill level"), low);
  if (player().getCoin() < _books.cost()) return prompts().toast(_tr("not enough coin"), low);
  const auto chosen = _books.entries();
  if (chosen.empty()) return prompts().toast(_tr("no_skill_books"), low);
  enhanceSkillUp().send(*_card, chosen);
  _busy = true;
}

void SkillUpView::sourceCallback() {
  _playSnd(SFX_CLICK);
  goToNewestStage();
}

// The request has applied the reply's sync by now.
void SkillUpView::onSkilledUp(const EnhanceSkillUp::Reply& reply) {
  if (!_card || enhanceSkillUp().before().cardId != _card->getId()) return;
  const auto low = Prompts::Place::Low;
  using State = proto::CardResult;
  // A failure frees _busy and leaves the chosen books in place, so the player can change the
  // choice and try again.
  switch (reply.state()) {
    case State::Ok: break;
    case State::NoSuchCardId: _busy = false; return prompts().toast(_tr("no such card"), low);
    case State::NoSuchItem: _busy = false; return prompts().toast(_tr("no such book"), low);
    case State::SkillCouldNotGrowup: _busy = false; return prompts().toast(_tr("is max skill level"), low);
    case State::NeedMoreItem: _busy = false; return prompts().toast(_tr("not enough books"), low);
    case State::NeedMoreCoin: _busy = false; return prompts().toast(_tr("not enough coin"), low);
    default: _busy = false; return prompts().toast(std::string(EnhanceSkillUp::wordOf(reply)), low);
  }
  // The sync may have put a new object for this card into the package. The level and percent
  // reached are read from that one, since the one shown so far may still have the old values.
  if (auto fresh = package().getCardById(_card->getId())) _card = fresh;
  const Skill* raised = skill();
  if (!raised) return;
  // Cleared before the animations start, because waitForBar reads it to learn whether the bar has
  // arrived.
  _barFinished = false;
  animateSkillUp();
  const auto& before = enhanceSkillUp().before();
  _levelCounter = before.level;
  const int reached = raised->getLevel();
  // The bar runs along a line on which each level is worth 100: from level 3 at 40 percent to
  // level 5 at 25 percent it goes from 40 to 25 + 100 * 2 = 225. It fills twice on the way, and
  // each fill raises the written level by one, from 3 to 4 to 5.
  const double end =
      raised->getExpPercentByLeve(reached, raised->getExperience()) + 100.0 * (reached - before.level);
  _bar->getFill(1)->setVisible(false);
  _bar->setFullPercentCallback({this, [this] {
                                  ++_levelCounter;
                                  _curLevel->setText(number(_levelCounter));
                                }});
  const auto done = [this] {
    _barFinished = true;
    _busy = false;
  };
  // A run with no distance reports no end: count it as ended, so the animations finish.
  if (std::abs(end - before.percent) < 1e-9) {
    done();
  } else {
    _bar->startProgressing({this, done}, before.percent, end, 2);
  }
}

void SkillUpView::animateSkillUp() {
  double last = 0;
  for (int slot = 1; slot <= SkillBooks::kSlots; ++slot) {
    if (_books.chosen(slot) < 1) continue;
    const Res burst = _res(kBookBurst);
    if (!burst) continue;
    Sprite& book = *_bookSprites[slot - 1];
    Node* shown = burst.showIn(book, {book.size().width / 2, book.size().height / 2}, 2);
    if (shown) shown->run(sequence(delay(burst.duration), removeSelf()));
    // Each slot plays the same burst, so one duration stands for them all. It stays 0 when the
    // burst cannot be found.
    last = burst.duration;
  }
  // Without the books' animation there is nothing to wait for but the bar.
  if (last <= 0) return waitForBar();
  layMask();
  // The glow starts at 0.8 of the burst, so after 0.8 seconds for a burst of 1 second, and the two
  // overlap. waitForBar follows even when there is no glow to show.
  scheduleOnce(kLoopDelayShare * last, [this] {
    if (const Res glow = _res(kSkillGlow))
      _loop =
          glow.loopIn(*_largeHeader, {_largeHeader->size().width / 2, _largeHeader->size().height / 2}, 3);
    waitForBar();
  });
}

// Looks first after the delay and one interval, about 1 second, then every half second: a bar that
// ends after 1.2 seconds is noticed at 1.5. Both stages are kept in _barWatch, so onExit stops
// whichever is running, and the cancel before finishSkillUp makes the ending run once.
void SkillUpView::waitForBar() {
  _barWatch = scheduleOnce(kBarWatchDelay, [this] {
    _barWatch = schedule(kBarWatchInterval, [this] {
      if (!_barFinished) return;
      _barWatch.cancel();
      finishSkillUp();
    });
  });
}

void SkillUpView::finishSkillUp() {
  if (_loop) {
    _loop->removeFromParent();
    _loop = nullptr;
  }
  const Res done = _res(kSkillDone);
  if (!done) return liftMask();
  Node* shown =
      done.showIn(*_largeHeader, {_largeHeader->size().width / 2, _largeHeader->size().height / 2}, 3);
  scheduleOnce(done.duration, [this, shown] {
    if (shown) shown->removeFromParent();
    _busy = false;
    // The books are reloaded before refresh, which reads the choice, the gain and the cost from
    // them. The mask is lifted after the redraw, so that touches meet the new numbers.
    resetBooks();
    refresh(true);
    liftMask();
    player().toastBattleAbility(enhanceSkillUp().abilityBefore());
  });
}

// An earlier mask and its timer go first, since a timer left over would lift the new mask too
// soon. With opacity 0 the mask holds touches back without darkening the scene.
void SkillUpView::layMask() {
  _mask.remove();
  _maskTimer.cancel();
  _mask = Mask::show({.opacity = 0, .priority = kMaskPriority});
  _maskTimer = scheduleOnce(kMaskSeconds, [this] { liftMask(); });
}

// Reached from the timer, from finishSkillUp and from onExit, so it may run with no mask up.
void SkillUpView::liftMask() {
  _maskTimer.cancel();
  _mask.remove();
}

void SkillUpView::onBackHandler() {
  _executeNewBird();
  ViewWithEave::onBackHandler();
}

void SkillUpView::onHelpHandler() {
  ViewWithEave::onHelpHandler();
  auto* help = runningScene().addChild(make<HelpView>(), kHelpZ);
  help->addHelpBox(kHelpBox);
  help->addHelpItem(kHelpHead, _largeHeader, {60, 20}, ArrowDir::LeftLeftUp);
  help->addHelpItem(kHelpBook, _bookSprites[1], {40, -80}, ArrowDir::RightUp);
  help->addHelpItem(kHelpStart, _startButton, {40, 20}, ArrowDir::RightDown);
}

}  // namespace client
