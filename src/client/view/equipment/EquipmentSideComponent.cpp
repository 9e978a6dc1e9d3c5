/*
 * Draws and drives the panel beside the main one, which shows one of four jobs on the same piece:
 * level up, grade up, wash or turn exclusive. A new type leads to updateView, which may play
 * effects first and then calls draw; draw hides the sections, fills the shared labels, lets one
 * drawing method open its own section and finally prices the wash. The handlers for the actions
 * send requests through EquipmentReinforce and do not change the piece themselves. _costItems and
 * _lockRows point at nodes in the panel's tree, so they must be emptied whenever those nodes are
 * rebuilt.
 */
#include "client/view/equipment/EquipmentSideComponent.h"

#include <stdexcept>

#include "base/Log.h"
#include "client/config/AllConfig.h"
#include "client/framework/Localization.h"
#include "client/manager/GuideManager.h"
#include "client/manager/ResManager.h"
#include "client/model/enhance/EquipmentReinforce.h"
#include "client/model/enhance/EquipmentRules.h"
#include "client/model/hub/GameData.h"
#include "client/model/item/Card.h"
#include "client/model/item/Reward.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "client/view/component/TextColors.h"
#include "client/view/component/card/DropItemView.h"
#include "client/view/equipment/EquipLockItem.h"
#include "client/view/equipment/EquipmentReplaceItem.h"
#include "config/card.pb.h"
#include "config/equipment.pb.h"
#include "config/skill.pb.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/layout/Layouts.h"
#include "engine/text/Label.h"
#include "engine/text/RichLabel.h"
#include "engine/widget/Button.h"

