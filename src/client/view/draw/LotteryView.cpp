/*
 * Builds the draw hall and keeps its sliding pages, free-draw timers and ticker in step with the
 * draw model. Each side has a `Page` whose clipped slider holds the big picture above and the draw
 * buttons below; moving the slider by one background height switches between them. The draw
 * buttons only press a kind on `lottery()`. When the draw is reported back, `onDrawn` restarts
 * that side's free countdown if the free draw was used, then hands the results to `LotteryResult`.
 * A lock held by the model covers the item side's slide and is given back on leaving.
 */
#include "client/view/draw/LotteryView.h"

#include <fmt/format.h>

#include <cmath>

#include "client/config/SoundFiles.h"
#include "client/framework/Localization.h"
#include "client/manager/GuideManager.h"
#include "client/manager/SoundManager.h"
#include "client/model/Navigator.h"
#include "client/model/Prompts.h"
#include "client/model/Routes.h"
#include "client/model/draw/CardFlashSale.h"
#include "client/model/draw/Mall.h"
#include "client/model/hub/GameData.h"
#include "client/view/component/frames/HelpView.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/draw/CardAwardNotifyView.h"
#include "client/view/draw/CardFlashSalePreview.h"
#include "client/view/draw/LotteryPreview.h"
#include "client/view/draw/LotteryResult.h"
#include "engine/action/Actions.h"
#include "engine/draw/ClipMask.h"
#include "engine/draw/NineSlice.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/layout/Layouts.h"
#include "engine/render/FrameCache.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace client {
using namespace engine;
namespace {

using Kind = Lottery::Kind;

constexpr char kSheet[] = "draw/draw.plist";
constexpr int kButtonPriority = -200;
constexpr int kHelpBox = 1018;
constexpr int kHelpZ = 1000;
// Lets `updataFreeDrawState` find the mark again on the big picture, where it may or may not hang.
constexpr int kFreeMarkTag = 8101;
constexpr float kFreeMarkTop = 270;
// Cut from the clip at top and bottom. The slider and the second page are shifted by the same
// amount, so a change here moves all three together.
constexpr float kClipInset = 10;
constexpr double kSlideSeconds = 0.3;
constexpr double kGuideLockSeconds = 0.5;
constexpr double kTickerDelay = 0.1;
// The slide must stay shorter than the interval: each tick reads the layer's position, which has
// to be at rest by then. With 6 and 3, a page stands still for 3 seconds.
constexpr double kTickerInterval = 6, kTickerSlide = 3;
constexpr float kTickerPage = 640;
constexpr float kTickerRowDrop = 10;
constexpr Color kFreeGreen{67, 160, 126};
constexpr int kRightEnterGuide = 121001, kRightOneGuide = 121002, kHelpGuide = 121003;

struct SideLook {
  const char* bigPicture;
  const char* scroll;
  const char* tip;
  int previewType;
};
// In the order `lookOf` indexes it: loyalty first, item second.
constexpr SideLook kLooks[] = {{"#draw_minxin.png", "#draw_scroll_gray.png", "lottery_tip2", 1},
                               {"#draw_jitian.png", "#draw_scroll_golden.png", "lottery_tip", 2}};

const SideLook& lookOf(Lottery::Side side) { return kLooks[side == Lottery::Side::loyalty ? 0 : 1]; }
const char* nameOf(Lottery::Side side) { return side == Lottery::Side::loyalty ? "left" : "right"; }

// Hours are not wrapped into days: 3725 gives 01:02:05 and 90000 gives 25:00:00. Zero and negative
// times both read as zero.
std::string clockText(int64_t seconds) {
  if (seconds <= 0) return "00:00:00";
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

std::shared_ptr<Button> styledButton(const std::string& style, const std::string& text, Size size) {
  return Layouts::Instance().create<Button>(
      "button", {{"style", style}, {"text", text}, {"size", fmt::format("{} {}", size.width, size.height)}});
}

}  // namespace

LotteryView::LotteryView() : ViewWithEave("LotteryView") {
  FrameCache::Instance().addSheet(kSheet);
  setTitleTextureName("#draw_title.png");
  setTabControlEnabled(false);
  setHelpEnabled(true);

  Node *flashSaleButton = nullptr, *left = nullptr, *right = nullptr;
  LayoutBinding binding(*this, "LotteryView");
  binding.outlet("mainLeftBg", left)
      .outlet("mainRightBg", right)
      .outlet("noticeBg", _noticeBg)
      .outlet("flashSaleBtn", flashSaleButton)
      .outlet("labelFlashSaleFree", _labelFlashSaleFree)
      .outlet("spriteFlashSaleFree", _spriteFlashSaleFree)
      .on("enterFlashSaleHandler", this, &LotteryView::enterFlashSaleHandler)
      .on("flashSalePreviewHandler", this, &LotteryView::flashSalePreviewHandler);
  auto layout = Layouts::Instance().load("LotteryView.ccbi", binding.requireEveryOutlet());
  const float canvasHeight = getCanvasContentSize().height;
  // Hangs the layout from the top edge: a canvas 800 high and a layout 700 high give y = 100. A
  // layout taller than the canvas gets a negative y and runs out at the bottom.
  layout->setPosition({0, canvasHeight - layout->size().height});
  getListContainer().addChild(layout);
  page(Side::loyalty).background = left;
  page(Side::item).background = right;

  _labelFlashSaleFree->setText(_tr("lottery_free"));
  _spriteFlashSaleFree->setVisible(CardFlashSale::isFree());

  // The order of these loops matters. The first page hangs the free mark only if `isFree` is
  // already set, and the second page is added to the slider that the first page makes.
  for (const Side side : {Side::loyalty, Side::item}) updateLotteryFreeState(side);
  for (const Side side : {Side::loyalty, Side::item}) drawLotteryComponentWithDirection(side);
  for (const Side side : {Side::loyalty, Side::item}) {
    drawLotterySecondPageWithDirection(side);
    // Stays hidden until `slideIn` shows it just before the move; `dropDown` hides it again once
    // its own move is over.
    page(side).secondPage->setVisible(false);
  }

  auto clip = make<ClipMask>(_noticeBg->size());
  // The background is placed by its centre and the clip by its corner: 640 by 60 centred at (320,
  // 500) puts the clip at (0, 470).
  clip->setPosition(_noticeBg->position() - _noticeBg->size().center());
  _tickerLayer = clip->add<Node>(Size{kTickerPage, _noticeBg->size().height});
  _noticeBg->parent()->addChild(clip);

  lottery().askTicker();
  _registNewBirdComponent(kHelpGuide, &getEaveView().btnHelp());
  listen(lottery().drawn(), &LotteryView::onDrawn);
  listen(lottery().tickerChanged(), [this] { scheduleOnce(kTickerDelay, [this] { showRewardNotice(); }); });
  // Shows the draws already at hand, without waiting for a change. A second call soon after does
  // no harm, as each one rebuilds the rows from nothing.
  scheduleOnce(kTickerDelay, [this] { showRewardNotice(); });
}

void LotteryView::onExit() {
  // The release that ends `slideIn` hangs on an action or a delayed call of the hall, so leaving
  // in the middle of a slide must give the lock back here.
  lottery().releaseLock();
  _tickerTimer.cancel();
  if (Node* help = _help.get()) help->removeFromParent();
  ViewWithEave::onExit();
}

// On the scene, over the bars, so that the box hangs whole from the top of the screen.
void LotteryView::onHelpHandler() {
  auto* help = runningScene().addChild(make<HelpView>(), kHelpZ);
  help->addHelpBox(kHelpBox, {}, true);
  // The scene owns the box, so the hall keeps only a weak handle to take it down in `onExit`.
  _help = help;
}

// A remembered state, not a live one: `onDrawn` compares it with the model's time to tell whether
// a draw used up the free one.
void LotteryView::updateLotteryFreeState(Side side) { page(side).isFree = getLeftTimeForFree(side) <= 0; }

// The first page: the big picture with its preview and enter buttons, on a slider two pages tall whose
// upper half shows.
void LotteryView::drawLotteryComponentWithDirection(Side side) {
  Page& shown = page(side);
  const SideLook& look = lookOf(side);
  Node& background = *shown.background;
  const Size size = background.size();
  auto* clip = background.add<ClipMask>(Size{size.width, size.height - 2 * kClipInset});
  clip->setPosition({0, kClipInset});
  shown.slider = clip->add<Node>(Size{size.width, 2 * size.height});
  shown.slider->setAnchor({0.5f, 0});
  // For a background 600 high, y is -610 inside a clip that itself sits at 10. The slider's bottom
  // is then at -600 of the background, and its upper half covers 0 to 600.
  shown.slider->setPosition({size.width / 2, -size.height - kClipInset});

  auto* picture = shown.slider->add<Sprite>(look.bigPicture);
  // Three quarters up the slider is the middle of its upper page: 900 of 1200.
  picture->setPosition({size.width / 2, shown.slider->size().height * 3 / 4});
  shown.bigPicture = picture;
  const Size pictureSize = picture->size();

  auto preview = styledButton("small-blue", "@draw_preview", {96, 46});
  preview->setName(fmt::format("{}PreviewBtn", nameOf(side)));
  preview->setPosition({pictureSize.width - 52, pictureSize.height - 30});
  preview->setTouchPriority(kButtonPriority);
  preview->tapped.connect(this, [type = look.previewType](Button&) {
    _playSnd(SFX_CLICK);
    ModalPopup::open<LotteryPreview>(type);
  });
  picture->addChild(preview);

  auto enter = styledButton("red", "@draw_enter", {132, 61});
  enter->setName(fmt::format("{}EnterBtn", nameOf(side)));
  enter->setPosition({pictureSize.width / 2, -8});
  enter->setTouchPriority(kButtonPriority);
  enter->touchedDown.connect(this, [this, side](Button&) { slideIn(side); });
  picture->addChild(enter);
  if (shown.isFree) picture->addChild(getFreeFontMarkNode(), 1, kFreeMarkTag);

  // The scrolls hang on the background and not on the slider, so they stay in place while the
  // pages move between them.
  for (const float y : {size.height - 6, 6.0f}) {
    background.add<Sprite>(look.scroll)->setPosition({size.width / 2, y});
  }
  // Only the item side takes part in the guide. Its enter button is registered before the guide
  // runs here; `slideIn` runs the guide again when the second page has arrived.
  if (side == Side::item) {
    _registNewBirdComponent(kRightEnterGuide, enter.get());
    _executeNewBird(ControllerType::LOTTERY_CONTROLLER);
  }
}

void LotteryView::drawLotterySecondPageWithDirection(Side side) {
  Page& shown = page(side);
  const bool isLoyalty = side == Side::loyalty;
  Button *dropButton = nullptr, *one = nullptr, *ten = nullptr;
  Label *tenCost = nullptr, *tips = nullptr, *remainingLabel = nullptr;
  Node *minxin1 = nullptr, *yuanbao1 = nullptr, *minxin2 = nullptr, *yuanbao2 = nullptr;
  LayoutBinding binding(*this, "LotteryComponent");
  binding.outlet("dropDownBtn", dropButton)
      .outlet("oneLotteryBtn", one)
      .outlet("tenLotteryBtn", ten)
      .outlet("oneCost", shown.oneCost)
      .outlet("tenCost", tenCost)
      .outlet("tipsShow", tips)
      .outlet("freshTime", shown.freshTime)
      .outlet("remaining_time", remainingLabel)
      .outlet("minxin1Icon", minxin1)
      .outlet("yuanbao1Icon", yuanbao1)
      .outlet("minxin2Icon", minxin2)
      .outlet("yuanbao2Icon", yuanbao2)
      .on("dropDownCallBack", [this, side] { dropDown(side); })
      .on("oneLotteryCallBack",
          [kind = isLoyalty ? Kind::loyaltyOne : Kind::itemOne] {
            _playSnd(SFX_CLICK);
            lottery().press(kind);
          })
      .on("tenLotteryCallBack", [isLoyalty] {
        // The loyalty ten-draw clicks only when it acts.
        if (!isLoyalty || !lottery().isLocked()) _playSnd(SFX_CLICK);
        lottery().press(isLoyalty ? Kind::loyaltyTen : Kind::itemTen);
      });
  auto layout = Layouts::Instance().load("LotteryComponent.ccbi", binding.requireEveryOutlet());
  for (Button* button : {dropButton, one, ten}) button->setTouchPriority(kButtonPriority);
  one->setName(fmt::format("{}OneBtn", nameOf(side)));
  ten->setName(fmt::format("{}TenBtn", nameOf(side)));
  dropButton->setName(fmt::format("{}DropBtn", nameOf(side)));
  remainingLabel->setText(_tr("remaining_time"));
  // A jump with no distance: two hops of 5 in 1.5 seconds that end where they began, so the
  // endless repeat does not drift.
  dropButton->run(repeatForever(jumpBy(1.5, {0, 0}, 5, 2)));
  if (side == Side::item) _registNewBirdComponent(kRightOneGuide, one);

  (isLoyalty ? yuanbao1 : minxin1)->setVisible(false);
  (isLoyalty ? yuanbao2 : minxin2)->setVisible(false);
  // Lifts the page to the clip's lower edge. Slid in, the slider's bottom lies 10 below that edge,
  // and the inset makes up for it.
  layout->setPosition({0, kClipInset});
  shown.secondPage = shown.slider->addChild(layout);

  // Writes the time and one-draw cost labels, so it has to follow the load that binds them.
  startEntryCountdown(side);
  tenCost->setText(std::to_string(Lottery::tenCost(side)));
  tips->setText(_tr(lookOf(side).tip));
}

// The time and the cost change together, here and in `showCountdown`, so a price does not stand
// beside the free text.
void LotteryView::showFreeTexts(Side side) {
  page(side).freshTime->setText(_tr("lottery_cur_free"));
  page(side).oneCost->setText(_tr("lottery_free"));
}

void LotteryView::showCountdown(Side side, int64_t seconds) {
  page(side).freshTime->setText(clockText(seconds));
  page(side).oneCost->setText(std::to_string(Lottery::oneCost(side)));
}

// A side that becomes free while the hall is open shows the free texts, without the free mark.
void LotteryView::startEntryCountdown(Side side) {
  Page& shown = page(side);
  const int64_t left = getLeftTimeForFree(side);
  if (left <= 0) return showFreeTexts(side);
  showCountdown(side, left);
  // The closure counts down its own copy and does not ask the model again. With 3 seconds left, 3
  // shows at once, then 2 and 1, and the third tick turns the side free.
  shown.countdown = schedule(1, [this, side, remaining = left]() mutable {
    if (--remaining > 0) return showCountdown(side, remaining);
    showFreeTexts(side);
    page(side).isFree = true;
    page(side).countdown.cancel();
  });
}

// After a free draw: the countdown runs from the full interval, and the free mark comes back at its end.
void LotteryView::updataFreeDrawState(Side side) {
  Page& shown = page(side);
  shown.isFree = false;
  shown.countdown.cancel();
  int64_t left = getLeftTimeForFree(side);
  shown.countdown = schedule(1, [this, side, left]() mutable {
    Page& ticking = page(side);
    // The mark exists only if the side was free when the hall opened or an earlier countdown of
    // this kind ran out. Otherwise it is made at the end of this one.
    Node* mark = ticking.bigPicture->childByTag(kFreeMarkTag);
    // Lowered before it is shown, since the first tick comes a second after the draw: 28800 first
    // reads 07:59:59. Until that tick the labels and the mark are left as they were.
    if (--left > 0) {
      if (mark && mark->isVisible()) mark->setVisible(false);
      return showCountdown(side, left);
    }
    ticking.countdown.cancel();
    ticking.isFree = true;
    if (mark) {
      mark->setVisible(true);
    } else {
      ticking.bigPicture->addChild(getFreeFontMarkNode(), 1, kFreeMarkTag);
    }
    showFreeTexts(side);
  });
}

NodePtr LotteryView::getFreeFontMarkNode() const {
  auto bar = make<NineSlice>(SpriteFrame("#draw_free_bar.png"));
  auto* text = bar->add<Label>(_tr("lottery_free"), 24);
  text->setColor(kFreeGreen);
  text->setPosition(bar->size().center());
  // Puts the bar's left edge 8 in from the picture's: a bar 100 wide is centred at x = 58.
  bar->setPosition({bar->size().width / 2 + 8, kFreeMarkTop});
  return bar;
}

void LotteryView::slideIn(Side side) {
  Page& shown = page(side);
  // The moves are relative, so one started while the page is still dropping would add to the other
  // and leave the slider between pages.
  if (shown.isDropping) return;
  // Held until the slide is over. The loyalty side takes no lock, which is why its end returns
  // before the release.
  if (side == Side::item) lottery().takeLock();
  shown.secondPage->setVisible(true);
  const float height = shown.background->size().height;
  shown.slider->run(sequence(moveBy(kSlideSeconds, {0, height}), call([this, side] {
                               Page& slid = page(side);
                               // Pins the exact end of the move, -610 + 600 = -10 for a height of
                               // 600, so that no small error is carried into the next relative
                               // move.
                               slid.slider->setPosition({slid.slider->position().x, -kClipInset});
                               if (side != Side::item) return;
                               if (_executeNewBird(ControllerType::LOTTERY_CONTROLLER).isShown) {
                                 // When a guide step shows, the lock is held half a second longer.
                                 // If the hall is left before that, `onExit` releases it.
                                 scheduleOnce(kGuideLockSeconds, [] { lottery().releaseLock(); });
                               } else {
                                 lottery().releaseLock();
                               }
                             })));
}

void LotteryView::dropDown(Side side) {
  Page& shown = page(side);
  // Blocks `slideIn` until the move has ended. The second page is hidden only then, so it stays in
  // sight on its way down.
  shown.isDropping = true;
  const float height = shown.background->size().height;
  shown.slider->run(sequence(moveBy(kSlideSeconds, {0, -height}), call([this, side] {
                               page(side).secondPage->setVisible(false);
                               page(side).isDropping = false;
                             })));
}

void LotteryView::onDrawn(Kind kind) {
  if (kind == Kind::loyaltyOne || kind == Kind::itemOne) {
    const Side side = kind == Kind::loyaltyOne ? Side::loyalty : Side::item;
    // The signal does not say whether the draw was free. It was if the page still counted as free
    // and the model now has time to wait; after a paid draw `isFree` is false and the running
    // countdown goes on untouched.
    if (page(side).isFree && getLeftTimeForFree(side) > 0) updataFreeDrawState(side);
  }
  const bool isLoyalty = Lottery::isLoyalty(kind);
  LotteryResult::play(*this, lottery().results(),
                      {.isTen = Lottery::isTen(kind),
                       .isGold = !isLoyalty,
                       .isLoyaltyCost = isLoyalty,
                       .tenCost = Lottery::tenCost(isLoyalty ? Side::loyalty : Side::item),
                       .drawTenAgain = {this, [kind] {
                                          // Repeats the kind just drawn, so an item ten-draw leads
                                          // to another item ten-draw at the cost passed above.
                                          _playSnd(SFX_CLICK);
                                          lottery().press(kind);
                                        }}});
}

// Rows of two draws, a page each, sliding left every few seconds.
void LotteryView::showRewardNotice() {
  _tickerLayer->removeAllChildren();
  // The old timer's closure holds the old page count, which may not fit the new list.
  _tickerTimer.cancel();
  _tickerLayer->setPosition({0, 0});
  const auto& draws = gameData().drawTicker().getDraws();
  const auto entry = [](const DrawTicker::Draw& draw) {
    return CardAwardNotifyView::Entry{draw.cardConfigId, draw.nickName, draw.time};
  };
  if (draws.empty()) {
    auto* row = _tickerLayer->add<CardAwardNotifyView>();
    row->setPosition({0, -kTickerRowDrop});
    // With no draws, one row carries the same placeholder in both halves, and no timer is started.
    row->initData({0, _tr("enpty_info"), ""}, CardAwardNotifyView::Entry{0, _tr("enpty_info"), ""});
    return;
  }
  // Rounded up, so an odd last draw gets a page of its own: 5 draws make 3 pages, 1920 wide.
  const int pages = int(std::ceil(draws.size() / 2.0));
  _tickerLayer->setSize({pages * kTickerPage, _tickerLayer->size().height});
  for (size_t first = 0; first < draws.size(); first += 2) {
    auto* row = _tickerLayer->add<CardAwardNotifyView>();
    row->setPosition({float(first / 2) * kTickerPage, -kTickerRowDrop});
    // With 5 draws the rows start at draws 0, 2 and 4, at x = 0, 640 and 1280; draw 4 has no
    // partner.
    if (first + 1 < draws.size()) {
      row->initData(entry(draws[first]), entry(draws[first + 1]));
    } else {
      row->initData(entry(draws[first]));
      row->setStarAndTimeInvisible();
    }
  }
  // A single draw has nothing to alternate with and stays still. Two draws also fill just one
  // page, but that page does slide out and come back.
  if (draws.size() < 2) return;
  // The scheduler's, not the hall's, so that it runs on whatever pauses the hall; leaving stops it.
  _tickerTimer = scheduler().every(
      kTickerInterval,
      {this, [this, pages](double) {
         // With 3 pages the layer rests at 0, -640 and -1280. From -1280 it slides on to -1920,
         // leaving the strip empty, and is then put at 640, so the next tick brings the first page
         // in from the right.
         if (_tickerLayer->position().x <= -kTickerPage * (pages - 1)) {
           _tickerLayer->run(sequence(moveBy(kTickerSlide, {-kTickerPage, 0}), placeAt({kTickerPage, 0})));
         } else {
           _tickerLayer->run(moveBy(kTickerSlide, {-kTickerPage, 0}));
         }
       }});
}

void LotteryView::enterFlashSaleHandler() {
  _playSnd(SFX_CLICK);
  // The hall is left only if the feature's condition holds.
  if (gameData().checkSystemOpenCondition(Feature::FlashSale, true)) navigator().go(route::FlashSale{});
}

void LotteryView::flashSalePreviewHandler() {
  _playSnd(SFX_CLICK);
  ModalPopup::open<CardFlashSalePreview>(1);
}

}  // namespace client
