/*
 * Carries out the bag's actions against the server and reports the results to the screen through
 * signals. An action checks its item, asks for a count when the stack calls for it, remembers what
 * its reply will need and sends a request; feeding alone remembers nothing. The reply's handler
 * takes that memory back, stops at a refusal or applies the sync to the inventory, and then emits
 * what is to be redrawn. Callbacks that run later hold an item's id and look the stack up again,
 * since it may be gone by then.
 */
#include "client/model/bag/BagPropsData.h"

#include <cmath>

#include "base/Log.h"
#include "client/common/Clock.h"
#include "client/common/Consts.h"
#include "client/common/Strings.h"
#include "client/config/AllConfig.h"
#include "client/config/SoundFiles.h"
#include "client/framework/Localization.h"
#include "client/model/hub/GameData.h"
#include "client/model/item/Card.h"
#include "client/model/item/Props.h"
#include "client/model/package/ItemOrder.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "config/card.pb.h"
#include "config/equipment.pb.h"
#include "config/item.pb.h"
#include "config/skill.pb.h"
#include "protocol/bag.pb.h"
#include "protocol/enhance.pb.h"

namespace client {
namespace {

// The count popup offers at most this many: of a stack of 250, 100 can be used in one request.
constexpr int kMostUsedAtOnce = 100;
// The starting figure in computeMergeLimits, which the materials can only lower.
constexpr int kMostCombinesAtOnce = 50;
// A stack of 9 sends one combine without a question, a stack of 10 opens the count popup.
constexpr int kStackThatAsksToCombine = 10;
constexpr int kGradeThatAsksBeforeSale = 3;
// The entry type in a recipe's consume list that is read as the price in coins and not as a
// material.
constexpr int kCostEntry = 4;
constexpr int kMaterialsRead = 2;
// An index into an item's bonus list, not an amount: the third number holds the hours of
// protection.
constexpr int kBonusAmount = 2;
constexpr int64_t kSecondsOfDay = 86400;
// The coin that floats up after a sale.
constexpr int kCoinFloatIcon = 3059002;

// Items that the bag does not use by themselves.
constexpr int kUnusable[] = {
    iType_HuFu,          iType_BoxKey,        iType_SkillBook, iType_HunShi,   iType_JunLingZhuang,
    iType_Bable,         iType_JinNang,       iType_GuaJiQuan, iType_Exchange, iType_ExpeditionMedicine,
    iType_ArenaMedicine, iType_JingjiMedicine};
// After using these the whole list is rebuilt, as what they give may stand anywhere in it.
constexpr int kBoxes[] = {iType_Box, iType_ItemBox, iType_ItemBoxZorbit};

bool isOneOf(int type, std::span<const int> types) { return std::ranges::find(types, type) != types.end(); }

// Sorts a local list, so the inventory's own order is not disturbed.
PropsList bagOrder() {
  PropsList stacks = package().getPropsArray();
  sortProps(stacks);
  return stacks;
}

// The name of what a recipe makes, by the kind it makes.
std::string targetName(const cfg::CombineSummaryConfig& recipe) {
  switch (recipe.target_type()) {
    case kRewardItem: return AllConfig::item().at(recipe.target_item()).item_name();
    case kRewardEquipment: return AllConfig::equipment().at(recipe.target_item()).name();
    case kRewardCard: return AllConfig::unit().at(recipe.target_item()).unit_name();
    default: return {};
  }
}

// Declared ahead because onUsed calls it before its definition further down.
std::string useRefusalText(proto::UseItemResultS2C::Error error);

}  // namespace

// Ties each request to the handler of its reply. The three kinds of combine share one handler
// template, instantiated here for each reply type.
BagPropsData::BagPropsData()
    : _use(this, &BagPropsData::onUsed),
      _sale(this, &BagPropsData::onSold),
      _cells(this, &BagPropsData::onCellsOpened),
      _itemCombine(this, &BagPropsData::onCombined<ItemCombineReply>),
      _equipmentCombine(this, &BagPropsData::onCombined<EquipmentCombineReply>),
      _cardCombine(this, &BagPropsData::onCombined<CardCombineReply>),
      _feed(this, &BagPropsData::onFed) {}

PropsList BagPropsData::getPropsData() const {
  return filtered(bagOrder(), [](const PropsPtr& stack) { return !stack->isChip(); });
}

PropsList BagPropsData::getCardChipData() const {
  return filtered(bagOrder(), [](const PropsPtr& stack) { return stack->getItemType() == iType_CardChip; });
}

PropsList BagPropsData::getEquipChipData() const {
  return filtered(bagOrder(), [](const PropsPtr& stack) { return stack->getItemType() == iType_EquipChip; });
}

PropsList BagPropsData::getMergeData() const {
  return filtered(bagOrder(), [](const PropsPtr& stack) { return stack->getIsMergedProps(); });
}

// Hiding cancels no request that has been sent; it only drops what the replies would have looked
// back at. Feeding has nothing to drop.
void BagPropsData::setShown(bool isShown) {
  _isShown = isShown;
  if (isShown) return;
  _used.reset();
  _sold.reset();
  _merged.reset();
  _cellPages.reset();
}

// Copies plain numbers, so a reply can still be handled after its sync has removed the stack.
BagPropsData::Pending BagPropsData::remember(const Props& item, int count) const {
  return {item.getId(), item.getConfigId(), item.getItemType(), count};
}

// The answer comes back later through onChosen. With no listener the question is dropped and no
// request is sent.
void BagPropsData::askCount(CountQuestion question) {
  if (_countAsked.empty()) return base::log::warning("BagPropsData: no screen to choose a count");
  _countAsked.emit(question);
}

// Using

void BagPropsData::useItem(const Props& item) {
  const int type = item.getItemType();
  if (isOneOf(type, kUnusable)) return prompts().toast(_tr("cannot be used"));
  // Room is checked before any question or request, and for each kind of slot only when the item's
  // row demands some.
  const auto& row = AllConfig::item().at(item.getConfigId());
  if (row.require_bag_slot() > 0 && !package().checkItemBagEnoughSpace(row.require_bag_slot())) {
    return prompts().toast(_tr("bag is full"));
  }
  if (row.require_card_slot() > 0 && !package().checkCardBagEnoughSpace(row.require_card_slot())) {
    return prompts().toast(_tr("card bag is full"));
  }
  if (row.require_equip_slot() > 0 && !package().checkEquipBagEnoughSpace(row.require_equip_slot())) {
    return prompts().toast(_tr("equip bag is full"));
  }
  // VIP cards and truce signs go one at a time, and so does a single box, keys or not.
  if (item.getCount() < 2 || type == iType_VipCard || type == iType_MianZhanPai) return sendUse(item, 1);
  int usable = item.getCount();
  // Keys limit a stack of boxes: if getBoxNumByKey gives 3 for a stack of 8, the popup offers 3,
  // and below 1 the use ends here.
  if (type == iType_Box) {
    usable = package().getBoxNumByKey(item.getConfigId(), usable);
    if (usable < 1) return prompts().toast(_tr("no key"));
  }
  // The callback keeps the id because the item reference may not last until the player has chosen.
  // If the stack is gone by then, nothing is sent.
  const int itemId = item.getId();
  askCount({.kind = CountQuestion::Kind::Use,
            .name = item.getName(),
            .unitPrice = item.getSalePrice(),
            .maximum = std::min(usable, kMostUsedAtOnce),
            .onChosen = {this, [this, itemId](int count) {
                           if (const auto stack = package().getPropsById(itemId)) sendUse(*stack, count);
                         }}});
}

void BagPropsData::sendUse(const Props& item, int count) {
  // Set before the send, so that the reply finds it in place.
  _used = remember(item, count);
  proto::UseItemC2S request;
  request.set_item(item.getId());
  request.set_count(count);
  _use.send(request);
}

void BagPropsData::onUsed(const UseReply& reply) {
  // Taken out before the error is looked at, so a refused use leaves nothing behind for a later
  // reply.
  const auto used = std::exchange(_used, std::nullopt);
  if (reply.error() != reply.NO_ERROR_CODE) return prompts().toast(useRefusalText(reply.error()));
  if (!used) {
    package().parseClientSyncMsg(reply.client());
    return _listChanged.emit();
  }
  if (used->itemType == iType_VipCard) {
    package().parseClientSyncMsg(reply.client());
    // The end time is read after the sync has been applied, or it would be the old one. Days are
    // rounded to the nearest: 36 hours are 1.5 days and show as 2, 10 hours show as 0, and so does
    // a time already past.
    const int64_t left = player().getVipEndTime() - Clock::Instance().getCurServerUtcTime();
    const int64_t days = left > 0 ? static_cast<int64_t>(std::floor(double(left) / kSecondsOfDay + 0.5)) : 0;
    prompts().alert(_tr("been vip %{day}", {{"day", days}}));
    _listChanged.emit();
  } else if (used->itemType == iType_MianZhanPai) {
    // The hours come from the item's config row and not from the reply; a bonus list of two
    // numbers or fewer shows 0.
    const auto& bonus = AllConfig::item().at(used->configId).bonus();
    const int hours = bonus.size() > kBonusAmount ? bonus[kBonusAmount] : 0;
    prompts().alert(_tr("get protected time %{hour}", {{"hour", hours}}));
    package().parseClientSyncMsg(reply.client());
    _listChanged.emit();
  } else {
    // The gains are worked out while the inventory still stands as it was before this sync.
    floatUseGains(reply.client());
    package().parseClientSyncMsg(reply.client());
    _chipsResorted.emit();
  }
  const auto stack = package().getPropsById(used->itemId);
  const bool isStillThere = stack && stack->getCount() > used->count;
  if (!isOneOf(used->itemType, kBoxes) && isStillThere) return _pageChanged.emit({});
  _listChanged.emit();
}

// A single gain floats over the grid and several go to the rewards display. With no gain nothing
// is shown, but the sound still plays.
void BagPropsData::floatUseGains(const proto::ClientSync& sync) {
  const GainedItems gains = package().getGainedItemsExt(sync);
  if (gains.size() == 1) _gainFloated.emit(gains.front());
  if (gains.size() > 1) prompts().showRewards(gains);
  prompts().playSound(SFX_ITEM_ACQUIRED);
}

namespace {

// An error without a case of its own reads as a system error.
std::string useRefusalText(proto::UseItemResultS2C::Error error) {
  using UseReply = proto::UseItemResultS2C;
  switch (error) {
    case UseReply::NOT_HAS_ENOUGH_ITEM: return _tr("wrong number");
    case UseReply::ERROR_ITEM:
    case UseReply::NOT_FOUND_ITEM: return _tr("no such item");
    case UseReply::ITEM_TYPE_NOT_ALLOW: return _tr("wrong item type");
    case UseReply::NO_TALENT_LEVEL_UP: return _tr("no talent levelup");
    case UseReply::TANLENT_BANK_FULL: return _tr(Strings::ERROR_BANK_FULL);
    case UseReply::PLAYER_LEVEL_LIMIT: return _tr("player_level_limit");
    case UseReply::NOT_HAS_ENOUGH_KEY: return _tr("no key");
    default: return _tr("system error");
  }
}

}  // namespace

// Selling

void BagPropsData::sellToSystem(const Props& item) {
  if (!gameData().checkSystemOpenCondition(Feature::ItemSale, true)) return;
  if (item.getItemType() == iType_VipCard) return prompts().toast(_tr("can not sale vip item"));
  if (item.getCount() < 2) return sendSale(item, 1);
  const int itemId = item.getId();
  // Unlike a use, a sale has no cap of its own: the whole stack can go in one request.
  askCount({.kind = CountQuestion::Kind::Sale,
            .name = item.getName(),
            .unitPrice = item.getSalePrice(),
            .maximum = item.getCount(),
            .showsCoins = true,
            .onChosen = {this, [this, itemId](int count) {
                           if (const auto stack = package().getPropsById(itemId)) sendSale(*stack, count);
                         }}});
}

// Sends at once for low grades, otherwise after the player confirms. The stack is looked up inside
// the lambda because the inventory may change before the confirmation; if the stack is gone,
// nothing is remembered or sent.
void BagPropsData::sendSale(const Props& item, int count) {
  const int itemId = item.getId();
  const auto send = [this, itemId, count] {
    const auto stack = package().getPropsById(itemId);
    if (!stack) return;
    // Remembered only at this point, so a sale that the player declines leaves nothing pending.
    _sold = remember(*stack, count);
    proto::SellItemToSystem request;
    request.set_item_id(itemId);
    request.set_count(count);
    _sale.send(request);
  };
  // An item whose highest grade is 2 is sold without a question, one of 3 or more asks first.
  if (item.getMaxGrade() < kGradeThatAsksBeforeSale) return send();
  prompts().ask({.text = _tr("confire to sale %{rank} star?", {{"rank", item.getMaxGrade()}}),
                 .onConfirm = {this, send}});
}

void BagPropsData::onSold(const SaleReply& reply) {
  const auto sold = std::exchange(_sold, std::nullopt);
  switch (reply.state()) {
    case SaleReply::Ok: break;
    case SaleReply::NoSuchItem: return prompts().toast(_tr("no such item"));
    case SaleReply::NotSellItem: return prompts().toast(_tr("ITEM_SALE_FORBID"));
    default: return prompts().toast(_tr("fail to sale"));
  }
  // Read before the sync is applied, because the float at the end shows the difference: 1000 coins
  // before and 1300 after float 300.
  const int64_t coinsBefore = player().getCoin();
  package().parseClientSyncMsg(reply.client_sync());
  if (!sold) return _listChanged.emit();
  // Counted by config id, so another stack of the same item also counts as some being left. Then
  // redrawing the highlighted page is enough; with none left the whole list is redrawn.
  if (package().getPropsNumByConfigId(sold->configId) > 0) {
    if (sold->itemType == iType_CardChip || sold->itemType == iType_EquipChip) _chipsResorted.emit();
    _pageChanged.emit({});
  } else {
    _listChanged.emit();
  }
  _gainFloated.emit(GainedItem::picture(IconId(kCoinFloatIcon), player().getCoin() - coinsBefore));
}

// Cells

void BagPropsData::buyItemCell(int count, int firstPage, int lastPage) {
  // A count of zero or less sends nothing and leaves the remembered pages as they were.
  if (count <= 0) return;
  _cellPages = {firstPage, lastPage};
  proto::OpenItemCell request;
  request.set_count(count);
  _cells.send(request);
}

void BagPropsData::onCellsOpened(const CellReply& reply) {
  const auto pages = std::exchange(_cellPages, std::nullopt);
  // A state without a case of its own ends silently, with the inventory untouched.
  switch (reply.state()) {
    case CellReply::Ok: break;
    case CellReply::TooMuchCellCount: return prompts().toast(_tr("cells number exceed"));
    case CellReply::NotEnoughCurrency: return gameData().notifyForPoorMoney();
    default: return;
  }
  package().parseClientSyncMsg(reply.client_sync());
  if (!pages) return _listChanged.emit();
  // Both ends are included: remembered pages 2 and 3 redraw page 2 and then page 3, each with the
  // highlight kept.
  for (int page = pages->first; page <= pages->second; ++page) _pageChanged.emit({page, true});
}

// Combining

const BagPropsData::MergeLimits& BagPropsData::computeMergeLimits(const Props& item) {
  // Cleared first, so that an item without a recipe does not inherit the last item's answer about
  // coins.
  _limits.isCoinEnough = false;
  const auto* recipe = AllConfig::combinesummary().find(item.getConfigId());
  if (!recipe) return _limits;
  int64_t cost = 0;
  int times = kMostCombinesAtOnce;
  int materials = 0;
  for (const auto& entry : recipe->consume()) {
    const Reward part = Reward::from(entry);
    // The price is no material: it neither lowers the times nor uses up one of the two places for
    // materials.
    if (part.type == kCostEntry) {
      cost = part.count;
      continue;
    }
    // Only two materials count; the walk ends at a third, and what follows it is not read.
    if (++materials > kMaterialsRead) break;
    const int64_t owned = package().getPropsNumByConfigId(part.configId);
    // The scarcest material decides. With 7 owned where 3 are needed, and 20 where 5 are needed,
    // times falls from 50 to 2 and stays at 2. Too few of either gives 0, which a later minimum
    // keeps. A material with a count of 0 sets no limit and is never divided by.
    times = part.count <= owned ? std::min<int64_t>(times, part.count > 0 ? owned / part.count : times) : 0;
  }
  // Multiplied by the recipe's own count: 2 times at a count of 5 give 10. A count below 1 is
  // taken as 1.
  _limits.mergedNumMax = times * std::max(recipe->count(), 1);
  // Compares the coins with the price of a single combine; startMerge works out how many the coins
  // pay for.
  _limits.isCoinEnough = cost <= player().getCoin();
  _limits.combineCost = cost;
  return _limits;
}

// Follows the chip's recipe to the unit it makes and compares unit roots, so a held card with
// another config id but the same root counts as well.
bool BagPropsData::makesAHeldGeneral(const Props& chip) const {
  if (chip.getItemType() != iType_CardChip) return false;
  const auto* recipe = AllConfig::combinesummary().find(chip.getConfigId());
  const auto* target = recipe ? AllConfig::unit().find(recipe->target_item()) : nullptr;
  const int root = target ? target->unit_root() : 0;
  const auto& cards = package().getAllCards();
  return std::ranges::any_of(cards, [root](const CardPtr& card) { return card->getUnitRoot() == root; });
}

// Reads the price and the maximum from _limits, so computeMergeLimits must have run for this same
// item first. Card chips never open the count popup: they are refused when the general is held,
// and otherwise send one combine.
void BagPropsData::startMerge(const Props& item) {
  const auto* recipe = AllConfig::combinesummary().find(item.getConfigId());
  if (!recipe) return base::log::warning("BagPropsData: no recipe for item {}", item.getConfigId());
  const bool isCardChip = item.getItemType() == iType_CardChip;
  if (makesAHeldGeneral(item)) return prompts().toast(_tr("no_need_combine_card_again"));
  if (isCardChip || item.getCount() < kStackThatAsksToCombine) return sendMerge(item, 1);
  const int64_t cost = getCombineCost();
  // The coins cap the choice: 1000 coins at 300 each allow 3. A recipe without a price skips the
  // division and leaves the merge maximum to decide alone.
  const int64_t affordable = cost > 0 ? player().getCoin() / cost : getMergedCountMax();
  const int itemId = item.getId();
  askCount({.kind = CountQuestion::Kind::Merge,
            .name = targetName(*recipe),
            .unitPrice = cost,
            .maximum = static_cast<int>(std::min<int64_t>(getMergedCountMax(), affordable)),
            .showsCoins = true,
            .onChosen = {this, [this, itemId](int count) {
                           if (const auto stack = package().getPropsById(itemId)) sendMerge(*stack, count);
                         }}});
}

// Picks one of three requests by the kind of thing the recipe makes. The item must have a recipe,
// which startMerge has checked before it gets here.
void BagPropsData::sendMerge(const Props& item, int count) {
  const auto& recipe = AllConfig::combinesummary().at(item.getConfigId());
  // Held in a local until a request is chosen, so a recipe of any other kind sends nothing and
  // leaves _merged alone.
  const auto remembered = remember(item, count);
  switch (recipe.target_type()) {
    case kRewardItem: {
      proto::ItemCombineToItem request;
      request.set_table_id(item.getConfigId());
      request.set_count(count);
      _merged = remembered;
      return _itemCombine.send(request);
    }
    case kRewardEquipment: {
      proto::ItemCombineToEquipment request;
      request.set_config_id(item.getConfigId());
      request.set_count(count);
      _merged = remembered;
      return _equipmentCombine.send(request);
    }
    case kRewardCard: {
      proto::ItemCombineToCard request;
      request.set_config_id(item.getConfigId());
      request.set_count(count);
      _merged = remembered;
      return _cardCombine.send(request);
    }
    default: return;
  }
}

// Handles all three combine replies. Their states are matched against the item reply's names, so
// the three enums have to agree number for number. The definition can stay in this file because
// the constructor, which names the instantiations, is here too.
template <class Reply>
void BagPropsData::onCombined(const Reply& reply) {
  using Words = proto::ItemCombineToItemResult;
  const auto merged = std::exchange(_merged, std::nullopt);
  switch (reply.state()) {
    case Words::Ok: break;
    case Words::NotEnoughItems: return prompts().toast(_tr("not enough material"));
    case Words::NeedMoreBagCell: return prompts().toast(_tr("need more bag cell"));
    case Words::NotEnoughCurrency: return prompts().toast(_tr("not enough coin"));
    case Words::NotEnoughLeaderPower: return prompts().toast(_tr("not enough leadship"));
    case Words::NotFoundTargetCard: return prompts().toast(_tr("no such card"));
    case Words::HasSameCard: return prompts().toast(_tr("no_need_combine_card_again"));
    // A state without words of its own shows its enum name.
    default: return prompts().toast(Words::State_Name(reply.state()));
  }
  if (merged) {
    const auto* recipe = AllConfig::combinesummary().find(merged->configId);
    prompts().playSound(SFX_ITEM_ACQUIRED);
    // If the recipe cannot be found, the sound still plays but no gain floats.
    if (recipe) {
      prompts().floatGain({recipe->target_type(), recipe->target_item(), {}, merged->count}, 0, 0);
    }
  }
  package().parseClientSyncMsg(reply.client_sync());
  // A combine can use up one stack and add another, so both signals go out, and only after the
  // sync has been applied.
  _chipsResorted.emit();
  _listChanged.emit();
}

// Feeding

void BagPropsData::useExpProp(const std::vector<FeedEntry>& items, int cardId) {
  if (items.empty() || cardId <= 0) return;
  proto::EatCard request;
  request.set_card(cardId);
  // Repeated ids stay separate entries: the ids 7, 7 and 9 send three entries of one unit each.
  for (const int stackId : items) {
    auto& entry = *request.add_items();
    entry.set_id(stackId);
    entry.set_count(1);
  }
  _feed.send(request);
}

// Needs no memory of the request, since the card that has grown is read from the sync in the
// reply. An error without a case ends silently.
void BagPropsData::onFed(const FeedReply& reply) {
  switch (reply.error()) {
    case FeedReply::NO_ERROR_CODE: break;
    case FeedReply::NOT_HAS_ENOUGH_ITEM: return prompts().toast(_tr("not enough material"));
    case FeedReply::CARD_LEVEL_MAX: return prompts().toast(_tr("can_not_beyond_player_lv"));
    case FeedReply::NEED_MORE_COIN: return prompts().toast(_tr("not enough coin"));
    default: return;
  }
  package().parseClientSyncMsg(reply.client_sync());
  const auto& cards = reply.client_sync().card();
  // Takes the first card change marked as an update. The sync is applied by now, so listeners of
  // cardFed find the card already grown.
  const auto updated = std::ranges::find_if(cards, [](const proto::ClientSync::CardChange& change) {
    return change.action() == proto::ClientSync::Update;
  });
  // Without an update there is no id to emit, and the end iterator must not be read.
  if (updated == cards.end()) return base::log::warning("BagPropsData: a feed that updated no card");
  _cardFed.emit(updated->object().id());
}

}  // namespace client
