/*
 * Draws a small card from a unit's config row. The constructor binds the layout's nodes once and
 * each setCard rewrites their content, so one view can serve card after card. Only the visibility
 * of the name carries over.
 */
#include "client/view/component/card/MiddleCardHeadView.h"

#include "client/config/AllConfig.h"
#include "client/manager/ResManager.h"
#include "client/model/item/Card.h"
#include "client/view/component/card/CardArt.h"
#include "config/card.pb.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/Layouts.h"
#include "engine/text/Label.h"

namespace client {
using namespace engine;
namespace {

constexpr int kPurpleGlow = 5020174;
constexpr int kGoldenGlow = 5020176;
constexpr Vec2 kGlowShift{0, -60};
constexpr float kGlowScale = 20.0 / 7;

}  // namespace

MiddleCardHeadView::MiddleCardHeadView() {
  setName("MiddleCardHeadView");
  engine::LayoutBinding binding(*this);
  binding.outlet("cardAvatarBg", _cardAvatarBg)
      .outlet("cardAvatar", _cardAvatar)
      .outlet("jobBg", _jobBg)
      .outlet("cardName", _cardName);
  _jobs.registerWith(binding);
  addChild(engine::Layouts::Instance().load("MiddleCardHeadView.ccbi", binding.requireEveryOutlet()));
  setSize(_cardAvatarBg->size());
}

void MiddleCardHeadView::setCard(const Card& card) { setCard(card.getConfigId()); }

void MiddleCardHeadView::setCard(int configId) {
  const auto& unit = AllConfig::unit().at(configId);
  const int rank = unit.card_rank() + 1;
  drawAvatarBg(rank);
  card_art::replace(*_cardAvatar, unit.unit_pic());
  // Takes away the previous card's glow, which was added as a child here and would otherwise stay
  // on a card of lower rank.
  _cardAvatar->removeAllChildren();
  // Only the top two grades glow, each with its own effect; a glow that fails to resolve is left
  // out.
  if (rank >= kTopGrade - 1) {
    const Res glow = _res(rank == kTopGrade ? kGoldenGlow : kPurpleGlow);
    if (glow) glow.loopIn(*_cardAvatar, _cardAvatar->size().center() + kGlowShift, -1)->setScale(kGlowScale);
  }
  _cardName->setText(unit.unit_name());
  card_art::replace(*_jobBg, card_art::kMiddleJobPlate + rank);
  // Types count from 1 in the order of the signs: 3 shows the archer, and a number outside 1 to 10
  // hides them all.
  _jobs.show(unit.unit_type());
}

void MiddleCardHeadView::drawAvatarBg(int rank) {
  card_art::replace(*_cardAvatarBg, card_art::kMiddleFrame + rank);
}

void MiddleCardHeadView::setNameVisible(bool isVisible) { _cardName->setVisible(isVisible); }

}  // namespace client
