/*
 * Runs one country's draw screen. The constructor takes the pool's ids, reads the country from the
 * first one, binds the layout, then builds the carousel, subscribes to draw replies and fills in
 * prices and countdown. The draw buttons just pass the country to cardFlashSale(); the outcome
 * arrives in onDrawn, which starts the LotteryResult show and refreshes the labels. Two timers run
 * beside each other: one turns the carousel, the other counts down to the free draw. updateView
 * can be repeated, because it cancels the old countdown and empties the guarantee strip before
 * filling them again.
 */
#include "client/view/draw/CardFlashDetailView.h"

#include <fmt/format.h>

#include "client/config/AllConfig.h"
#include "client/config/SoundFiles.h"
#include "client/framework/Localization.h"
#include "client/manager/ResManager.h"
#include "client/manager/SoundManager.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/draw/CardFlashSalePreview.h"
#include "client/view/draw/CardFlashSaleView.h"
#include "client/view/draw/LotteryResult.h"
#include "config/card.pb.h"
#include "engine/action/Actions.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/layout/Layouts.h"
#include "engine/render/FrameCache.h"
#include "engine/text/Label.h"
#include "protocol/draw.pb.h"

namespace client {
using namespace engine;
namespace {

// Where the number stands in the guarantee strip, between its words.
constexpr float kNumberX = 132;

constexpr char kSheet[] = "draw/draw.plist";
constexpr char kBackground[] = "draw/draw_flash_bg.png";
// The turn interval must stay longer than the move, or a turn would start before the portraits
// reached their places.
constexpr double kTurnSeconds = 2.5, kMoveSeconds = 0.25, kBobSeconds = 1.5;
constexpr float kBobHeight = 30;
constexpr float kPortraitScale = 0.6f;
constexpr int kBobTag = 77;
constexpr Color kFreeGreen{0, 214, 40};
constexpr size_t kPlaces = 4;
// Front, left, back (hidden) and right.
constexpr struct {
  Vec2 offset;
  float scale;
  int opacity;
  // The greater order lies on top, so the front covers the left, the left covers the right, and
  // the hidden one passes behind them all.
  int order;
} kPlacesOf[kPlaces] = {
    {{0, 0}, 1.0f, 255, 4}, {{-250, 0}, 0.8f, 100, 3}, {{0, 0}, 0.5f, 0, 1}, {{250, 0}, 0.8f, 100, 2}};
// The greatest number that has a picture.
constexpr int kMostNumbered = 10;

// Hours aren't wrapped at a day: 90061 seconds give 25:01:01. Zero and negative times share the
// text of zero.
std::string clockText(int64_t seconds) {
  if (seconds <= 0) return "00:00:00";
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

}  // namespace

CardFlashDetailView::CardFlashDetailView(std::vector<int> configIds)
    : ViewWithEave("CardFlashDetailView"), _configIds(std::move(configIds)) {
  FrameCache::Instance().addSheet(kSheet);
  setTitleTextureName("#draw_flash_title.png");
  setHelpEnabled(false);
  setTabControlEnabled(false);
  // Behind the screen's own parts, which lie in the list container.
  auto* background = getListContainer().addChild(make<Sprite>(kBackground), -1);
  background->setPosition({getCanvasContentSize().width / 2, getCanvasContentSize().height / 2});
  // An empty pool, or a first id without a unit, leaves the country at 0.
  if (const auto* first = _configIds.empty() ? nullptr : AllConfig::unit().find(_configIds.front()))
    _country = first->country1();
  _prices = CardFlashSale::pricesOf(_country);

  Sprite* title = nullptr;
  Label* tenCost = nullptr;
  LayoutBinding binding(*this);
  binding.outlet("countryTitle", title)
      .outlet("carousel", _carousel)
      .outlet("tipBg", _tipBg)
      .outlet("labelFree", _labelFree)
      .outlet("labelOnceCost", _labelOnceCost)
      .outlet("labelTenCost", tenCost)
      .on("previewHandler",
          [this] {
            _playSnd(SFX_CLICK);
            ModalPopup::open<CardFlashSalePreview>(_country);
          })
      .on("onceHandler",
          [this] {
            _playSnd(SFX_CLICK);
            cardFlashSale().drawOnce(_country);
          })
      .on("tenHandler", [this] {
        _playSnd(SFX_CLICK);
        cardFlashSale().drawTen(_country);
      });
  // The outlets are used below without a null check, which relies on the binding requiring every
  // one of them.
  auto layout = Layouts::Instance().load("CardFlashDetailView.ccbi", binding.requireEveryOutlet());
  layout->setPosition({0, getCanvasContentSize().height - layout->size().height});
  getListContainer().addChild(layout);
  // The clamp keeps the frame name within 1 to 4 even when the country stayed 0, which then shows
  // the first title.
  title->setFrame(SpriteFrame(fmt::format("#draw_flash_country_{}.png", std::clamp(_country, 1, 4))));
  tenCost->setText(std::to_string(_prices.ten));
  buildCarousel();
  listen(cardFlashSale().drawn(), &CardFlashDetailView::onDrawn);
  updateView();
}

void CardFlashDetailView::onBackHandler() {
  _playSnd(SFX_CLICK_BACK);
  runningScene().replaceView(make<CardFlashSaleView>());
}

// A pool of more than four shows its first four.
void CardFlashDetailView::buildCarousel() {
  // An id without a unit or picture still gets an empty holder, so the portrait at index i starts
  // in place i and the turning order has no holes.
  for (size_t i = 0; i < std::min(_configIds.size(), kPlaces); ++i) {
    const auto* unit = AllConfig::unit().find(_configIds[i]);
    const Res picture = unit ? _res(unit->unit_pic()) : Res{};
    auto holder = make<Node>();
    holder->setCascadeOpacity(true);
    if (picture) {
      // This scale goes on the picture and not on the holder, whose own scale belongs to the place
      // and changes with every turn.
      picture.node->setScale(kPortraitScale);
      picture.showIn(*holder);
    }
    const auto& place = kPlacesOf[i];
    holder->setPosition(place.offset);
    holder->setScale(place.scale);
    holder->setOpacity(place.opacity);
    _portraits.push_back(_carousel->addChild(holder, place.order));
  }
  // An empty pool must stop here: front() needs an element, and turnCarousel takes a remainder by
  // the number of portraits.
  if (_portraits.empty()) return;
  bob(*_portraits.front(), true);
  schedule(kTurnSeconds, [this] { turnCarousel(); });
}

void CardFlashDetailView::bob(Node& portrait, bool forever) const {
  // Both moves are relative, so a bob that runs to its end leaves the portrait where it began.
  const Action once = sequence(moveBy(kBobSeconds, {0, kBobHeight}), moveBy(kBobSeconds, {0, -kBobHeight}));
  portrait.run(forever ? repeatForever(once) : once, kBobTag);
}

// The left one comes to the front, the front one goes right, the right one back, the hidden one left.
void CardFlashDetailView::turnCarousel() {
  const size_t count = _portraits.size();
  // With four portraits, the first turn makes _front 1: portrait 1 takes place 0, 2 takes place 1,
  // 3 takes place 2 and 0 takes place 3. With two, they swap between front and left. buildCarousel
  // holds the count to kPlaces, so j stays within kPlacesOf.
  _front = (_front + 1) % count;
  for (size_t j = 0; j < count; ++j) {
    Node& portrait = *_portraits[(_front + j) % count];
    const auto& place = kPlacesOf[j];
    // The 3 second bob starts 0.25 seconds after a turn and the next turn comes at 2.5, so it is
    // cut off on its way down. The moveTo below aims at an absolute place, so the leftover height
    // doesn't add up from turn to turn.
    portrait.stopAllActions();
    portrait.setZOrder(place.order);
    portrait.run(spawn(moveTo(kMoveSeconds, place.offset), scaleTo(kMoveSeconds, place.scale),
                       fadeTo(kMoveSeconds, place.opacity)));
    // The bob waits until the move is over, as both change the position and would disturb each
    // other.
    if (j == 0)
      portrait.run(sequence(delay(kMoveSeconds), call([this, &portrait] { bob(portrait, false); })));
  }
}

void CardFlashDetailView::updateView() {
  // Without this, a refresh after a draw would leave the old countdown writing to the same label
  // as the new one.
  _countdown.cancel();
  int64_t left = getLeftTimeForFree();
  if (left <= 0) {
    showFree();
  } else {
    _labelOnceCost->setText(std::to_string(_prices.once));
    _labelOnceCost->setColor(colors::kWhite);
    _labelFree->setText(_tr("lottery_free") + ":" + clockText(left));
    // The closure counts its own copy of the seconds and doesn't ask the model again. From 2, the
    // first tick shows 00:00:01 and the second switches to the free state and ends the timer.
    _countdown = schedule(1, [this, left]() mutable {
      if (--left > 0) return _labelFree->setText(_tr("lottery_free") + ":" + clockText(left));
      showFree();
      _countdown.cancel();
    });
  }
  _tipBg->removeAllChildren();
  const int left_draws = CardFlashSale::drawsToGuarantee(_prices.guarantee);
  if (left_draws > 0) {
    // Greater numbers are shown as the greatest picture: 14 draws left appear as 10. At 0 or below
    // the strip stays without a number.
    const int shown = std::min(left_draws, kMostNumbered);
    _tipBg->add<Sprite>(fmt::format("#draw_flash_num_{}.png", shown))
        ->setPosition({kNumberX, _tipBg->size().height / 2});
  }
}

// Reached from updateView and from the countdown's last tick. It changes labels alone; the button
// sends the same drawOnce whether the draw is free or paid.
void CardFlashDetailView::showFree() {
  _labelOnceCost->setText(_tr("lottery_free"));
  _labelOnceCost->setColor(kFreeGreen);
  _labelFree->setText("");
}

void CardFlashDetailView::onDrawn(const CardFlashSale::Reply& reply) {
  // A failed reply opens no show and leaves the labels as they were.
  if (reply.error() != reply.NO_ERROR_CODE) return;
  const bool isTen = cardFlashSale().lastWasTen();
  std::optional<int> guarantee;
  // A ten-draw passes no guarantee, which makes the show leave out the strip under the card.
  if (!isTen) guarantee = std::min(CardFlashSale::drawsToGuarantee(_prices.guarantee), kMostNumbered);
  LotteryResult::play(*this, cardFlashSale().results(),
                      {.isTen = isTen,
                       .isGold = true,
                       .isLoyaltyCost = false,
                       .tenCost = _prices.ten,
                       .costFrame = "draw_gold_icon.png",
                       .showsGrades = false,
                       .usesDrawLock = false,
                       .guarantee = guarantee,
                       .drawTenAgain = {this, [this] { drawTenAgain(); }}});
  updateView();
}

// Draws again at once; the server's reply decides whether the gold is there.
void CardFlashDetailView::drawTenAgain() { cardFlashSale().drawTenAgain(_country); }

}  // namespace client
