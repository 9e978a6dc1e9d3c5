/*
 * Loads the layout of the result sheet and shows, hides or fills its named nodes as callers ask.
 * The constructor binds the outlets, loads the layout and then hangs the drop strip and the
 * experience bar into it, so the other methods can count on both. The level-up panel and the drops
 * take turns by swapping visibility. For experience, showExperience sets the starting level and
 * percent, runExperience moves the bar, and _shownLevel keeps the number that is counted up on the
 * way.
 */
#include "client/view/battle/result/ResultBoard.h"

#include "client/framework/Localization.h"
#include "client/model/Navigator.h"
#include "client/model/Routes.h"
#include "client/model/enhance/Enhance.h"
#include "client/model/enhance/EquipmentRules.h"
#include "client/model/hub/GameData.h"
#include "client/model/package/Package.h"
#include "client/view/battle/result/CardProgressRow.h"
#include "client/view/battle/result/DropStrip.h"
#include "client/view/component/TextColors.h"
#include "client/view/component/controls/ProgressBarView.h"
#include "client/view/component/tips/TipPic.h"
#include "engine/action/Actions.h"
#include "engine/layout/Layouts.h"
#include "engine/text/Label.h"

namespace client {
using namespace engine;
namespace {

constexpr Vec2 kExpBarPosition{-263, 12};
constexpr Vec2 kEquipmentDot{110, 105};
constexpr Vec2 kSurmountDot{115, 105};
constexpr float kBoldOutline = 0.7f;
constexpr int kLineUpHints[] = {1, 3, 4};

bool canImproveEquipment(const CardPtr& card) {
  // One slot that can gain either a level or a grade is enough for the card to count.
  return std::ranges::any_of(kEquipmentTypes, [&](EquipmentType slot) {
    return getEquipmentsLvUpEnabled(*card, slot) || getEquipmentsGradeUpEnabled(*card, slot);
  });
}

bool canSurmount(const CardPtr& card) { return Enhance::isCardCanSurmounted(card.get()); }

}  // namespace

ResultBoard::ResultBoard(LayoutBinding& binding, bool canRetry) {
  // The outlets are registered before the load that fills them; _nodeDropContainer is already used
  // right after it, to hold the drop strip.
  binding.outlet("lableCoin", _lableCoin)
      .outlet("lableExp", _lableExp)
      .outlet("nodeDropContainer", _nodeDropContainer)
      .outlet("nodeLevelUp", _nodeLevelUp)
      .on("hintHandler", this, &ResultBoard::hintHandler);
  _layout = addChild(Layouts::Instance().load("ResultBoard.ccbi", binding));

  const std::pair<const char*, std::string> captions[] = {{"labelPreLevel", _tr("level")},
                                                          {"label_preLevel", _tr("level")},
                                                          {"label_preLeadship", _tr("leadship")},
                                                          {"label_preGain", _tr("gain")}};
  for (const auto& [label, text] : captions) _layout->get<Label>(label).setText(text + ":");
  node("btnRetry").setVisible(canRetry);
  _dropStrip = _nodeDropContainer->add<DropStrip>();
  _expBar =
      node("nodeAwardContainer")
          .add<ProgressBarView>("#battle_result_progress_blue_bg.png", "#battle_result_progress_blue.png");
  _expBar->setName("expBar");
  _expBar->setAnchorPoint(anchor::kBottomLeft);
  _expBar->setPosition(kExpBarPosition);
}

Node& ResultBoard::node(std::string_view name) const { return _layout->get<Node>(name); }

void ResultBoard::setNumber(std::string_view label, int number) {
  _layout->get<Label>(label).setText(std::to_string(number));
}

void ResultBoard::showTitle(bool isVictory) {
  // This only turns a title on and never hides the other one, so it expects to be told one outcome
  // per sheet.
  node(isVictory ? "winTitle" : "loseTitle").setVisible(true);
  node("rays").setVisible(isVictory);
}

void ResultBoard::showWinPanel() { node("nodeWin").setVisible(true); }

void ResultBoard::showLosePanel() {
  node("nodeLose").setVisible(true);
  const CardList lineUp = package().getBattleCards();
  // A single card that qualifies is enough for a dot, and the two dots are decided independently,
  // so both may show.
  if (std::ranges::any_of(lineUp, canImproveEquipment)) markHint("btnEquipmentUp", kEquipmentDot);
  if (std::ranges::any_of(lineUp, canSurmount)) markHint("btnCardGradeUp", kSurmountDot);
}

void ResultBoard::markHint(std::string_view button, Vec2 position) {
  node(button).add<TipPic>()->setPosition(position);
}

void ResultBoard::hintHandler(Node& button) {
  // Buttons tagged 1, 3 and 4 share one destination; a tap on a button with another tag does
  // nothing here.
  if (std::ranges::count(kLineUpHints, button.tag())) navigator().go(route::PlayStates{.position = 1});
}

void ResultBoard::showButtons(bool isVisible) {
  node("buttonMenu").setVisible(isVisible);
  node("btnDetail").setVisible(isVisible);
}

void ResultBoard::showAmounts(const std::string& coin, const std::string& points,
                              std::optional<Color> color) {
  _lableCoin->setText(coin);
  _lableExp->setText(points);
  if (!color) return;
  for (Label* label : {_lableCoin, _lableExp}) {
    label->setColor(*color);
    // On the dark plate the red needs a light rim, and the green only more weight.
    *color == pnRED ? label->setOutline(colors::kWhite) : label->setOutline(*color, kBoldOutline);
  }
}

void ResultBoard::showScoreIcon() {
  node("spriteBattleScore").setVisible(true);
  node("spriteExpIcon").setVisible(false);
}

void ResultBoard::setDropsNote(const std::string& text) { _layout->get<Label>("noDrops").setText(text); }

void ResultBoard::showDrops(const std::vector<FightDrops::Drop>& drops) {
  node("noDrops").setVisible(drops.empty());
  // An empty list is passed on as well, so that cells of an earlier list do not stay beside the
  // note.
  _dropStrip->show(drops);
}

void ResultBoard::showBattleCards(const CardList& lineUp) {
  node("emblem").setVisible(false);
  node("cardPlace").setVisible(true);
  node("cardPlace").add<CardProgressRow>(lineUp);
}

void ResultBoard::showLevelUp(const PlayerGains& gains) {
  _nodeLevelUp->setVisible(true);
  _nodeDropContainer->setVisible(false);
  node("panels").setVisible(false);
  // The tuple holds references into gains, so neither standing is copied.
  const auto& [before, after] = std::tie(gains.before, gains.after);
  setNumber("lableOldLevel", before.level);
  setNumber("labelNewLevel", after.level);
  setNumber("lableOldCost", before.leadShip);
  setNumber("labelNewCost", after.leadShip);
  setNumber("lableOldHp", before.spirit);
  setNumber("lableNewHp", after.spirit);
  setNumber("lableOldFriendMax", before.friendLimit);
  setNumber("lableNewFriendMax", after.friendLimit);
  // Only this row depends on a change: a limit that stays at 20 hides it, while 20 to 25 shows it.
  // The rows above are filled even when both numbers are equal.
  node("friendRow").setVisible(before.friendLimit != after.friendLimit);
}

void ResultBoard::hideLevelUp() {
  _nodeLevelUp->setVisible(false);
  _nodeDropContainer->setVisible(true);
  node("panels").setVisible(true);
}

void ResultBoard::yieldLevelUpTitle(double hiddenSeconds, double fadeSeconds) {
  Node& title = node("levelUpTitle");
  // Made transparent at once, since the fade begins only after the delay and the title would
  // otherwise be seen until then.
  title.setOpacity(0);
  title.run(sequence(delay(hiddenSeconds), fadeIn(fadeSeconds)));
}

// The assignment inside the argument also stores the level, from which the bar's callback counts
// on.
void ResultBoard::showLevel(int level) { setNumber("lableLevel", _shownLevel = level); }

void ResultBoard::showExperience(const PlayerGains::Standing& standing) {
  showLevel(standing.level);
  _expBar->setPercent(standing.percent);
  // Each time the bar fills up, the number rises by one: starting at level 9, two fills show 10
  // and then 11.
  _expBar->setFullPercentCallback({this, [this] { showLevel(_shownLevel + 1); }});
}

void ResultBoard::runExperience(const PlayerGains& gains) {
  // With a negative percent on either side nothing runs, and the bar and level stay as they were.
  if (gains.before.percent < 0 || gains.after.percent < 0) return;
  // The level is copied into the closure because gains is only a reference and may be gone when
  // the bar finishes. Setting it outright at the end overrides the counted number, so the sheet
  // closes on the true level however many fills were counted.
  const auto finish = [this, level = gains.after.level] {
    stopExperience();
    showLevel(level);
  };
  _expBar->startProgressing({this, finish}, gains.before.percent, gains.after.percent);
}

void ResultBoard::stopExperience() { _expBar->stopProgressBar(); }

}  // namespace client
