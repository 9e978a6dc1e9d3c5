/*
 * Shows one talent tree as a map that scrolls sideways, with a floating panel for the bank of
 * talent points. The constructor turns the layout's tagged nodes and lines into linked items,
 * subscribes to the talent events and fills in the player's data. From then on the events start
 * countdowns or play level-up shows, and checkCurrentData() brings items and panel into line with
 * the player. A talent's show is held back while the bank's animation runs. cleanUp() undoes
 * subscriptions, timers and sprite sheets, and does so once.
 */
#include "client/view/talent/TalentMapView.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "base/Log.h"
#include "client/common/Clock.h"
#include "client/config/AllConfig.h"
#include "client/framework/Localization.h"
#include "client/manager/ResManager.h"
#include "client/model/Prompts.h"
#include "client/model/player/Player.h"
#include "client/model/talent/Talent.h"
#include "client/view/component/frames/HelpView.h"
#include "client/view/component/popup/MessageBoxHelp.h"
#include "client/view/component/tips/TipsInfo.h"
#include "client/view/talent/TalentView.h"
#include "config/skill.pb.h"
#include "config/talent.pb.h"
#include "engine/action/Actions.h"
#include "engine/draw/Sprite.h"
#include "engine/input/Touch.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Layouts.h"
#include "engine/render/FrameCache.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"
#include "engine/widget/ScrollView.h"

