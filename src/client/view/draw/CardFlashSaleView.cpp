/*
 * Lays out the limited-time hall: it asks CardFlashSale for each country's pool on the current
 * weekday and sets a tile for each pool that isn't empty, two to a row.
 */
#include "client/view/draw/CardFlashSaleView.h"

#include <algorithm>

#include "client/model/draw/CardFlashSale.h"
#include "client/view/draw/CardFlashSaleItem.h"
#include "engine/draw/Sprite.h"
#include "engine/render/FrameCache.h"

namespace client {
using namespace engine;
namespace {

constexpr char kSheet[] = "draw/draw.plist";
constexpr char kBackground[] = "draw/draw_flash_bg.png";
constexpr int kCountries = 4;
constexpr float kGap = 8;

}  // namespace

CardFlashSaleView::CardFlashSaleView() : ViewWithEave("CardFlashSaleView") {
  FrameCache::Instance().addSheet(kSheet);
  setTitleTextureName("#draw_flash_title.png");
  setHelpEnabled(false);
  setTabControlEnabled(false);
  // Behind the screen's own parts, which lie in the list container.
  auto* background = getListContainer().addChild(make<Sprite>(kBackground), -1);
  background->setPosition({getCanvasContentSize().width / 2, getCanvasContentSize().height / 2});

  const Size canvas = getCanvasContentSize();
  const int weekday = CardFlashSale::weekday();
  int place = 0;
  for (int country = 1; country <= kCountries; ++country) {
    auto units = CardFlashSale::poolOf(country, weekday);
    // place counts the tiles and not the countries, so a country without a pool leaves no hole in
    // the grid.
    if (units.empty()) continue;
    // The star is the first unit of the pool and has to be read here, before the next line moves
    // the list away.
    auto tile = make<CardFlashSaleItem>(units.front());
    tile->setUnits(std::move(units));
    // The two rows of tiles shrink, if need be, to the canvas, which ends above the ticker's strip.
    const float rows = (kCountries + 1) / 2;
    // The integer division makes two rows of four countries. A canvas 608 high with tiles of 392
    // gives 600 / 800, a scale of 0.75; larger canvases stop at 1.
    const float scale = std::min(1.f, (canvas.height - kGap) / (rows * (tile->size().height + kGap)));
    tile->setScale(scale);
    const Size size = tile->size() * scale;
    // Centres both columns with their gap: a canvas of 640 and tiles of 300 leave 16 on either
    // side.
    const float left = (canvas.width - 2 * size.width - kGap) / 2;
    const float top = canvas.height - kGap;
    // Places fill from the upper left: place 3 gets column 1 and row 1, its lower edge two tile
    // heights and two gaps beneath top.
    tile->setPosition(
        {left + (place % 2) * (size.width + kGap), top - (place / 2 + 1) * (size.height + kGap)});
    getListContainer().addChild(tile);
    ++place;
  }
}

}  // namespace client
