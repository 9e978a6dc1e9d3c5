/*
 * Keeps a talent node's widgets in step with a TalentItem, whose row and timer decide what is
 * shown. A tap leads to the level-up dialog, whose OK ends in Talent::raiseTalent, or during a
 * countdown to the finish-now dialog. netevent_Levelup starts the countdown, tick follows the
 * item's timer, and levelupDone moves the node to its next level and hands the nodes it unlocks to
 * the map. _isCounting, _isEnabled and _isCanUpdate are shared by these paths. setCurrentLevel has
 * to come first: without an item the dialogs return at once and the conditions are all false.
 */
#include "client/view/talent/TalentMapViewItem.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "client/common/Clock.h"
#include "client/common/EventType.h"
#include "client/framework/Localization.h"
#include "client/manager/ResManager.h"
#include "client/model/Prompts.h"
#include "client/model/hub/GameData.h"
#include "client/model/hub/SkillText.h"
#include "client/model/player/Player.h"
#include "client/model/talent/Talent.h"
#include "client/view/component/popup/MessageBoxHelp.h"
#include "client/view/component/tips/TipsInfo.h"
#include "client/view/component/toast/Toast.h"
#include "client/view/talent/TalentMapView.h"
#include "client/view/talent/TalentView.h"
#include "config/skill.pb.h"
#include "config/talent.pb.h"
#include "engine/core/NotificationCenter.h"
#include "engine/draw/ProgressTimer.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/text/RichLabel.h"
#include "engine/text/TextNode.h"
#include "engine/widget/Button.h"

