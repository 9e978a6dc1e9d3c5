/*
 * Runs the part of a melt that the card and chip pages share. Derived pages hand over their list
 * through `refinedCount`, `figures` and `drawSlot`, and `showSlots` turns it into drawings, ids
 * and totals. Refine checks the choice and the coins, asks, and sends through `sendRefine`. A
 * successful reply of the page's own kind starts the timeline behind a mask, and the derived page
 * must call `endMelt` when it is over, since that lifts the mask and floats the gains.
 */
#include "client/view/soul/CardSoulRefinePage.h"

#include <fmt/format.h>

#include <algorithm>

#include "client/model/Prompts.h"
#include "client/model/player/Player.h"
#include "client/model/soul/CardSoul.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/soul/SoulCaption.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/layout/Layouts.h"
#include "engine/layout/Timelines.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace client {
using namespace engine;
namespace {

constexpr int kMaskPriority = -1000;
constexpr int kHelpZ = 1000;
// Each gain rises from further down, a moment after the one before.
constexpr float kGainStep = 40;
constexpr double kGainDelay = 0.3;

}  // namespace

// `Kind` holds its outlet and timeline names as bare pointers, so they must outlive the page, as
// string literals do.
template <int Slots>
CardSoulRefinePage<Slots>::CardSoulRefinePage(std::string name, Size size, Kind kind)
    : CardSoulPage(std::move(name)), _kind(std::move(kind)) {
  setSize(size);
  listen(cardSoul().refined(), &CardSoulRefinePage::onRefined);
}

template <int Slots>
void CardSoulRefinePage<Slots>::loadLayout(LayoutBinding& binding, const std::string& file) {
  // The derived constructor has already put its own handlers on the binding. The load comes last
  // because it requires every outlet named here to be found, and later code uses these pointers
  // without a null check.
  binding.outlets("node_addCard{i}", _slots)
      .outlets("node_anim{i}", _effects)
      .outlet("node_anim", _effectLayer)
      .outlet("bn_patchAdd", _patchAdd)
      .outlet("bn_xilian", _refine)
      .outlet("label_preGain", _preGain)
      .outlet("label_preCost", _preCost)
      .outlet("label_cost", _costLabel)
      .outlet(_kind.soulOutlet, _soulLabel)
      .outlet("label_gainCoin", _coinLabel)
      .outlet(LayoutBinding::kTimelinesOutlet, _timelines)
      .on("patchAddCallback", this, &CardSoulRefinePage::patchAddCallback)
      .on("xilianCallback", this, &CardSoulRefinePage::xilianCallback)
      .on("addCardCallback", this, &CardSoulRefinePage::addCardCallback);
  addChild(Layouts::Instance().load(file, binding.requireEveryOutlet()));
}

template <int Slots>
void CardSoulRefinePage<Slots>::onEnter() {
  CardSoulPage::onEnter();
  _effectLayer->setVisible(false);
  outlineCaption(*_preGain, _tr("will get"));
  outlineCaption(*_preCost, _tr("pre_cost_desc"));
  showSlots();
}

template <int Slots>
void CardSoulRefinePage<Slots>::onExit() {
  // Leaving in mid-melt must take the mask along, as `endMelt` may then not run to lift it.
  _mask.remove();
  CardSoulPage::onExit();
}

template <int Slots>
void CardSoulRefinePage<Slots>::emptySlot(int slot) {
  _slots[slot - 1]->removeAllChildren();
  _shownIds[slot - 1] = 0;
}

template <int Slots>
void CardSoulRefinePage<Slots>::showSlots() {
  // Clearing the whole row first keeps a shorter list from leaving old drawings behind. With eight
  // chips refined on the six-slot page, `shown` is 6 and the other two count only through
  // `refinedCount` and whatever `figures` makes of them.
  for (int slot = 1; slot <= Slots; ++slot) emptySlot(slot);
  const int shown = std::min(Slots, refinedCount());
  _refine->setEnabled(shown > 0);
  for (int slot = 1; slot <= shown; ++slot) _shownIds[slot - 1] = drawSlot(*_slots[slot - 1], slot);
  computeFigures();
}

template <int Slots>
Button& CardSoulRefinePage<Slots>::addRemoveButton(Node& place, const std::string& name, Vec2 at) {
  auto* remove = place.add<Button>(SpriteFrame("#bn_soul_jian0.png"));
  remove->setName(name);
  remove->setPosition(at);
  return *remove;
}