namespace client {
using namespace engine;
namespace equipment_side {

constexpr Color kShort{255, 0, 7};
constexpr int kCoinKind = 4;
constexpr float kRichFont = 20;
constexpr float kRichWidth = 200;
// Rows of the wash stand this much apart beyond their own height; the results lie lower.
constexpr float kLockRowGap = 3;
constexpr float kResultDrop = 55;
constexpr Vec2 kWashRowsPlace{145, 180};

enum GuideComponent {
  kGuideCheckBox = 124101,
  kGuideLevelUp = 124102,
  kGuideGradeUp = 124201,
  kGuideTurnExclusive = 124501,
};

// Config ranks lie one below grades, so a grade 3 piece with one lock looks for equip_rank 2 and
// lock_count 1. Null means there is no such price, which updateCost logs.
const cfg::XilianConfig* washRow(const Equipment& piece, int locks) {
  for (const auto& row : AllConfig::xilian()) {
    if (row.equip_rank() + 1 == piece.getGrade() && row.quality() == piece.getQuality() &&
        row.lock_count() == locks)
      return &row;
  }
  return nullptr;
}

// The design is sought under the wearer's own equipment root at the piece's present grade and
// quality. A piece nobody wears therefore has none, and the first matching row wins.
const cfg::EquipmentConfig* exclusiveDesign(const Equipment& piece) {
  const CardPtr wearer = piece.getCard();
  if (!wearer) return nullptr;
  for (const auto& row : AllConfig::equipment()) {
    if (row.equip_root() == wearer->getActiveEquipId() && row.equip_rank() + 1 == piece.getGrade() &&
        row.quality() == piece.getQuality())
      return &row;
  }
  return nullptr;
}

// The remaining attributes keep their order, which matters because drawWash matches the stored
// lock states to them by index.
std::vector<AttributeEntry> randomAttributes(const Equipment& piece) {
  std::vector<AttributeEntry> found;
  for (auto& entry : piece.getSkillAttrExt()) {
    if (entry.genType != AttributeEntry::Origin::Base) found.push_back(std::move(entry));
  }
  return found;
}

}  // namespace equipment_side

using namespace equipment_side;

EquipmentSideComponent::EquipmentSideComponent(ComponentType type, EquipmentPtr piece)
    : _piece(std::move(piece)) {
  if (!_piece) throw std::invalid_argument("a side panel needs a piece");
  // The pointers used below are filled in here, so no label or button may be touched before it.
  bindLayout();
  _levelUpTip->setText(_tr("equip_fast_level_tip"));
  _registNewBirdComponent(kGuideCheckBox, _checkBox);
  _registNewBirdComponent(kGuideLevelUp, _levelUpButton);
  _registNewBirdComponent(kGuideGradeUp, _gradeUpButton);
  _registNewBirdComponent(kGuideTurnExclusive, _exclusiveButton);
  _tick->setVisible(false);
  // setComponentType returns at once for the type already set, so _type starts as a different one
  // to force the first draw. A request for SideLvUp starts from SideGradeUp, any other from
  // SideLvUp.
  _type = type == ComponentType::SideLvUp ? ComponentType::SideGradeUp : ComponentType::SideLvUp;
  setComponentType(type);
}

void EquipmentSideComponent::bindLayout() {
  LayoutBinding binding(*this, "EquipmentSideComponent");
  binding.outlet("nodeCommon", _common)
      .outlet("spriteComponentBg", _background)
      .outlet("node_equipment", _icon)
      .outlet("label_name", _name)
      .outlet("label_level", _level)
      .outlets("equip_star_{i}", _stars)
      .outlet("nodePreEquipmentIcon", _preIcon)
      .outlet("nodeAfterEquipmentIcon", _afterIcon)
      .outlet("labelPreLv", _preLevel)
      .outlet("labelAfterLv", _afterLevel)
      .outlet("nodeEquipInfoSample", _infoSample)
      .outlet("nodeCoinCost", _coinCost)
      .outlet("labelCoinCost", _coinLabel)
      .outlet("nodeLvUp", _lvUp)
      .outlet("labelLevelUpTip", _levelUpTip)
      .outlet("bmLabelLevelUpPerBaseName", _lvBaseName)
      .outlet("bmLabelLevelUpPerBaseValue", _lvBaseValue)
      .outlet("bmLabelLevelUpPerBaseValuePlus", _lvBasePlus)
      .outlet("spriteIsMaxLevelUp", _tick)
      .outlet("spriteTipLevelUp", _levelCapTip)
      .outlet("btnLevelUp", _levelUpButton)
      .outlet("btnCheckBox", _checkBox)
      .outlet("nodeGradeUp", _gradeUp)
      .outlet("bmLabelGradeUpPerBaseName", _gradeBaseName)
      .outlet("bmLabelGradeUpPerBaseValue", _gradeBaseValue)
      .outlet("bmLabelGradeUpPerBaseValuePlus", _gradeBasePlus)
      .outlets("bmLabelGradeUpPerNew{i}Name", _newNames)
      .outlets("bmLabelGradeUpPerNew{i}Value", _newValues)
      .outlets("bmLabelGradeUpPerNew{i}ValuePlus", _newPluses)
      .outlets("nodeGradeUpUnknowPer{i}", _unknownRows)
      .outlets("nodeGradeUpNewPer{i}", _newRows)
      .outlet("nodeGradeUpItemCost", _gradeUpCost)
      .outlet("labelGradeUpTip", _gradeUpTip)
      .outlet("btnGradeUp", _gradeUpButton)
      .outlet("btnGradeUpBack", _gradeUpBack)
      .outlet("nodeTurnExclusive", _exclusive)
      .outlet("nodePasiveSkillDesc", _passiveDesc)
      .outlet("labelActiveSkillDesc", _activeDesc)
      .outlet("btnTurnExclusive", _exclusiveButton)
      .outlet("nodeRefresh", _refresh)
      .outlet("nodeXilianCost", _washCost)
      .outlet("nodeBeforeXilian", _beforeWash)
      .outlet("nodeAfterXilian", _afterWash)
      .outlet("btnRefresh", _washButton)
      .outlet("btnDoReplece", _acceptButton)
      .outlet("btnCancleReplece", _cancelButton)
      .on("onClickLevelUpHandler", this, &EquipmentSideComponent::onClickLevelUpHandler)
      .on("onClickMaxLvelUpCheckBoxHandler", this, &EquipmentSideComponent::onClickMaxLvelUpCheckBoxHandler)
      .on("onClickGradeUpHandler", this, &EquipmentSideComponent::onClickGradeUpHandler)
      .on("backFromGradeUpHandler", this, &EquipmentSideComponent::backFromGradeUpHandler)
      .on("onClickTurnExclusiveHandler", this, &EquipmentSideComponent::onClickTurnExclusiveHandler)
      .on("onClickRefreshHandler", this, &EquipmentSideComponent::onClickRefreshHandler)
      .on("doRelpeceHandler", this, &EquipmentSideComponent::doRelpeceHandler)
      .on("cancleRepleceHandler", this, &EquipmentSideComponent::cancleRepleceHandler);
  auto& layout =
      *addChild(Layouts::Instance().load("EquipmentSideComponent.ccbi", binding.requireEveryOutlet()));
  // The background is known only after the load. Its size becomes the panel's own, which lineUp
  // later uses to centre the cost icons.
  setSize(_background->size());
  setAnchor(anchor::kCenter);
  layout.setPosition({0, 0});
  // The popup's own listener swallows touches at priority -128, so the buttons stand ahead of it
  // at -200 to get theirs first.
  for (Button* button : {_levelUpButton, _gradeUpButton, _gradeUpBack, _exclusiveButton, _checkBox,
                         _washButton, _cancelButton, _acceptButton}) {
    button->setTouchPriority(equipment_show::kButtonPriority);
  }
}

void EquipmentSideComponent::setComponentType(ComponentType type) {
  if (type == _type) return;
  // The check relies on the side types standing together in the enum, from SideLvUp to
  // SideTurnExclusive.
  if (type < ComponentType::SideLvUp || type > ComponentType::SideTurnExclusive)
    throw std::invalid_argument("not a side panel");
  _type = type;
  updateView(false);
}

void EquipmentSideComponent::updateView(bool animate) {
  // A delayed draw left from an earlier level-up would otherwise go off over whatever is shown
  // now, for instance after a switch to the wash.
  for (Timer& timer : _pending) timer.cancel();
  _pending.clear();
  if (!animate || _type != ComponentType::SideLvUp) return draw(animate);
  // The old level burns away, then the new one rises, then the panel shows it.
  playEffect(kLevelUpEffect, *_preIcon, equipment_show::kCostIconScale);
  // The panel keeps its old numbers until both effects are over: with durations of 0.5 and 0.4
  // seconds, draw(true) runs after 0.9. The second timer also goes into _pending, so a later
  // updateView can stop the chain at either stage.
  _pending.push_back(scheduleOnce(_res(kLevelUpEffect).duration, [this] {
    playEffect(kRiseEffect, *_afterIcon, 1);
    _pending.push_back(scheduleOnce(_res(kRiseEffect).duration, [this] { draw(true); }));
  }));
}

void EquipmentSideComponent::playEffect(int effect, Node& place, float scale) {
  if (Node* node = _res(effect).showIn(place)) node->setScale(scale);
}

void EquipmentSideComponent::draw(bool animate) {
  // Both lists hold plain pointers to nodes that the drawing below removes, so they are emptied
  // before anything is rebuilt.
  _costItems.clear();
  _lockRows.clear();
  drawShared();
  switch (_type) {
    case ComponentType::SideLvUp: drawLevelUp(); break;
    case ComponentType::SideGradeUp: drawGradeUp(animate); break;
    case ComponentType::SideRefresh: drawWash(animate); break;
    case ComponentType::SideTurnExclusive: drawExclusive(animate); break;
    default: break;
  }
  // This must follow the switch, because it counts the locks on rows that drawWash has just built.
  // For the other types it returns at once and leaves the grade-up icons in _costItems.
  updateCost();
  // After a wash result the icons that updateCost has just listed are dropped from the list again,
  // while their nodes stay in _washCost.
  if (animate && _type != ComponentType::SideGradeUp) _costItems.clear();
}

void EquipmentSideComponent::drawShared() {
  for (Node* node :
       {_common, _refresh, _gradeUp, _lvUp, _infoSample, static_cast<Node*>(_levelCapTip), _exclusive})
    node->setVisible(false);
  // Later steps only disable this button or hide the coin row, so each draw has to begin from the
  // enabled and visible state.
  _levelUpButton->setEnabled(true);
  _coinCost->setVisible(true);

  const int level = _piece->getLevel();
  const auto attributes = _piece->getSkillAttrExt();
  if (const auto* base = equipment_show::baseOf(attributes)) {
    for (Label* name : {_lvBaseName, _gradeBaseName}) name->setText(base->name);
    for (Label* value : {_lvBaseValue, _gradeBaseValue})
      value->setText(" " + equipment_show::wholeValue(base->data));
  }
  // With a base of 100 and 10 a level, levels 5 and 6 give 140 and 150, so the label reads +10.
  // drawLevelUp overwrites it when several levels are planned or the piece is at the top.
  const int64_t gain = equipment_show::baseValueAt(_piece->getConfigId(), level + 1) -
                       equipment_show::baseValueAt(_piece->getConfigId(), level);
  _lvBasePlus->setText("+" + std::to_string(gain));
  _gradeBasePlus->setText("");

  for (Node* place : {_afterIcon, _preIcon, _icon}) place->removeAllChildren();
  equipment_show::showIcon(*_icon, _piece->getConfigId());
  _name->setText(_piece->getName());
  _level->setText(equipment_show::levelText(level));
  equipment_show::showStars(_stars, _piece->getGrade());
}

void EquipmentSideComponent::drawLevelUp() {
  _common->setVisible(true);
  _lvUp->setVisible(true);
  const int level = _piece->getLevel();
  equipment_show::showIcon(*_preIcon, _piece->getConfigId(), equipment_show::kCostIconScale);
  _preLevel->setText(equipment_show::levelText(level));
  equipment_show::showIcon(*_afterIcon, _piece->getConfigId(), equipment_show::kCostIconScale);

  const int64_t coins = player().getCoin();
  int64_t cost = getEquipLevelCost(_piece->getEquipType(), level);
  // A negative cost counts as unaffordable, so it turns the label red and disables the button just
  // as too few coins do.
  const bool affordable = cost >= 0 && cost <= coins;
  _coinLabel->setColor(affordable ? pnGREEN : pnRED);
  if (!affordable) _levelUpButton->setEnabled(false);

  int target = level + 1;
  // Max mode looks further only if the next level is allowed and costs less than the coins in
  // hand. For a level 10 piece, a plan to level 15 for 700 shows Lv.15, 700 and the gain of five
  // levels; a plan of just one level changes nothing.
  if (target <= player().getLevel() && _maxLevelMode && cost < coins) {
    const auto plan = getEquipLvUpEnabledAndCost(_piece.get(), true, coins);
    if (plan.targetLevel > target) {
      cost = plan.cost;
      target = plan.targetLevel;
      _coinLabel->setColor(pnGREEN);
      _lvBasePlus->setText("+" + std::to_string(equipment_show::baseValueAt(_piece->getConfigId(), target) -
                                                equipment_show::baseValueAt(_piece->getConfigId(), level)));
    }
  } else if (target > player().getLevel()) {
    // The piece may not outgrow the player: at player level 30 a level 30 piece has target 31, so
    // the cap tip takes the place of the price.
    _levelUpButton->setEnabled(false);
    _levelCapTip->setVisible(true);
    _coinCost->setVisible(false);
  }
  _afterLevel->setText(equipment_show::levelText(target));
  _coinLabel->setText(std::to_string(cost));

  // This comes last since it overrides what was set above: at the highest player level the
  // comparison gives way to the info node and the gain is blanked.
  const bool atTop = level >= player().getMaxLevel();
  _common->setVisible(!atTop);
  _infoSample->setVisible(atTop);
  if (atTop) _lvBasePlus->setText("");
}

void EquipmentSideComponent::drawGradeUp(bool animate) {
  _common->setVisible(true);
  _gradeUp->setVisible(true);
  for (Node* node : {_unknownRows[0], _unknownRows[1], _newRows[0], _newRows[1]}) node->setVisible(false);
  for (Button* button : {_gradeUpButton, _gradeUpBack}) button->setVisible(false);
  const int level = _piece->getLevel();
  equipment_show::showIcon(*_preIcon, _piece->getConfigId(), equipment_show::kCostIconScale);
  _preLevel->setText(equipment_show::levelText(level));

  // animate marks the state after a grade-up, so the method stops early with the back button in
  // place of the grade-up one. The tip is left alone here; onCardTurnbackResult writes it.
  if (animate) {
    _common->setVisible(false);
    _gradeUpBack->setVisible(true);
    _infoSample->setVisible(true);
    // The price paid no longer applies; back shows the next one.
    _gradeUpCost->removeAllChildren();
    _coinCost->setVisible(false);
    return playEffect(kRiseEffect, *_icon, 1);
  }

  const int next = _piece->getNextLevelID();
  if (next > 0) {
    equipment_show::showIcon(*_afterIcon, next, equipment_show::kCostIconScale);
    _afterLevel->setText(equipment_show::levelText(level));
    _gradeUpTip->setText("");
    // Both values are taken at the same level, since the comparison is between two designs: 180
    // for the next against 140 now reads +40.
    _gradeBasePlus->setText("+" + std::to_string(equipment_show::baseValueAt(next, level) -
                                                 equipment_show::baseValueAt(_piece->getConfigId(), level)));
    // The number of new attributes comes from the next grade's row, through its depend_prop group.
    // A count of 1 shows the first placeholder, 2 or more show both, and a missing row or group
    // counts as 0.
    const auto* nextRow = AllConfig::equipment().find(next);
    const int group = nextRow ? nextRow->depend_prop() : 0;
    const auto* groupRow = group > 0 ? AllConfig::propgroup().find(group) : nullptr;
    const int count = groupRow ? groupRow->count() : 0;
    _gradeUpTip->setText(_tr("equipment_will_get%{count}props_this_time", {{"count", count}}));
    _unknownRows[0]->setVisible(count >= 1);
    _unknownRows[1]->setVisible(count >= 2);
  }
  _gradeUpButton->setVisible(true);
  _gradeUpButton->setEnabled(true);
  _gradeUpCost->removeAllChildren();
  _coinLabel->setText("");
  if (_piece->getGrade() < kTopGrade) drawGradeUpCost();

  const bool atTop = _piece->getGrade() >= kTopGrade;
  _common->setVisible(!atTop);
  _infoSample->setVisible(atTop);
  if (atTop) {
    _gradeUpButton->setEnabled(false);
    _gradeUpTip->setText(_tr("equipment_grade_max"));
  }
}

void EquipmentSideComponent::drawGradeUpCost() {
  const auto* recipe = AllConfig::equipmentcombine().find(_piece->getConfigId());
  if (!recipe) return base::log::error("No grade-up cost for equipment {}", _piece->getConfigId());
  int64_t coins = 0;
  std::vector<DropItemView*> materials;
  // Coins go to the label as one sum while other costs become icons: entries of 500 coins, 2 of a
  // material and 300 coins give 800 and one icon.
  for (const auto& triple : recipe->consume()) {
    const Reward cost = Reward::from(triple);
    if (cost.type == kCoinKind) {
      coins += cost.count;
    } else {
      materials.push_back(&costIcon(*_gradeUpCost, triple));
    }
  }
  lineUp(*_gradeUpCost, materials);
  _coinLabel->setText(std::to_string(coins));
  const bool affordable = coins <= player().getCoin();
  _coinLabel->setColor(affordable ? pnGREEN : pnRED);
  if (!affordable) _gradeUpButton->setEnabled(false);
}

DropItemView& EquipmentSideComponent::costIcon(Node& place, const cfg::IntArray& triple) {
  const Reward cost = Reward::from(triple);
  auto& icon = *place.add<DropItemView>(cost.configId, cost.count, cost.type);
  icon.setScale(equipment_show::kCostIconScale);
  if (cost.type != kCoinKind) {
    // Coins get no stock count. Three owned of five needed reads 3/5 in kShort; with enough in
    // stock no colour is passed.
    const int64_t owned = package().getPropsNumByConfigId(cost.configId);
    icon.setShowString(std::to_string(owned) + "/" + std::to_string(cost.count),
                       owned < cost.count ? std::optional(kShort) : std::nullopt);
  }
  // Cost icons stand edge to edge: a count written to an icon's very edge would run into its neighbour.
  icon.keepCountInside();
  return icon;
}

void EquipmentSideComponent::lineUp(Node& place, const std::vector<DropItemView*>& icons) {
  for (size_t index = 0; index < icons.size(); ++index) icons[index]->setPosition({kCostStep * index, 0});
  // Three icons put the last one at two steps, so the place moves one step left of the panel's
  // middle and the second icon lands on it. The empty case is split off because subtracting 1 from
  // an unsigned size of 0 would wrap round.
  const float last = icons.empty() ? 0 : kCostStep * static_cast<float>(icons.size() - 1);
  place.setPositionX(size().width / 2 - last / 2);
  _costItems = icons;
}

void EquipmentSideComponent::drawWash(bool animate) {
  _refresh->setVisible(true);
  _coinCost->setVisible(false);
  // The holder is made once and later draws just empty it, since a new one each time would pile up
  // under _refresh.
  if (!_washRows) {
    _washRows = _refresh->add();
    _washRows->setPosition(kWashRowsPlace);
  }
  _washRows->removeAllChildren();
  _washCost->removeAllChildren();
  _afterWash->setVisible(animate);
  _beforeWash->setVisible(!animate);
  const auto attributes = _piece->getSkillAttrExt();
  if (!animate) {
    int n = 1;
    for (const auto& entry : randomAttributes(*_piece)) {
      auto& row = *_washRows->add<EquipLockItem>(entry, *this);
      // Rows stack downward towards the fourth place: at a height of 40 the first stands at 3
      // times 43, which is 129, and the fourth at 0.
      row.setPosition({0, (row.size().height + kLockRowGap) * static_cast<float>(4 - n)});
      const size_t state = n - 1;
      // Locks come back by place in the list, as stored at the last press of the wash button. Rows
      // beyond the stored states come up open.
      row.setIsLocked(state < _lockStates.size() && _lockStates[state]);
      _lockRows.push_back(&row);
      ++n;
    }
    return;
  }
  const auto washed = _piece->buildNewAttributeMap();
  int n = 1;
  for (size_t position = 0; position < attributes.size(); ++position) {
    // The base entry takes no place on screen, so n stays put, but position still advances because
    // EquipmentReplaceItem looks its entry up in the full list.
    if (attributes[position].genType == AttributeEntry::Origin::Base) continue;
    auto& row = *_washRows->add<EquipmentReplaceItem>(position, attributes, washed);
    // At a height of 40 the first result stands at 120 less 55, which is 65, and the next at 25.
    row.setPosition({0, row.size().height * static_cast<float>(4 - n) - kResultDrop});
    ++n;
  }
}

void EquipmentSideComponent::updateCost() {
  if (_type != ComponentType::SideRefresh) return;
  _washCost->removeAllChildren();
  _costItems.clear();
  // The price depends on the number of locks, so the icons are rebuilt from the rows as they stand
  // now. While results are shown there are no lock rows and the count is 0.
  const int locks = static_cast<int>(std::ranges::count_if(_lockRows, &EquipLockItem::getIsLocked));
  const auto* row = washRow(*_piece, locks);
  if (!row) {
    return base::log::error(
        "Equipment refresh cost config error,equip_rank = {},quality = {},lock_count = {}",
        _piece->getGrade() - 1, _piece->getQuality(), locks);
  }
  std::vector<DropItemView*> icons;
  // Unlike in a grade-up, coins get an icon of their own here, as the coin row is hidden during a
  // wash.
  for (const auto& triple : row->consume()) icons.push_back(&costIcon(*_washCost, triple));
  lineUp(*_washCost, icons);
}

void EquipmentSideComponent::drawExclusive(bool animate) {
  _common->setVisible(true);
  _exclusive->setVisible(true);
  _coinCost->setVisible(false);
  _exclusiveButton->setEnabled(true);
  const int level = _piece->getLevel();
  equipment_show::showIcon(*_preIcon, _piece->getConfigId(), equipment_show::kCostIconScale);
  _preLevel->setText(equipment_show::levelText(level));
  // Without a design, because nobody wears the piece or no row matches, the place for the new icon
  // stays empty as drawShared left it.
  if (const auto* design = exclusiveDesign(*_piece)) {
    equipment_show::showIcon(*_afterIcon, design->id(), equipment_show::kCostIconScale);
    _afterLevel->setText(equipment_show::levelText(level));
  }
  _activeDesc->setVisible(false);
  _passiveDesc->removeAllChildren();
  const CardPtr wearer = _piece->getCard();
  const auto* unit = wearer ? AllConfig::unit().find(wearer->getConfigId()) : nullptr;
  // Each step of the lookup can fail: no wearer, no unit row, a talent of 0 or no skill row leaves
  // the description empty.
  const auto* talent = unit && unit->talent() > 0 ? AllConfig::cardskill().find(unit->talent()) : nullptr;
  if (talent) {
    auto& label = *_passiveDesc->add<RichLabel>(talent->skill_description(), kRichFont, Size{kRichWidth, 0});
    label.setColor(colors::kBlack);
    label.setPosition({0, label.size().height / 2});
  }
  // An animated draw shows the outcome, so the comparison gives way to the info node and the
  // button cannot be pressed again.
  if (animate) {
    _exclusiveButton->setEnabled(false);
    _infoSample->setVisible(true);
    _common->setVisible(false);
  }
}

void EquipmentSideComponent::onCardTurnbackResult(const proto::EquipTurnbackResult& reply) {
  // The preview in drawGradeUp read the next grade's row, while this reads the row of the piece's
  // present config id. The two agree only if the piece already carries its new id.
  const auto* row = AllConfig::equipment().find(_piece->getConfigId());
  const int group = row ? row->depend_prop() : 0;
  if (group == 0) return;
  const auto* groupRow = AllConfig::propgroup().find(group);
  const int count = groupRow ? groupRow->count() : 0;
  size_t shown = 0;
  for (const auto& change : reply.client_sync().equipment()) {
    const auto& skills = change.object().skill();
    // The new attributes are taken to be the last in the list: with 5 skills and a count of 2 the
    // loop reads indexes 3 and 4. max keeps the start at 0 when the list is shorter than the
    // count, and shown limits the rows over all changed pieces together.
    for (int index = std::max(0, skills.size() - count); index < skills.size() && shown < _newRows.size();
         ++index) {
      const auto* type = AllConfig::proptype().find(skills[index].type());
      if (!type) continue;
      // drawGradeUp hides these rows, so this has to run after the draw; any later draw takes the
      // result away again.
      _newRows[shown]->setVisible(true);
      _newNames[shown]->setText(type->name());
      // The raw number is scaled by the type's rate: 125 at a rate of 10 is formatted from 12.5.
      // The cast to double keeps the fraction.
      _newValues[shown]->setText(formatText(type->showformat(), skills[index].data() / double(type->rate())));
      ++shown;
    }
  }
  // The tip counts the rows really filled, which can be fewer than the group's count when an
  // attribute type has no config row.
  _gradeUpTip->setText(_tr("equipment_get%{count}props_this_time", {{"count", shown}}));
}

void EquipmentSideComponent::onClickLevelUpHandler() {
  EquipmentReinforce::Instance().reqEquipStrengthen(*_piece, _maxLevelMode
                                                                 ? proto::EquipStrengthen::StrengthenNoLimit
                                                                 : proto::EquipStrengthen::StrengthenOnce);
  _executeNewBird();
}

void EquipmentSideComponent::onClickMaxLvelUpCheckBoxHandler() {
  _tick->setVisible(!_tick->isVisible());
  // The tick itself decides the mode, and the redraw below makes price, target level and gain
  // follow it.
  _maxLevelMode = _tick->isVisible();
  _executeNewBird();
  updateView(false);
}

void EquipmentSideComponent::onClickGradeUpHandler() {
  EquipmentReinforce::Instance().reqEquipTurnback(*_piece);
  _executeNewBird();
}

void EquipmentSideComponent::backFromGradeUpHandler() { updateView(false); }

void EquipmentSideComponent::onClickTurnExclusiveHandler() {
  _executeNewBird();
  EquipmentReinforce::Instance().reqEquipTurnExclusive(*_piece);
}

void EquipmentSideComponent::onClickRefreshHandler() {
  _lockStates.clear();
  std::vector<int> locked;
  for (const EquipLockItem* row : _lockRows) {
    // States are kept row by row so that the next drawWash can restore the locks, while the
    // request carries only the property ids of the locked rows.
    _lockStates.push_back(row->getIsLocked());
    if (row->getIsLocked()) locked.push_back(row->getPropId());
  }
  // Equal sizes mean that all rows are locked or that there are none; either way a wash would have
  // nothing to change.
  if (locked.size() == _lockRows.size()) return;
  EquipmentReinforce::Instance().reqEquipXiLian(*_piece, locked);
}

void EquipmentSideComponent::doRelpeceHandler() {
  EquipmentReinforce::Instance().reqEquipXiLianReplace(*_piece);
}

// Cancelling sends no request. Redrawing without animate swaps the results for the lock rows, with
// their locks restored from _lockStates.
void EquipmentSideComponent::cancleRepleceHandler() { updateView(false); }

}  // namespace client