namespace client {
using namespace engine;
namespace {

constexpr int kRisingAnimation = 5020197;
constexpr Vec2 kRisingAnimationPlace{150, 100};
constexpr int kTokenTalent = 3022;
constexpr float kRingHeightScale = 1.05f;
constexpr uint32_t kHolds = 62253, kFails = 16711680, kWhite = 16777215, kRequiredName = 16773120;
constexpr float kDescWidth =
    430;  // The width of the dialog's text box, so that the lock beside it stays clear.
// The width of the tip that onInfo opens; the two sizes below belong to the skill text inside the
// level-up dialog.
constexpr float kInfoWidth = 220;
constexpr float kInfoFontSize = 20, kInfoTextWidth = 400;

// A null node, or one that is not a TextNode, is passed over without a word.
void setText(Node* node, const std::string& text) {
  if (auto* label = dynamic_cast<TextNode*>(node)) label->setText(text);
}

uint32_t colourOf(bool holds) { return holds ? kHolds : kFails; }

// A level whose skill row is absent shows the table error text, so callers need no null check of
// their own.
std::string skillName(const TalentLevel& level) {
  return level.skill_item.row ? level.skill_item.row->skill_name() : _tr(Strings::TABLE_ERROR);
}

}  // namespace

// The tree and the map are held by reference and must outlive the node. Both buttons are
// dereferenced here, so they may not be null. There is no item yet, and getID and getCurrentLevel
// give 0 until setCurrentLevel succeeds.
TalentMapViewItem::TalentMapViewItem(const Components& components, const TalentTree& tree, TalentMapView& map)
    : _parts(components), _tree(tree), _map(map) {
  _parts.levelButton->tapped.connect(this, [this](Button&) { onLevelButton(); });
  _parts.infoButton->tapped.connect(this, [this](Button&) { onInfo(); });
}

// Swaps the item and redraws what depends on it. The same id is skipped unless forced;
// netevent_Levelup forces it to fetch the item again when only its timer may have changed.
void TalentMapViewItem::setCurrentLevel(int talentId, bool forced) {
  if (!forced && _item && _item->row->id() == talentId) return;
  std::shared_ptr<TalentItem> item;
  try {
    // The lookup goes into a local first, so if it throws, the node keeps its old item and its old
    // look.
    item = player().getTalentItemsByIDAlways(talentId);
  } catch (const std::exception&) {
    base::log::error("talent item not exist {}", talentId);
    return;
  }
  _item = std::move(item);
  setText(_parts.levelLabel, std::to_string(_item->row->level()));
  setText(_parts.name, skillName(*_item));
  _parts.background->setFrame("#talent_juanzou_" + std::to_string(_item->row->background()) + ".png");
  const std::string frame = iconFrame();
  _parts.levelButton->setPictures(frame, frame);
  // Applies the present state again, so that the frames just set are gray or white as before.
  setEnabled(_isEnabled);
  // Also clears the "almost finish" text that stopCountdown leaves standing.
  if (!_isCounting) _parts.countdown->setVisible(false);
}

// The picture depends on the tree id alone, so it is the same at each level of the talent; the
// button, the dialogs and the countdown ring share it.
std::string TalentMapViewItem::iconFrame() const {
  return "#talent_icons_level_" + std::to_string(_tree.ID) + ".png";
}

// Tests the current row, which holds the price and demands of the rise to the next level. Coins
// and bank points are reported, but enables() and raises() leave them out, because send can offer
// gold for what is short.
TalentMapViewItem::Conditions TalentMapViewItem::checkCondition_talent() const {
  Conditions result;
  if (!_item) return result;
  const cfg::TalentConfig& row = *_item->row;
  result.playerLevel = player().getLevel() >= row.player_level();
  result.pointsSpent = _map.getSumTalentPoint() >= row.total_talent_point();
  result.requiredTalent = true;
  // A condition of 0 means no other talent is required, so the test stays true.
  if (row.condition_talent() != 0) {
    result.required = TalentData::Instance().findLevel(row.condition_talent());
    result.requiredNode =
        result.required ? _map.getSubNodeItem(result.required->row->talent_root()) : nullptr;
    if (result.required && !result.requiredNode)
      base::log::error("the talnet is not on the map {}", row.condition_talent());
    // A required level that is not in the tables, or whose node is not on this map, counts as not
    // met.
    result.requiredTalent =
        result.requiredNode && result.requiredNode->getCurrentLevel() >= result.required->row->level();
  }
  result.coins = player().getCoin() >= row.cost();
  result.talentPoints = player().getTalentBankPoints() >= row.talent_point();
  result.topLevel = !_item->next;
  return result;
}

// What the player lacks for this rise, and the gold for it. Nothing is negative: a surplus of
// coins does not lower the price of missing points.
TalentMapViewItem::Shortfall TalentMapViewItem::shortfall() const {
  Shortfall result;
  if (!_item) return result;
  const cfg::TalentConfig& row = *_item->row;
  result.points = std::max<int64_t>(row.talent_point() - player().getTalentBankPoints(), 0);
  result.coins = std::max<int64_t>(row.cost() - player().getCoin(), 0);
  // The gold is in proportion to the missing part, rounded up. With 10 points needed, 7 in the
  // bank and a point_cost of 25, 3 / 10 * 25 = 7.5 gives 8. Points and coins are rounded
  // separately, before they are added.
  const auto share = [](int64_t short_, int64_t whole, int64_t price) -> int64_t {
    if (short_ <= 0 || whole <= 0) return 0;
    return static_cast<int64_t>(
        std::ceil(static_cast<double>(short_) / static_cast<double>(whole) * static_cast<double>(price)));
  };
  result.price = share(result.points, row.talent_point(), row.point_cost()) +
                 share(result.coins, row.cost(), row.coin_cost());
  return result;
}

// Rounded up, so time left never comes free when the level has a price. With a clear_cd_cost of
// 50, 90 seconds left and 600 in all, 50 * 90 / 600 = 7.5 gives 8.
int64_t TalentMapViewItem::finishPrice() const {
  if (!_item || _left <= 0) return 0;
  const cfg::TalentConfig& row = *_item->row;
  const int64_t whole = row.talent_next_level_time();
  if (whole <= 0) return 0;
  // The time left can exceed the row's time when the server's end is later; the cap keeps the
  // price at clear_cd_cost or below.
  const int64_t left = std::min(_left, whole);
  return static_cast<int64_t>(std::ceil(static_cast<double>(row.clear_cd_cost()) * static_cast<double>(left) /
                                        static_cast<double>(whole)));
}

void TalentMapViewItem::init() {
  if (!_isCounting) _parts.countdown->setVisible(false);
  setEnabledIf();
}

bool TalentMapViewItem::checkEnableCondtion() const { return checkCondition_talent().enables(); }

// True only at the step from disabled to enabled. As _isEnabled starts as true, a node that is
// open from the start gives false at its first call.
bool TalentMapViewItem::setEnabledIf() {
  // A rising node is kept gray, and its lines are left as they are.
  if (_isCounting) {
    setEnabled(false);
    return false;
  }
  const bool holds = checkEnableCondtion();
  // Must be worked out before setEnabled overwrites the old state.
  const bool becomes = holds && !_isEnabled;
  setEnabled(holds);
  setLineEnable(std::nullopt, holds);
  return becomes;
}

// Stores the answer for isCanUpdate and onLevelButton as well as showing the mark. It ignores a
// lack of coins or points, but any rise on the map takes the mark away.
bool TalentMapViewItem::checkCanUpdate() {
  _isCanUpdate = checkCondition_talent().raises() && !_map.isUpdating() && !_isCounting;
  _parts.mark->setVisible(_isCanUpdate);
  return _isCanUpdate;
}

// Changes the flag and the look only. The button is not switched off here, so a tap on a gray node
// still opens a dialog that shows which demands fail.
void TalentMapViewItem::setEnabled(bool enabled) {
  _isEnabled = enabled;
  _parts.background->setGray(!enabled);
  _parts.levelButton->setColor(enabled ? colors::kWhite : colors::kGray);
}

// Without a root the change reaches all lines that lead in; with one, only the line from that
// root.
void TalentMapViewItem::setLineEnable(std::optional<int> fromRoot, bool enabled) {
  for (const auto& [root, line] : _lines) {
    if (!fromRoot || *fromRoot == root) line->setGray(!enabled);
  }
}

void TalentMapViewItem::onLevelButton() {
  // netevent_Levelup clears both flags, so a counting node comes here. Once stopCountdown has run,
  // a tap opens the level-up dialog again.
  if (_isCounting && !_isCanUpdate && !_isEnabled) return onLevelUpFastFinish();
  showLevelUpDialog();
}

void TalentMapViewItem::showLevelUpDialog() {
  using namespace MessageBoxHelp;
  if (!_item) return;
  if (isMaxLevel()) return prompts().toast(_tr(Strings::TALENT_TOP_LEVEL));
  const Conditions is = checkCondition_talent();
  const cfg::TalentConfig& row = *_item->row;
  const int requiredLevel = is.required ? is.required->row->level() : 0;
  const std::string requiredName = is.required ? skillName(*is.required) : "TABLE_ERROR";

  // The order is that of the placeholders in the description: player level, tree name, points
  // spent, required talent.
  std::vector<RichMarkup::Argument> desc{
      RichMarkup::Run{.value = std::to_string(row.player_level()), .color = colourOf(is.playerLevel)},
      _map.getViewTypeLocalName(),
      RichMarkup::Run{.value = std::to_string(row.total_talent_point()), .color = colourOf(is.pointsSpent)},
  };
  if (row.condition_talent() == 0) {
    // The fourth argument is given even when nothing is required, so that the list keeps its
    // length.
    desc.emplace_back(std::string());
  } else {
    desc.emplace_back(
        RichMarkup::getRichTextCfgString(
            "DLGITEM_TALENT_UPGRADE_DESCBASE_CONDITION", {.color = kWhite},
            {RichMarkup::Run{.value = requiredName, .color = kRequiredName},
             RichMarkup::Run{.value = std::to_string(requiredLevel), .color = colourOf(is.requiredTalent)}}) +
        "</>");
  }
  const TalentSkill& skill = _item->skill_item;
  const TalentSkill* nextSkill = _item->next ? &_item->next->skill_item : nullptr;
  // No value leaves the label its own colour; red marks an amount the player cannot pay.
  const auto red = [](bool holds) { return holds ? std::nullopt : std::optional(colors::kRed); };
  MessageBox::Members members{
      {"lbl_pay", bindStringTTF(std::to_string(row.cost()), red(is.coins))},
      {"lbl_cost", bindStringTTF(std::to_string(row.talent_point()), red(is.talentPoints))},
      {"lbl_lv", bindStringTTF(std::to_string(row.level()) + "/" + std::to_string(_tree.max_level))},
      {"lbf_skillname", bindStringTTF(skillName(*_item))},
      {"lbl_desc_base",
       bindTTF2RichText(RichMarkup::Style{.color = kWhite, .size = Size{kDescWidth, 0}}, desc)},
      {"lbl_attack", bindStringTTF(skill.row ? skill.row->d1() : "")},
      {"lbl_attack_add", bindStringTTF(nextSkill && nextSkill->row ? nextSkill->row->d1() : "")},
      {"spr_skill", bindImageSprite(iconFrame())},
      {"lbl_time", bindStringTTF(Clock::format(row.talent_next_level_time()))},
      {"node_show_require",
       {.init = [shown = row.condition_talent() != 0](MessageBox&, Node& node) { node.setVisible(shown); }}},
      {"node_info",
       {.init =
            [text = skill.row ? formatSkillDesc(*skill.row, nextSkill ? nextSkill->row : nullptr) : ""](
                MessageBox&, Node& node) {
              node.removeAllChildren();
              auto label = make<RichLabel>(text, kInfoFontSize, Size{kInfoTextWidth, 0});
              label->setPosition({0, node.size().height});
              node.addChild(label);
            }}},
  };
  // Fixed when the dialog is built. OK stays available when only coins or points are short, since
  // send deals with that.
  const bool raises = is.raises();
  MessageBox::Events events{
      .event_MB_OK = {this,
                      [this](MessageBox& dialog) {
                        dialog.close();
                        send(true);
                      }},
      .event_NOMB_ENTER = {this, [raises](MessageBox& dialog) { dialog.setEnableOKButton(raises); }}};
  MessageBox::showTalentUpgrade(std::move(members), std::move(events));
}

// Asks first when gold must make up for a shortfall.
void TalentMapViewItem::send(bool) {
  // If a talent is already rising, nothing is sent; the screen goes to that talent's tab instead.
  // Tabs count from 0 and types from 1, so type 3 opens tab 2.
  const TalentReadiness readiness = TalentMapView::IsAnyOneCanUpdate();
  if (!readiness.Updating.empty()) {
    const TalentLevel* rising = TalentData::Instance().findLevel(readiness.Updating.front().talentId);
    if (rising) _map.screen().tabControlOnClick(rising->row->type() - 1, true);
    return;
  }
  const Shortfall missing = shortfall();
  const int talentId = getID();
  // Holds the item itself, not this node's pointer to it, so a later change of level cannot turn
  // the confirmed order into one for another talent.
  const auto sendNow = [item = _item, talentId,
                        buying = missing.price > 0 || missing.points || missing.coins] {
    // Marks the item before the request goes out. While the mark stands, tick holds the time left
    // still, and netevent_Levelup knows to fetch the item again.
    item->timer = TalentItem::kAwaitingAnswer;
    Talent::Instance().raiseTalent(talentId, buying);
  };
  if (!missing.points && !missing.coins) return sendNow();
  // The question names just what is short: both, points alone, or coins alone.
  const char* key = missing.points && missing.coins ? "tip_buy_coin_and_talent%{cost}"
                    : missing.points                ? "tip_buy_talent_point%{cost}"
                                                    : "tip_buy_coin%{cost}";
  prompts().ask(
      {.text = _tr(key, {{"cost", missing.price}}), .onConfirm = {this, [price = missing.price, sendNow] {
                                                                    // The money is compared at the moment of confirming,
                                                                    // as it may have changed while the question was
                                                                    // open.
                                                                    if (price > player().getMoney())
                                                                      return gameData().notifyForPoorMoney();
                                                                    sendNow();
                                                                  }}});
}

// Price and affordability are taken once, on opening; after that the countdown feeds the dialog
// through a tick listener.
void TalentMapViewItem::onLevelUpFastFinish() {
  using namespace MessageBoxHelp;
  if (!_item) return;
  const int64_t price = finishPrice();
  const bool affordable = price <= player().getMoney();
  // A new number for each dialog, so that closing one removes its own listener and no other.
  const int listener = ++_nextListener;
  MessageBox::Members members{
      {"lbl_levelmin", bindStringTTF(std::to_string(_item->row->level()))},
      {"lbl_levelmax", bindStringTTF(std::to_string(_item->row->level() + 1))},
      {"lbl_timer", bindStringTTF(Clock::format(_left))},
      {"lbl_money",
       bindStringTTF(std::to_string(price), affordable ? std::nullopt : std::optional(colors::kRed))},
      {"lbl_skillname", bindStringTTF(skillName(*_item))},
      {"spr_icon", bindImageSprite(iconFrame())},
  };
  const int talentId = getID();
  MessageBox::Events events{
      .event_MB_OK = {this,
                      [talentId](MessageBox& dialog) {
                        dialog.close();
                        Talent::Instance().finishTalentNow(talentId);
                      }},
      .event_NOMB_ENTER = {this,
                           [this, affordable, listener](MessageBox& dialog) {
                             dialog.setEnableOKButton(affordable);
                             // Held weakly, because the listener sits in this node's map and must
                             // not keep the dialog alive or touch it once it is gone.
                             base::Weak<MessageBox> held = &dialog;
                             _tickListeners[listener] = [held](int64_t left, float) {
                               if (!held) return;
                               if (auto* label = dynamic_cast<TextNode*>(&held->member("lbl_timer")))
                                 label->setText(Clock::format(left));
                               // At zero there is nothing left to buy, so OK is switched off even
                               // if the player could pay.
                               if (left <= 0) held->setEnableOKButton(false);
                             };
                           }},
      .event_NOMB_LEAVE = {this, [this, listener](MessageBox&) { _tickListeners.erase(listener); }}};
  MessageBox::showTalentFinishRightNow(std::move(members), std::move(events));
}

void TalentMapViewItem::onInfo() {
  if (!_item) return;
  const std::string desc = _item->skill_item.row ? formatSkillDesc(*_item->skill_item.row) : "";
  const std::string text =
      formatText(Strings::TALENT_LEVELUP_TIME_HIT, skillName(*_item), _item->row->level(), _tree.max_level,
                 desc, Clock::format(_item->row->talent_next_level_time()));
  // The tip's side depends on where the button is in the world. At (200, 300) it is left and high,
  // which gives the offset (120, 0) and LeftLeftUp; at (400, 100) it gets (-20, 120) and
  // RightRightDown.
  const Vec2 at = _parts.infoButton->toWorld(_parts.infoButton->size().center());
  const bool left = at.x < 260;
  const bool high = at.y > 220;
  StringTipOptions options{.size = {kInfoWidth, 0},
                           .offset = Vec2{left ? 120.f : -20.f, high ? 0.f : 120.f},
                           .direction = high ? (left ? TipDir::LeftLeftUp : TipDir::RightRightUp)
                                             : (left ? TipDir::LeftLeftDown : TipDir::RightRightDown),
                           .inWorld = true};
  TipsInfo::showStringTip(text, *_parts.infoButton, options);
}

// Starts the countdown, or stretches one that is running. The item's own timer, when positive,
// goes before the given end time.
void TalentMapViewItem::netevent_Levelup(int talentId, int64_t endTime) {
  // Has to come before the timer is read below, so that the end comes from the fetched item and
  // not from the waiting mark.
  if (_item && _item->timer == TalentItem::kAwaitingAnswer) setCurrentLevel(getID(), true);
  _isCanUpdate = false;
  _parts.mark->setVisible(false);
  setEnabled(false);
  const int64_t e = _item && _item->timer > 0 ? _item->timer : endTime;
  if (_isCounting) {
    // A later end lengthens the total by the same amount: from 1000 to 1060 adds 60 to both, so
    // the time already passed stays the same. An earlier end is not taken here; tick follows the
    // item's timer.
    if (e > 0 && _end < e) {
      _total += e - _end;
      _end = e;
    }
    return;
  }
  (void)talentId;
  startCountdown(e);
}

// Without a positive end the countdown runs the row's full time from now.
void TalentMapViewItem::startCountdown(int64_t e) {
  const Clock& clock = Clock::Instance();
  _isCounting = true;
  // The total comes from the row and not from the time left, so a rise joined midway starts with a
  // partly filled ring.
  _total = _item ? _item->row->talent_next_level_time() : 0;
  _end = e > 0 ? e : clock.getCurServerUtcTime() + _total;
  _left = std::max<int64_t>(_end - clock.getCurServerUtcTime(), 0);

  auto ring = make<ProgressTimer>(SpriteFrame(iconFrame()), ProgressTimer::Kind::Clockwise);
  ring->setPosition(_parts.levelButton->size().center());
  ring->setScaleY(kRingHeightScale);
  _ring = ring.get();
  _parts.levelButton->addChild(ring);

  _parts.countdown->setVisible(true);
  setText(_parts.countdown, Clock::format(_left));
  // The animation is added to the countdown's parent only if none is playing.
  if (Node* parent = _parts.countdown->parent(); parent && !_risingAnimation)
    _risingAnimation = _res(kRisingAnimation).loopIn(*parent, kRisingAnimationPlace);
  // An end already past needs no ticker; this one tick runs on into stopCountdown.
  if (_left <= 0) return tick();
  tick();
  if (!_ticker.isActive()) _ticker = scheduler().every(1.0, {this, [this](double) { tick(); }});
}

// Works from the server clock at each call rather than counting down, so a late or missed tick
// does no harm.
void TalentMapViewItem::tick() {
  const Clock& clock = Clock::Instance();
  // The item's timer wins over the stored end. A timer of 0 means the rise is over, so the end
  // becomes now and the time left 0.
  if (_item && _item->timer != _end) _end = _item->timer == 0 ? clock.getCurServerUtcTime() : _item->timer;
  // Must follow the line above, which has just copied the waiting mark into _end. Adding the old
  // _left to the present time keeps the display still until the answer comes.
  if (_item && _item->timer == TalentItem::kAwaitingAnswer) _end = clock.getCurServerUtcTime() + _left;
  _left = std::max<int64_t>(_end - clock.getCurServerUtcTime(), 0);
  // The share of time passed: with 600 in all and 150 left, (1 - 0.25) * 100 = 75. A total of 0
  // counts as full, which avoids a division by zero.
  const float percentage =
      _total > 0
          ? static_cast<float>((1.0 - static_cast<double>(_left) / static_cast<double>(_total)) * 100.0)
          : 100.f;
  if (_ring) _ring->setPercentage(percentage);
  setText(_parts.countdown, Clock::format(_left));
  // Goes through a copy, since a listener may lead to a dialog closing, and that erases its entry
  // from the map.
  const auto listeners = _tickListeners;
  for (const auto& [id, listener] : listeners) listener(_left, percentage);
  if (_left <= 0) stopCountdown(true);
}

// Ends the counting but not the rise itself: the level changes only in levelupDoneStep. With
// almostFinished, a text stays in the countdown's place until then.
void TalentMapViewItem::stopCountdown(bool almostFinished) {
  _left = 0;
  const auto listeners = _tickListeners;
  // A last call with 0 lets open dialogs switch off their OK before the listeners are dropped.
  for (const auto& [id, listener] : listeners) listener(0, 100);
  // The member is emptied before the node is removed, so nothing reached by the removal sees the
  // old pointer.
  if (_risingAnimation) std::exchange(_risingAnimation, nullptr)->removeFromParent();
  if (almostFinished) {
    _parts.countdown->setVisible(true);
    setText(_parts.countdown, _tr("almost finish"));
  } else {
    _parts.countdown->setVisible(false);
  }
  _tickListeners.clear();
  _isCounting = false;
  _ticker.cancel();
  if (_ring) std::exchange(_ring, nullptr)->removeFromParent();
}

// Without confirmation the level is not changed; the model is asked for the current rises instead,
// provided there is a next level to reach.
void TalentMapViewItem::levelupDone(bool confirmed, int talentId) {
  if (!confirmed) {
    if (!_item || !_item->next) {
      base::log::error("not exist the next level but still upgrade");
      return;
    }
    Talent::Instance().askForRises();
    return;
  }
  levelupDoneStep(talentId);
}

// Takes the id of the level that was raised from. The item may still be at that level or already
// one past it, and both cases end with the new level on show.
void TalentMapViewItem::levelupDoneStep(int talentId) {
  stopCountdown(true);
  if (!_item) return;
  int toShow = 0;
  if (talentId == getID()) {
    // Added before the followers are tested, because their pointsSpent test reads this sum.
    _map.setSumTalentPoint(_map.getSumTalentPoint() + _item->row->talent_point());
    if (!_item->next) return;
    toShow = _item->next->row->id();
  } else if (_item->pre && talentId == _item->pre->row->id()) {
    toShow = getID();
    // The item is ahead already, so the node steps back to the old level; the followers are then
    // tested against it as in the first case.
    setCurrentLevel(talentId);
  } else {
    base::log::error("not support, pls check logic");
    return;
  }
  if (_tree.ID == kTokenTalent) notifications().post(EventType::PLAYER_UPDATE);
  // Runs while this node still has the old level. Followers that lacked only spent points are
  // enabled here, and those waiting for the new level stay disabled for the list below.
  for (auto& [root, path] : _paths) path.first->setEnabledIf();
  setCurrentLevel(toShow);
  _parts.countdown->setVisible(false);
  std::vector<TalentMapViewItem*> unlocked;
  for (auto& [root, path] : _paths) {
    // Now the new level counts. If a follower requires level 3 and this node went from 2 to 3, it
    // was left disabled above but passes here, so the map receives it as unlocked.
    if (!path.first->isEnabled() && path.first->checkEnableCondtion()) unlocked.push_back(path.first);
  }
  _map.ShowLevelupAction(*this, std::move(unlocked));
}

Vec2 TalentMapViewItem::getAbsoluteButtonPostion(float dx, float dy) const {
  return _parts.levelButton->toWorld(_parts.levelButton->size().center()) + Vec2{dx, dy};
}

Node& TalentMapViewItem::getCompBtn() const { return *_parts.levelButton; }
Node& TalentMapViewItem::getCompHit() const { return *_parts.infoButton; }

void TalentMapViewItem::playLevelupButtonAnimation(int resourceId) const {
  _res(resourceId).showIn(*_parts.levelButton, _parts.levelButton->size().center(), 10);
}

// Names the level the item holds now, so the new level must be set before this is called.
void TalentMapViewItem::ShowLevelupDone() const {
  if (!_item) return;
  // What else has ended is told once this toast has gone.
  Toast::showStringWithEndAction(Strings::TALENT_HIT_LEVELUP_DONE, screenCenter(),
                                 {&Talent::Instance(), [] { Talent::Instance().RecallTimer(); }},
                                 skillName(*_item), _item->row->level());
}

// The ticker, the listeners and the button handlers can all call back into this node, so they are
// cut off before it goes away.
void TalentMapViewItem::onCleanup() {
  _ticker.cancel();
  _tickListeners.clear();
  _parts.levelButton->tapped.disconnect(this);
  _parts.infoButton->tapped.disconnect(this);
}

}  // namespace client
