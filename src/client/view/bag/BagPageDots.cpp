/*
 * Turns the grid's scroll offset into a page number and draws a centred row of dots with a marker
 * over that page.
 */
#include "client/view/bag/BagPageDots.h"

#include <cmath>

#include "engine/draw/Sprite.h"

namespace client {
using namespace engine;
namespace {

constexpr int kLeastDots = 5;
constexpr float kLeastSpacing = 20;
// How far into the next page the grid must be moved before it counts as shown.
constexpr float kPageShare = 0.66f;

}  // namespace

int BagPageDots::pageAt(float offsetX, float pageWidth, int pages) {
  if (pageWidth <= 0) return 1;
  // Offsets go negative as the grid moves on: with pages 100 wide, -60 gives floor(0.06) = 0 and
  // page 1, -70 gives floor(-0.04) = -1 and page 2.
  const int page = -static_cast<int>(std::floor((offsetX + kPageShare * pageWidth) / pageWidth)) + 1;
  return std::clamp(page, 1, std::max(pages, 1));
}

void BagPageDots::show(int pages, int page) {
  if (!_current) {
    _current = add<Sprite>("#page_index_1.png");
    _current->setZOrder(1);
    _current->setVisible(false);
  }
  while (std::ssize(_dots) < std::max(kLeastDots, pages + 1)) {
    _dots.push_back(add<Sprite>("#page_index_0.png"));
    _dots.back()->setVisible(false);
  }
  if (page == _page && pages == _pages) return;
  _page = page;
  _pages = pages;
  const float spacing = std::max(kLeastSpacing, _dots.front()->size().width);
  // Centres the row on 0: five pages 20 apart start at -40.
  const float first = -spacing * (pages - 1) / 2;
  for (int dot = 0; dot < std::ssize(_dots); ++dot) {
    _dots[dot]->setVisible(dot < pages);
    _dots[dot]->setPosition(first + spacing * dot, 0);
  }
  _current->setVisible(pages > 0);
  _current->setPosition(first + spacing * (page - 1), 0);
}

}  // namespace client