namespace client {
using namespace engine;
namespace {

// These must agree with the tags in the layouts. Some serve on two levels: the group of lines and
// each line in it share 1000, and the badge and info tags mark both a holder and the label or
// button inside it.
constexpr int kNodeTag = 2000, kLinesTag = 1000, kLineTag = 1000;
constexpr int kBackgroundTag = 999, kLevelButtonTag = 1001, kBadgeTag = 1002, kInfoTag = 1003,
              kCountdownTag = 1004, kMarkTag = 1005, kNameTag = 1006;
constexpr int kScrollPriority = -128;
constexpr int kShowPriority = -9999;
constexpr int kBankAnimation = 5020199, kRaisedAnimation = 5020187, kUnlockedAnimation = 5020188;
// Glides take time in proportion to their length: 500 points last 500 * 0.002 = 1 second.
constexpr double kUnlockWait = 0.8, kDoneWait = 1.2, kScrollSecondsPerPoint = 0.002;
constexpr int kTokenSkillRoot = 3013;
constexpr int kSkillTalentInitRows[] = {3, 4};
constexpr uint32_t kHolds = 62253, kFails = 16711680;
constexpr const char* kLineSheet = "talent/talent_line_1.plist";

const char* kNames[] = {"Attack", "Defense", "Common"};
const Strings kLocalNames[] = {Strings::TALENT_ATTACK, Strings::TALENT_DEFENSE, Strings::TALENT_COMMON};

std::string lower(std::string text) {
  // Taking the character as unsigned keeps std::tolower defined for bytes above 127, which could
  // otherwise arrive as negative numbers.
  std::ranges::transform(text, text.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::string iconSheet(int tab) {
  return "talent/talent_icons_level_" + lower(TalentMapView::nameOf(tab)) + ".plist";
}

// "#12" gives 12; anything else, nothing.
std::optional<int> numberAfterHash(std::string_view text) {
  // A lone '#' is refused as well, so a result always comes from at least one digit.
  if (text.size() < 2 || text.front() != '#') return std::nullopt;
  int value = 0;
  for (const char c : text.substr(1)) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

template <class T>
T* childOf(Node& parent, int tag) {
  return dynamic_cast<T*>(parent.childByTag(tag));
}

// Null when the level has no row. The callers take a missing row for the level after the present
// one to mean that the bank is at its top.
const cfg::Bank_levelup_timeConfig* bankRow(int level) { return AllConfig::bank_levelup_time().find(level); }

}  // namespace

const char* TalentMapView::nameOf(int tabIndex) {
  // These names are parts of file and picture names, so they stay untranslated: tab 0 leads to
  // "TalentLevelupAttack.ccbi" and, in lower case, to "#talent_rect_attack.png". Text for the
  // player comes from getViewTypeLocalName().
  return tabIndex >= 0 && tabIndex < 3 ? kNames[tabIndex] : "Unknown";
}

std::string TalentMapView::getViewTypeLocalName() const {
  return _tr(_tabIndex >= 0 && _tabIndex < 3 ? kLocalNames[_tabIndex] : Strings::TABLE_ERROR);
}

TalentMapView::TalentMapView(int tabIndex, Size canvas, TalentView& screen)
    : BaseView("TalentMapView"), _tabIndex(tabIndex), _screen(screen) {
  FrameCache& frames = FrameCache::Instance();
  // The icon sheets of all three trees are dropped before this map adds its own.
  for (int tab = 0; tab < 3; ++tab) frames.removeSheet(iconSheet(tab));
  frames.addSheet(iconSheet(_tabIndex));
  frames.addSheet(kLineSheet);

  auto layout = Layouts::Instance().load(std::string("TalentLevelup") + nameOf(_tabIndex) + ".ccbi");
  _layout = layout.get();
  layout->setSize({layout->size().width, std::max(canvas.height, layout->size().height)});
  loadNodes(*layout, canvas);

  auto scroll = make<ScrollView>(Size{kViewWidth, canvas.height}, Direction::Horizontal, layout);
  scroll->setBounce(true);
  scroll->setTouchPriority(kScrollPriority);
  // Centres a layout taller than the canvas: 900 against 800 gives -50. A lower one was stretched
  // to the canvas height above and gets 0.
  scroll->setOffset({0, (canvas.height - layout->size().height) / 2});
  _scroll = scroll.get();
  addChild(scroll);
  setSize(canvas);

  buildFloater(canvas);

  // The handlers are registered with this as their owner; cleanUp() passes the same pointer with a
  // null handler to take them off.
  Talent::SetEvent(&TalentEvents::BANK_LEVELUP, &TalentMapView::onBankLevelUp, this);
  Talent::SetEvent(&TalentEvents::TALENT_LEVELUP, &TalentMapView::onTalentLevelUp, this);
  Talent::SetEvent(&TalentEvents::TALENT_LEVELUP_CAN_END, &TalentMapView::onLevelUpsEnded, this);
  Talent::SetEvent(
      &TalentEvents::TALENT_BANK_CHANGED, [this] { checkCurrentData(); }, this);
  checkCurrentData();
  Talent::Instance().RecallTimer();
}

TalentMapView::~TalentMapView() { cleanUp(); }

// Works in three steps whose order matters: first an item for each talent node, then the lines,
// which look up the items at both their ends, and last init(), when every item has its paths. A
// layout that does not fit the talent config ends in an exception rather than in a map with gaps.
void TalentMapView::loadNodes(Layout& layout, Size canvas) {
  const auto& trees = TalentData::Instance().talentTree();
  float lowest = 0, second = 0;
  for (const NodePtr& held : layout.children()) {
    Node* child = held.get();
    if (child->tag() != kNodeTag) continue;
    const auto root = numberAfterHash(child->name());
    if (!root) throw std::runtime_error("TalentMapView:ctor::must exist & eque with '#' " + child->name());
    const auto tree = trees.find(*root);
    if (tree == trees.end())
      throw std::runtime_error("TalentMapView:ctor::must talent config item exist" + std::to_string(*root));
    // The level label and the info button sit one level deeper than the rest, inside holders with
    // the same tags. A missing holder yields null here, to be caught by the check below.
    TalentMapViewItem::Components parts{
        .group = child,
        .background = childOf<Sprite>(*child, kBackgroundTag),
        .levelButton = childOf<Button>(*child, kLevelButtonTag),
        .levelBadge = child->childByTag(kBadgeTag),
        .levelLabel =
            child->childByTag(kBadgeTag) ? child->childByTag(kBadgeTag)->childByTag(kBadgeTag) : nullptr,
        .infoButton =
            child->childByTag(kInfoTag) ? childOf<Button>(*child->childByTag(kInfoTag), kInfoTag) : nullptr,
        .countdown = child->childByTag(kCountdownTag),
        .mark = child->childByTag(kMarkTag),
        .name = child->childByTag(kNameTag)};
    // The badge needs no test of its own, since the label is looked up through it. A background or
    // button of the wrong class fails here too, because childOf() returns null for it.
    if (!parts.background || !parts.levelButton || !parts.levelLabel || !parts.infoButton ||
        !parts.countdown || !parts.mark || !parts.name)
      throw std::runtime_error("TalentMapView:ctor::must key exist" + child->name());
    auto node = std::make_unique<TalentMapViewItem>(parts, tree->second, *this);
    const auto playerItem = player().getTalentItemsByRoot(*root);
    // A tree in which the player holds nothing yet starts from its configured first talent.
    node->setCurrentLevel(playerItem ? playerItem->row->id() : tree->second.start_id);
    const Vec2 at = child->position();
    // Ranks the nodes for the help bubbles; the lowest score wins. A larger y lowers it strongly,
    // a larger x raises it slightly: (250, 800) scores 0 * 20 + 1 = 1, while (500, 600) scores 1 *
    // 20 + 2 = 22.
    const float score = (4 - at.y / 200) * 20 + at.x / 250;
    if (!_firstNode || score < lowest) {
      // The former best becomes the second, score included, before it is overwritten. For the very
      // first node this moves down a null and a meaningless 0, which is why the branch below tests
      // _secondNode before it compares with second.
      _secondNode = _firstNode;
      second = lowest;
      _firstNode = node.get();
      lowest = score;
    } else if (!_secondNode || score < second) {
      _secondNode = node.get();
      second = score;
    }
    _nodes[*root] = std::move(node);
  }
  (void)canvas;
  if (Node* lines = layout.childByTag(kLinesTag)) {
    for (const NodePtr& held : lines->children()) {
      Node* child = held.get();
      auto* line = dynamic_cast<Sprite*>(child);
      if (child->tag() != kLineTag || child->name().empty() || !line) continue;
      const std::string& name = child->name();
      // The search starts at 1 to pass over the leading '#'. "#12#15" is split into "#12" and
      // "#15" and means a line from talent 12 to talent 15.
      const size_t split = name.find('#', 1);
      const auto from = split == std::string::npos ? std::nullopt : numberAfterHash(name.substr(0, split));
      const auto to = split == std::string::npos ? std::nullopt : numberAfterHash(name.substr(split));
      if (!from || !to || !_nodes.contains(*from) || !_nodes.contains(*to))
        throw std::runtime_error("TalentMapView:ctor::must exist & eque with '#' --2 " + name);
      // Both ends learn of the line: the target files it under the root it comes from, and the
      // source gets the target along with it. It starts out gray.
      _nodes[*to]->addPathLine(*from, *line);
      line->setGray(true);
      _nodes[*from]->addPath(*_nodes[*to], *line);
    }
  }
  for (auto& [root, node] : _nodes) node->init();
}

void TalentMapView::buildFloater(Size canvas) {
  LayoutBinding binding(*this, "TalentFloater");
  binding.outlet("lbl_talentCount", _talentCount)
      .outlet("menu_addTalent", _addTalent)
      .outlet("nod_timer", _timerGroup)
      .outlet("lbl_needTime", _needTime)
      .outlet("lbl_times", _times)
      .outlet("menu_type", _typeButton)
      .outlet("lbl_gongjinum", _spent)
      .outlet("lbl_talentHitnum", _bankPoints)
      .outlet("menu_talentHit", _bankIcon)
      .on("event_talentHit", this, &TalentMapView::onBankTip)
      .on("event_addTalent", this, &TalentMapView::onAddTalent)
      .on("event_idleline", [] {})
      .on("event_type", this, &TalentMapView::onTypeTip)
      .on("event_quick", this, &TalentMapView::onQuick);
  auto floater = Layouts::Instance().load("TalentFloater.ccbi", binding);
  floater->setAnchor({0, 1});
  floater->setPosition({10, canvas.height - 10});
  _floater = addChild(floater);
  setBankButtonPicture();
  _timerGroup->setVisible(false);
  // The label's text in the layout is the key of its own translation.
  if (_needTime) _needTime->setText(_tr(_needTime->text()));
  const std::string rect = "#talent_rect_" + lower(nameOf(_tabIndex)) + ".png";
  _typeButton->setPictures(rect, rect);
  _bankPoints->setText(std::to_string(player().getTalentBankPoints()));
}

void TalentMapView::setBankButtonPicture() {
  const bool hasNext = bankRow(player().getTalentBankLevel() + 1) != nullptr;
  _addTalent->setPictures(SpriteFrame("#talent_tianfu_jiasu.png"),
                          SpriteFrame("#talent_tianfu_jiasu_pressed.png"));
  // At the top level the button is only tinted gray. It still takes presses, and onAddTalent()
  // answers them with a toast.
  _addTalent->setColor(hasNext ? colors::kWhite : colors::kGray);
}

void TalentMapView::onExit() {
  cleanUp();
  BaseView::onExit();
}

void TalentMapView::cleanUp() {
  // Both onExit() and the destructor come here, and the flag turns the second call away. Without
  // it the sheets would be removed again, even if another map had loaded them in the meantime.
  // Late events test the same flag.
  if (std::exchange(_isCleaned, true)) return;
  _bankAnimationTimer.cancel();
  _bankTicker.cancel();
  Talent::SetEvent(&TalentEvents::BANK_LEVELUP, nullptr, this);
  Talent::SetEvent(&TalentEvents::TALENT_LEVELUP, nullptr, this);
  Talent::SetEvent(&TalentEvents::TALENT_LEVELUP_CAN_END, nullptr, this);
  Talent::SetEvent(&TalentEvents::TALENT_BANK_CHANGED, nullptr, this);
  for (auto& [root, node] : _nodes) node->onCleanup();
  FrameCache::Instance().removeSheet(kLineSheet);
  FrameCache::Instance().removeSheet(iconSheet(_tabIndex));
}

TalentMapViewItem* TalentMapView::getSubNodeItem(int root) const {
  // A root that belongs to another tree gives null, which the event handlers use to skip talents
  // this map does not show.
  const auto found = _nodes.find(root);
  return found == _nodes.end() ? nullptr : found->second.get();
}

bool TalentMapView::isUpdating() const { return _screen.isUpdating(); }

TalentMapViewItem* TalentMapView::countingNode() const {
  for (const auto& [root, node] : _nodes) {
    if (node->IsUpdating()) return node.get();
  }
  return nullptr;
}

void TalentMapView::checkCurrentData(bool partial) {
  if (_isCleaned) return;
  // A partial check leaves levels, points and the bank alone and renews only what can be raised
  // now. onTalentLevelUp() uses it after starting countdowns.
  if (!partial) {
    _bankPoints->setText(std::to_string(player().getTalentBankPoints()));
    const int64_t bankEnd = player().getTalentBankInfo().bank_level_up_time;
    // An end time of 0 means that the bank is not rising. A countdown already on show is left to
    // run.
    if (!_timerGroup->isVisible() && bankEnd != 0) startBankCountdown(bankEnd);
    for (auto& [root, node] : _nodes) {
      const auto held = player().getTalentItemsByRoot(root);
      if (held && held->row->id() != node->getID()) node->setCurrentLevel(held->row->id());
    }
    // The loops are kept apart on purpose: all levels are set before the points are added up, and
    // the sum is complete before any item is asked whether it is enabled.
    _sum_talent_point = 0;
    for (auto& [root, node] : _nodes) _sum_talent_point += node->getSumTalentPoints();
    for (auto& [root, node] : _nodes) node->setEnabledIf();
    _spent->setText(std::to_string(_sum_talent_point));
  }
  for (auto& [root, node] : _nodes) node->checkCanUpdate();
  _screen.resetButtonFlag();
}

void TalentMapView::onBankLevelUp(BankLevelUp& bank) {
  if (bank.endTime && *bank.endTime != 0) startBankCountdown(*bank.endTime);
  checkCurrentData();
}

void TalentMapView::onTalentLevelUp(RisingTalents& rising) {
  // The loop runs over a copy, so that a change to the model's list during netevent_Levelup()
  // cannot invalidate the iteration.
  const RisingTalents copy = rising;
  for (const auto& [talentId, end] : copy) {
    const TalentLevel* level = TalentData::Instance().findLevel(talentId);
    TalentMapViewItem* node = level ? getSubNodeItem(level->row->talent_root()) : nullptr;
    if (!node) {
      base::log::info("server return an not exist talent( {} ) ", talentId);
      continue;
    }
    node->netevent_Levelup(talentId, end);
  }
  // Partial, because a rise that has just begun changes neither the levels nor the points spent.
  checkCurrentData(true);
}

void TalentMapView::onLevelUpsEnded(EndedTalents& ended, BankLevelUp& bank) {
  if (_isCleaned) return;
  if (bank.status == BankStatus::BANK_LEVELUP_DONE) {
    // The bank goes before the talents: in both cases below, the ended talents stay in the list
    // untouched. A confirmed end plays its animation. An unconfirmed one is put back to rising,
    // without an end time, and the model is told to ask for the rises again.
    if (bank.isConfirmed) return playBankLevelUp(bank);
    bank.status = BankStatus::BANK_LEVELUP;
    bank.endTime.reset();
    Talent::Instance().askForRises();
    return;
  }
  // The list is the model's: take out what this map shows, and leave the other trees' marks.
  const EndedTalents copy = ended;
  for (const auto& [talentId, confirmed] : copy) {
    const TalentLevel* level = TalentData::Instance().findLevel(talentId);
    TalentMapViewItem* node = level ? getSubNodeItem(level->row->talent_root()) : nullptr;
    if (!node) continue;
    ended.erase(talentId);
    node->levelupDone(confirmed, talentId);
    // levelupDone() can lead to this map being cleaned up. The loop then stops, and talents not
    // yet reached keep their place in the model's list.
    if (_isCleaned) return;
  }
}

void TalentMapView::startBankCountdown(int64_t end) {
  const bool wasRunning = _bankTicker.isActive();
  _bankTicker.cancel();
  if (!wasRunning) _timerGroup->setVisible(false);
  // Shows the time at once instead of after the first second. If the end has already passed, this
  // hides the group again and no ticker is started.
  showBankLeft(end);
  if (Clock::Instance().DiffWithServerTime(end) > 0)
    _bankTicker = scheduler().every(1.0, {this, [this, end](double) { showBankLeft(end); }});
}

void TalentMapView::showBankLeft(int64_t end) {
  const int64_t left = std::max<int64_t>(Clock::Instance().DiffWithServerTime(end), 0);
  _timerGroup->setVisible(true);
  _times->setText(Clock::format(left));
  // Hiding the group does more than tidy the panel: onAddTalent() takes a visible group to mean
  // that the bank is still rising and refuses another rise.
  if (left <= 0) {
    _bankTicker.cancel();
    _timerGroup->setVisible(false);
  }
}

void TalentMapView::stopBankCountdown() { _bankTicker.cancel(); }

void TalentMapView::onAddTalent() {
  using namespace MessageBoxHelp;
  if (_timerGroup->isVisible()) return prompts().toast(_tr(Strings::HIT_TALENT_BANK_IS_LEVELUP));
  const cfg::Bank_levelup_timeConfig* row = bankRow(player().getTalentBankLevel());
  const cfg::Bank_levelup_timeConfig* next = bankRow(player().getTalentBankLevel() + 1);
  // Both rows are needed, the present one for the price and conditions, the next one for the gains
  // shown beside the present values.
  if (!row || !next) return prompts().toast(_tr(Strings::HIT_TALENT_BANK_IS_MAX_LEVEL));
  const bool levelHolds = player().getLevel() >= row->player_lv();
  const bool coinsHold = player().getCoin() >= row->money_cost();
  const auto red = [](bool holds) { return holds ? std::nullopt : std::optional(colors::kRed); };
  // Rates are kept in hundredths of a percent, so 1250 stands for 12.5 percent.
  const auto rate = [](int64_t hundredths) {
    return raw_format("%s%%", TextValue(static_cast<double>(hundredths) / 100));
  };
  MessageBox::Members members{
      {"lbl_level_req", bindTTF2RichText(RichMarkup::Style{.size = Size{600, 0}},
                                         {RichMarkup::Run{.value = std::to_string(row->player_lv()),
                                                          .color = levelHolds ? kHolds : kFails}})},
      {"lbl_lv", bindStringTTF(std::to_string(row->player_lv()), red(levelHolds))},
      {"lbl_stock", bindStringTTF(std::to_string(row->max_point()))},
      {"lbl_stock_up", bindStringTTF("+" + std::to_string(next->max_point() - row->max_point()))},
      {"lbl_defense", bindStringTTF(rate(row->bank_max_rate()))},
      {"lbl_defense_up", bindStringTTF("+" + rate(next->bank_max_rate() - row->bank_max_rate()))},
      {"lbl_pay", bindStringTTF(std::to_string(row->money_cost()), red(coinsHold))},
      {"lbl_time", bindStringTTF(Clock::format(row->next_level_time()))},
  };
  // Passed to the dialog by value, since it is read in a callback and this local may be gone by
  // then. Level and coins must both suffice for the OK button to be enabled.
  const bool holds = levelHolds && coinsHold;
  MessageBox::Events events{
      .event_MB_OK = {this,
                      [](MessageBox& dialog) {
                        dialog.close();
                        Talent::Instance().raiseBank();
                      }},
      .event_NOMB_ENTER = {this, [holds](MessageBox& dialog) { dialog.setEnableOKButton(holds); }}};
  MessageBox::showTalentBankUpgrade(std::move(members), std::move(events));
}

// The price stays the whole of the row's, however far the rise has come.
void TalentMapView::onQuick() {
  using namespace MessageBoxHelp;
  const cfg::Bank_levelup_timeConfig* row = bankRow(player().getTalentBankLevel());
  // Without a row there is no price to show, so no dialog opens.
  if (!row) return;
  const bool affordable = player().getMoney() >= row->clear_cd_cost();
  MessageBox::Members members{
      {"lbl_nums", bindStringTTF(std::to_string(row->clear_cd_cost()),
                                 affordable ? std::nullopt : std::optional(colors::kRed))}};
  MessageBox::Events events{
      .event_MB_OK = {this,
                      [](MessageBox& dialog) {
                        dialog.close();
                        Talent::Instance().finishBankNow();
                      }},
      .event_NOMB_ENTER = {this, [affordable](MessageBox& dialog) { dialog.setEnableOKButton(affordable); }}};
  MessageBox::showTalentBankFinishRightNow(std::move(members), std::move(events));
}

void TalentMapView::onTypeTip() {
  TipsInfo::showStringTip(
      formatText(Strings::TALENT_HIT_ALLOCATION, getViewTypeLocalName(), _sum_talent_point), *_floater,
      {.size = {260, 0}, .offset = Vec2{40, -10}, .direction = TipDir::LeftUp, .inWorld = true});
}

void TalentMapView::onBankTip() {
  const auto& init = AllConfig::talent_init();
  // A missing config row counts as 0, just as the bonus below reads "0%" until its talent is held
  // with a skill row, so the tip can be filled in any case.
  const auto initData = [&](int row) { return init.find(row) ? init.at(row).data() : 0; };
  const auto held = player().getTalentItemsByRoot(kTokenSkillRoot);
  const std::string bonus = held && held->skill_item.row ? held->skill_item.row->d1() : std::string("0%");
  const cfg::Bank_levelup_timeConfig* row = bankRow(player().getTalentBankLevel());
  const std::string rate =
      raw_format("%s%%", TextValue(row ? static_cast<double>(row->bank_max_rate()) / 100 : 0.0));
  TipsInfo::showStringTip(
      formatText(Strings::TALENT_ITEM_HIT, initData(kSkillTalentInitRows[0]),
                 initData(kSkillTalentInitRows[1]), bonus, row ? row->max_point() : 0, rate),
      *_floater, {.size = {220, 0}, .offset = Vec2{260, -10}, .direction = TipDir::LeftUp, .inWorld = true});
}

void TalentMapView::playBankLevelUp(BankLevelUp& bank) {
  _bankTicker.cancel();
  _timerGroup->setVisible(false);
  // Reset before the animation begins, so that another call of onLevelUpsEnded() with this bank
  // does not play it a second time.
  bank.status = BankStatus::NORMAL;
  _screen.setBankAnimating(true);
  const Res animation = _res(kBankAnimation);
  animation.showIn(*_bankIcon, _bankIcon->size().center());
  _touchBlock = addChild(make<Node>());
  swallowTouches(*_touchBlock, kShowPriority);
  _bankAnimationTimer =
      scheduler().after(animation.duration, {this, [this](double) {
                                               // Lowered before the held show is run, because
                                               // ShowLevelupAction() would otherwise see the flag
                                               // and put itself on hold again. The model's timer is
                                               // recalled here only when no show was waiting.
                                               _screen.setBankAnimating(false);
                                               if (auto held = _screen.takeHeldShow())
                                                 held();
                                               else
                                                 Talent::Instance().RecallTimer();
                                               setBankButtonPicture();
                                               if (_touchBlock)
                                                 std::exchange(_touchBlock, nullptr)->removeFromParent();
                                             }});
}

float TalentMapView::offsetToShow(const TalentMapViewItem& node) const {
  // The position is taken in the map's own coordinates, so the result does not depend on how far
  // the map is scrolled. In a view 600 wide, a button at x 500 gives 300 - 500 = -200; one at 100
  // would give 200 and is held at 0, which keeps the map's left edge from moving inwards.
  const Vec2 inMap = _layout->toLocal(node.getAbsoluteButtonPostion());
  return std::min(0.f, kViewWidth / 2 - inMap.x);
}

double TalentMapView::scrollToNode(const TalentMapViewItem& node) {
  const float target = offsetToShow(node);
  // The time is returned so that the caller can wait for the glide: 300 points take 0.6 seconds.
  const double seconds = std::abs(_scroll->offset().x - target) * kScrollSecondsPerPoint;
  _scroll->glideTo({target, _scroll->offset().y}, seconds);
  return seconds;
}

void TalentMapView::ShowLevelupAction(TalentMapViewItem& raised, std::vector<TalentMapViewItem*> unlocked) {
  if (_screen.isBankAnimating()) {
    // The held show may be run when this map no longer exists, hence the weak pointer. The map
    // owns its items, so testing the map covers the references to them too.
    base::Weak<TalentMapView> self = this;
    _screen.holdShow([self, &raised, unlocked] {
      if (self) self->ShowLevelupAction(raised, unlocked);
    });
    return;
  }
  _screen.takeHeldShow();
  checkCurrentData();
  if (!_touchBlock) {
    _touchBlock = addChild(make<Node>());
    swallowTouches(*_touchBlock, kShowPriority);
  }
  // The first glide starts at once; everything after it is queued with delays worked out
  // beforehand. With one unlocked talent 300 points away, what follows that glide lasts 0.8 + 0.6
  // + 0.8 + 0.6 + 1.2 = 4 seconds.
  std::vector<Action> steps;
  const double toRaised = scrollToNode(raised);
  steps.push_back(delay(toRaised));
  steps.push_back(call([&raised] { raised.playLevelupButtonAnimation(kRaisedAnimation); }));
  if (!unlocked.empty()) {
    steps.push_back(delay(kUnlockWait));
    for (TalentMapViewItem* node : unlocked) {
      // Each glide to an unlocked talent starts from the raised one, and so does the way back.
      const double there = std::abs(offsetToShow(raised) - offsetToShow(*node)) * kScrollSecondsPerPoint;
      steps.push_back(call([this, node] { scrollToNode(*node); }));
      steps.push_back(delay(there));
      steps.push_back(call([node] {
        node->setEnabled(true);
        node->setLineEnable(std::nullopt, true);
        node->playLevelupButtonAnimation(kUnlockedAnimation);
      }));
      steps.push_back(delay(kUnlockWait));
      steps.push_back(call([this, &raised] { scrollToNode(raised); }));
      steps.push_back(delay(there));
    }
  }
  steps.push_back(delay(kDoneWait));
  steps.push_back(call([this, &raised] {
    // The pointer is cleared together with the removal, so that the next show finds no block and
    // adds a new one.
    if (_touchBlock) std::exchange(_touchBlock, nullptr)->removeFromParent();
    raised.ShowLevelupDone();
  }));
  run(sequence(std::move(steps)));
}

NodePtr TalentMapView::createHelpView() {
  // Scrolled back to the left end before the bubbles are tied to the nodes. Those two nodes were
  // chosen by their score in loadNodes() and may be null in a layout without talents, in which
  // case their bubbles are left out.
  _scroll->setOffset({0, _scroll->offset().y});
  // The bubbles stand one under another, from the collect button down to the map, clear of the box. The
  // places that the help's own rows give put the bank's two bubbles past the screen's left side and over
  // each other, since the bank points stand at the left of this screen; these keep every bubble whole.
  auto help = make<HelpView>();
  help->addHelpBox(1029, {0, -680});
  help->addHelpItem(1030, &_screen.getEaveView().btnBack(), {0, -30}, ArrowDir::LeftUp);
  help->addHelpItem(1031, _addTalent, {0, -20}, ArrowDir::LeftUp);
  if (_firstNode) help->addHelpItem(1032, &_firstNode->getCompHit(), {-15, -20}, ArrowDir::LeftUp);
  if (_secondNode) help->addHelpItem(1033, &_secondNode->getCompBtn(), {0, -125}, ArrowDir::RightUp);
  return help;
}

}  // namespace client
