/*
 * Turns the server's talent record into the learned ids, the card properties they give and shared
 * TalentItem objects indexed by id and by root. updateTalentBank drives the pass: it stores the
 * ids, hands the record to Talent, copies the bank fields that are present and then rebuilds both
 * indexes with the running level-ups. Items are reused by id, so a pointer taken earlier still
 * shows the current timer while its level stays listed. Lookups between updates can add items to
 * the same indexes.
 */
#include "client/model/player/PlayerTalents.h"

#include "base/Log.h"
#include "client/config/AllConfig.h"
#include "client/model/talent/Talent.h"
#include "client/model/talent/TalentItem.h"
#include "config/skill.pb.h"
#include "config/talent.pb.h"
#include "protocol/talent_state.pb.h"

namespace client {
namespace {

// A talent of this type helps the player, not the cards.
constexpr int kCommonTalent = 3;
constexpr int kPropertySkill = 4;

std::shared_ptr<TalentItem> itemIn(const TalentItems& items, int key) {
  const auto found = items.find(key);
  return found == items.end() ? nullptr : found->second;
}

// Null for an id that is no talent.
std::shared_ptr<TalentItem> makeItem(int talentId) {
  const TalentLevel* level = TalentData::Instance().findLevel(talentId);
  return level ? std::make_shared<TalentItem>(*level) : nullptr;
}

// When each running level-up ends, by the id of the level that is being left.
std::map<int, int64_t> runningLevelUps(const proto::Talent& record) {
  std::map<int, int64_t> endTimes;
  for (const auto& levelUp : record.talent_up()) {
    if (levelUp.talent_id() == 0) continue;
    const TalentLevel* target = TalentData::Instance().findLevel(levelUp.talent_id());
    // The record names the level being gained, but the timer belongs to the level before it. If
    // 102 follows 101 and ends at T, the map gets 101 -> T.
    if (target && target->pre) {
      endTimes[target->pre->row->id()] = levelUp.talent_up_time();
    } else {
      base::log::error("updating talnet id is not exist in local config, pls check is on server {}",
                       levelUp.talent_id());
    }
  }
  return endTimes;
}

void addTalentProperty(const cfg::TalentConfig& talent, TalentProperties& properties) {
  const auto* skill = AllConfig::cardskill().find(talent.skill());
  if (talent.type() == kCommonTalent || !skill) return;
  // Entry 0 of talent_info is the kind of bonus and entry 1 the property it applies to. With
  // talent_info {1, 5} and a first buff para of 200, property 5 becomes {kFlat, 200}.
  if (skill->skill_type() != kPropertySkill || skill->talent_info_size() != 2 || skill->buffs().empty())
    return;
  const auto* buff = AllConfig::skillbuff().find(skill->buffs(0));
  if (buff && !buff->para().empty())
    properties[skill->talent_info(1)] = {skill->talent_info(0), buff->para(0)};
}

}  // namespace

TalentProperties PlayerTalents::getTalentPropertiesByTalentIdsList(std::span<const int> talentIds) {
  std::map<int, const cfg::TalentConfig*> byRoot;
  for (const int id : talentIds) {
    // One talent counts per root, the last in the list whatever its level; ids without a row are
    // skipped.
    if (const auto* row = AllConfig::talent().find(id)) byRoot[row->talent_root()] = row;
  }
  TalentProperties properties;
  for (const auto& [root, talent] : byRoot) addTalentProperty(*talent, properties);
  return properties;
}

void PlayerTalents::setTalentList(std::vector<int> talentIds) {
  _learned = std::move(talentIds);
  // Reads _learned because talentIds has been moved from. Both fields change together, so the
  // cached properties match the list.
  _properties = getTalentPropertiesByTalentIdsList(_learned);
}

void PlayerTalents::updateTalentBank(const proto::Talent& record) {
  Talent& model = Talent::Instance();
  setTalentList({record.talent_list().begin(), record.talent_list().end()});
  model.resetData();
  // The first record only marks the player as initialised; Talent receives bank_update from the
  // second one on.
  if (_isInited) model.bank_update(record);
  _isInited = true;

  // Absent fields keep their earlier values, unlike the talent list, which is replaced whole.
  if (record.has_talent_bank()) _bank.talent_bank = record.talent_bank();
  if (record.has_talent_point()) _bank.talent_point = record.talent_point();
  if (record.has_talent_product()) _bank.talent_product = record.talent_product();
  if (record.has_talent_product_time()) _bank.talent_product_time = record.talent_product_time();
  if (record.has_bank_level_up_time()) _bank.bank_level_up_time = record.bank_level_up_time();
  rebuildItems(runningLevelUps(record));
  model.timer_update();
}

// Items that stay keep their identity, since screens hold them.
void PlayerTalents::rebuildItems(const std::map<int, int64_t>& levelUps) {
  Talent& model = Talent::Instance();
  // Emptying the index drops ids that are neither learned nor levelling up, while the old copy
  // lets obtain find the objects to reuse.
  const TalentItems old = std::exchange(_bank.id_items, {});
  _bank.root_items.clear();
  const auto obtain = [&](int id) {
    auto item = itemIn(_bank.id_items, id);
    if (!item) item = itemIn(old, id);
    if (!item) item = makeItem(id);
    if (item) placeItem(id, item);
    return item;
  };

  model.talent_update_callback([&](int endedId) {
    if (const auto item = itemIn(old, endedId)) item->timer = TalentItem::kIdle;
  });
  for (const int id : _learned) {
    const auto item = obtain(id);
    if (!item) {
      base::log::error("talnet id is not exist in local config, pls check is on server {}", id);
    } else if (item->timer != TalentItem::kIdle && !levelUps.contains(id)) {
      // The item had a timer, but the record no longer lists a level-up for it. Talent is told
      // unless an answer was awaited; the timer goes idle either way.
      if (item->timer != TalentItem::kAwaitingAnswer) model.talent_update(id);
      item->timer = TalentItem::kIdle;
    }
  }
  for (const auto& [id, endTime] : levelUps) {
    obtain(id)->timer = endTime;
    model.talent_update(id, endTime);
  }
}

void PlayerTalents::placeItem(int talentId, const std::shared_ptr<TalentItem>& item) {
  _bank.id_items[talentId] = item;
  auto& highest = _bank.root_items[item->row->talent_root()];
  // Only a strictly higher level takes the root, so the order of ids does not matter: levels 1, 3,
  // 2 leave 3.
  if (!highest || highest->row->level() < item->row->level()) highest = item;
}

int64_t PlayerTalents::getTalentBankMaxPoint() const {
  const auto* row = AllConfig::bank_levelup_time().find(_bank.talent_bank);
  return row ? row->max_point() : 0;
}

std::shared_ptr<TalentItem> PlayerTalents::getTalentItemsByRoot(int root) const {
  return itemIn(_bank.root_items, root);
}

std::shared_ptr<TalentItem> PlayerTalents::getTalentItemsByIDAlways(int talentId) {
  if (auto held = itemIn(_bank.id_items, talentId)) return held;
  auto item = makeItem(talentId);
  if (!item) throw std::out_of_range(std::to_string(talentId) + "not found in Config.talent table");
  _bank.id_items[talentId] = item;
  // Unlike placeItem, this never displaces the root's present item, so looking up a higher level
  // does not change which one the root shows.
  _bank.root_items.try_emplace(item->row->talent_root(), item);
  return item;
}

int PlayerTalents::getTalentBonus(int root) const {
  const auto item = getTalentItemsByRoot(root);
  return item ? static_cast<int>(item->skill_item.para.value_or(0)) : 0;
}

}  // namespace client