template <int Slots>
void CardSoulRefinePage<Slots>::computeFigures() {
  const SoulFigures shown = figures();
  _cost = shown.cost;
  _soul = shown.soul;
  _coin = shown.coin;
  _costLabel->setText(fmt::format("{}", _cost));
  _soulLabel->setText(fmt::format("{}", _soul));
  _coinLabel->setText(fmt::format("{}", _coin));
}

template <int Slots>
void CardSoulRefinePage<Slots>::removed(int id, int before) {
  // More refined than slots means a hidden one may move up, so the row is drawn again: on the
  // five-slot page, 6 before leads to a redraw. With 5 or fewer before, only the removed one's
  // slot is emptied and the others keep their places, leaving a gap.
  if (before > Slots) return showSlots();
  const auto slot = std::ranges::find(_shownIds, id);
  if (slot != _shownIds.end()) emptySlot(static_cast<int>(slot - _shownIds.begin()) + 1);
  // `before` still counts the removed one, so above 1 means that something is left to melt.
  _refine->setEnabled(before > 1);
  computeFigures();
}

template <int Slots>
void CardSoulRefinePage<Slots>::xilianCallback() {
  if (refinedCount() == 0) return prompts().toast(_tr(_kind.noneChosen));
  // The cost is worked out again just before it is compared with the player's coins, so the check
  // does not rest on an older figure.
  computeFigures();
  if (player().getCoin() < _cost) return prompts().toast(_tr("not enough coin"));
  std::string question = _tr(_kind.question);
  if (const std::string names = meltedNames(); !names.empty())
    question += "\n" + _tr("card_soul_melts_%{names}", {{"names", names}});
  // Nothing is sent until the player confirms; `sendRefine` then reads the choice as it stands at
  // that moment.
  prompts().ask({.text = question, .onConfirm = {this, [this] { sendRefine(); }}});
}

// A melt of the other page's kind, answered after the player moved here, burns nothing on this one.
template <int Slots>
void CardSoulRefinePage<Slots>::onRefined(const proto::ReqJianghunResult& reply) {
  if (reply.result() != proto::ReqJianghunResult::Success || cardSoul().lastWasChips() != _kind.meltsChips)
    return;
  // Stored before the animation starts, since that uses it to decide how many slots burn.
  _sentCount = cardSoul().lastCount();
  playRefineAnim();
}

template <int Slots>
void CardSoulRefinePage<Slots>::playRefineAnim() {
  // Any earlier mask goes first, so the page holds one at most. The new one has opacity 0 and
  // leaves the slots and their effects in view.
  _mask.remove();
  _mask = Mask::show({.opacity = 0, .priority = kMaskPriority});
  _effectLayer->setVisible(true);
  // With three sent, effects 1 to 3 show and the rest are hidden; a count above `Slots` simply
  // shows them all.
  for (int slot = 1; slot <= Slots; ++slot) _effects[slot - 1]->setVisible(slot <= _sentCount);
  _timelines->play(_kind.timeline);
}

template <int Slots>
void CardSoulRefinePage<Slots>::endMelt() {
  _effectLayer->setVisible(false);
  for (int slot = 1; slot <= Slots; ++slot) emptySlot(slot);
  _cost = _soul = _coin = 0;
  for (auto* label : {_costLabel, _soulLabel, _coinLabel}) label->setText("0");
  _refine->setEnabled(false);
  const GainedItems& gains = cardSoul().lastGains();
  for (size_t index = 0; index < gains.size(); ++index) {
    // Counting from 1, the first gain gets offset -40 and no delay, the second -80 after 0.3, the
    // third -120 after 0.6.
    const float step = static_cast<float>(index + 1);
    prompts().floatGain(gains[index], -kGainStep * step, kGainDelay * (step - 1));
  }
  _mask.remove();
}

template <int Slots>
void CardSoulRefinePage<Slots>::onHelpHandler() {
  auto* help = runningScene().addChild(make<HelpView>(), kHelpZ);
  help->addHelpBox(_kind.helpBox);
  // The order must match `helpBubbles`, as the two are paired by index. `_slots[1]` is the second
  // slot.
  const Node* targets[] = {_slots[1], _soulLabel, _patchAdd, _refine};
  for (size_t index = 0; index < std::size(targets); ++index) {
    const HelpBubble& bubble = _kind.helpBubbles[index];
    help->addHelpItem(bubble.row, targets[index], bubble.offset, bubble.arrow);
  }
}

// The card page's five slots and the chip page's six.
template class CardSoulRefinePage<5>;
// The template's bodies are in this source file, so a page with another number of slots needs its
// own line here or it will not link.
template class CardSoulRefinePage<6>;

}  // namespace client
