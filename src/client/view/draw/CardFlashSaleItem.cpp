/*
 * Fills one country's tile from the star's unit record and opens that country's draw from its
 * button. The star id given to the constructor serves for the looks alone; the pool has to follow
 * through setUnits, and until it does a press gives the click sound and nothing more.
 */
#include "client/view/draw/CardFlashSaleItem.h"

#include <fmt/format.h>

#include "base/Utf8.h"
#include "client/config/AllConfig.h"
#include "client/config/SoundFiles.h"
#include "client/manager/ResManager.h"
#include "client/manager/SoundManager.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/draw/CardFlashDetailView.h"
#include "config/card.pb.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/layout/Layouts.h"
#include "engine/text/BitmapLabel.h"

namespace client {
using namespace engine;
namespace {

constexpr float kPortraitScale = 0.45f;

}  // namespace

CardFlashSaleItem::CardFlashSaleItem(int starId) : BaseView("CardFlashSaleItem") {
  Node *portrait = nullptr, *button = nullptr;
  Sprite* title = nullptr;
  BitmapLabel* name = nullptr;  // In the drawn letters of generals' names, one character to a line.
  LayoutBinding binding(*this);
  binding.outlet("portrait", portrait)
      .outlet("countryTitle", title)
      .outlet("name", name)
      .outlet("recruitBtn", button)
      .on("recruitHandler", this, &CardFlashSaleItem::recruitHandler);
  auto layout = Layouts::Instance().load("CardFlashSaleItem.ccbi", binding.requireEveryOutlet());
  // The size is taken before the star is looked up, so a tile with an unknown star still has its
  // measures, though no name, title or portrait of its own.
  setSize(layout->size());
  addChild(layout);
  const auto* star = AllConfig::unit().find(starId);
  if (!star) return;
  button->setName(fmt::format("flashRecruit{}", star->country1()));
  title->setFrame(SpriteFrame(fmt::format("#draw_flash_country_{}.png", star->country1())));
  if (const Res picture = _res(star->unit_pic())) {
    picture.node->setScale(kPortraitScale);
    picture.showIn(*portrait);
  }
  name->setText(verticalName(star->unit_cardname()));
}

std::string CardFlashSaleItem::verticalName(std::string_view name) {
  std::string lines;
  for (const auto character : base::utf8::characters(name)) {
    // The break goes in front of every character but the first, so nothing trails: ABC becomes A,
    // B and C on three lines, and an empty name stays empty.
    if (!lines.empty()) lines += '\n';
    lines += character;
  }
  return lines;
}

void CardFlashSaleItem::recruitHandler() {
  _playSnd(SFX_CLICK);
  if (_units.empty()) return;
  // The new view takes the ids by value, so it doesn't depend on this tile once the hall is
  // replaced.
  runningScene().replaceView(make<CardFlashDetailView>(_units));
}

}  // namespace client
