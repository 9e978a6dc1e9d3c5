#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Service.h"
#include "client/model/Request.h"
#include "client/model/item/ItemLists.h"
#include "client/model/item/Reward.h"
#include "schema/Messages.h"

namespace client {

// The item bag's requests and the lists it shows: use, sell, open locked cells, combine, and feed experience
// items to a card. It remembers the request in flight by the item's id, never by the stack itself, and only
// while a screen that asked is shown; a reply with nothing remembered is applied, and the bag's list redrawn,
// without the effects of that one item.
class BagPropsData : public base::Service<BagPropsData>, public base::Owner {
public:
  using UseReply = proto::UseItemResultS2C;
  using SaleReply = proto::SellItemToSystemResult;
  using CellReply = proto::OpenItemCellResult;
  using ItemCombineReply = proto::ItemCombineToItemResult;
  using EquipmentCombineReply = proto::ItemCombineToEquipmentResult;
  using CardCombineReply = proto::ItemCombineToCardResult;
  using FeedReply = proto::EatCardResult;

  // How many the player is asked to pick, in a count popup that the bag's screen opens.
  struct CountQuestion {
    enum class Kind { Use, Sale, Merge };
    Kind kind = Kind::Use;
    std::string name;
    int64_t unitPrice = 0;
    int maximum = 1;
    bool showsCoins = false;
    base::Callback<void(int count)> onChosen;
  };
  // One page of the grid to redraw: absent, that of the highlight. With `keepHighlight` the highlight and
  // the details stay as they are.
  struct PageRedraw {
    std::optional<int> page;
    bool keepHighlight = false;
  };
  // What the combine panel shows of a combinable item, and what the combine reads back.
  struct MergeLimits {
    bool isCoinEnough = false;
    int mergedNumMax = 0;
    int64_t combineCost = 0;
  };
  // One unit of experience fed: an item stack's id, sent once for every unit.
  using FeedEntry = int;

  BagPropsData();

  // Each in the bag's order, filtered from the inventory every time.
  PropsList getPropsData() const;
  PropsList getCardChipData() const;
  PropsList getEquipChipData() const;
  PropsList getMergeData() const;

  // The bag's screen tells the model while it is shown; a screen that leaves forgets the request in flight.
  void setShown(bool isShown);
  bool isShown() const { return _isShown; }

  void useItem(const Props& item);
  void sellToSystem(const Props& item);
  // Opens `count` cells; on success the pages between the two, from 0, are redrawn.
  void buyItemCell(int count, int firstPage, int lastPage);
  // Works out and keeps the combine panel's values for the item; without a recipe they keep what they had,
  // but for the coins.
  const MergeLimits& computeMergeLimits(const Props& item);
  const MergeLimits& getMergeLimits() const { return _limits; }
  void setCoinEnough(bool isEnough) { _limits.isCoinEnough = isEnough; }
  bool getCoinEnough() const { return _limits.isCoinEnough; }
  void setMergedCountMax(int count) { _limits.mergedNumMax = count; }
  int getMergedCountMax() const { return _limits.mergedNumMax; }
  void setCombineCost(int64_t cost) { _limits.combineCost = cost; }
  int64_t getCombineCost() const { return _limits.combineCost; }
  void startMerge(const Props& item);
  // A card chip whose general, by root, is held already: its combine is refused, however many chips there
  // are.
  bool makesAHeldGeneral(const Props& chip) const;
  // `items` holds one stack id for every unit fed. Nothing is sent without a card or items.
  void useExpProp(const std::vector<FeedEntry>& items, int cardId);

  // For the bag's screen.
  base::Signal<const CountQuestion&>& countAsked() { return _countAsked; }
  base::Signal<const PageRedraw&>& pageChanged() { return _pageChanged; }
  base::Signal<>& listChanged() { return _listChanged; }
  base::Signal<>& chipsResorted() { return _chipsResorted; }
  // A gain to float over the middle of the bag's grid.
  base::Signal<const GainedItem&>& gainFloated() { return _gainFloated; }
  // For the popups that feed a card: the id of the card that has grown.
  base::Signal<int>& cardFed() { return _cardFed; }
  base::Signal<const FeedReply&>& fed() { return _feed.replied(); }

private:
  // The request in flight, as far as its reply needs it.
  struct Pending {
    int itemId = 0;
    int configId = 0;
    int itemType = 0;
    int count = 0;
  };

  void sendUse(const Props& item, int count);
  void sendSale(const Props& item, int count);
  void sendMerge(const Props& item, int count);
  void askCount(CountQuestion question);
  Pending remember(const Props& item, int count) const;

  void onUsed(const UseReply& reply);
  void floatUseGains(const proto::ClientSync& sync);
  void onSold(const SaleReply& reply);
  void onCellsOpened(const CellReply& reply);
  template <class Reply>
  void onCombined(const Reply& reply);
  void onFed(const FeedReply& reply);

  Request<UseReply> _use;
  Request<SaleReply> _sale;
  Request<CellReply> _cells;
  Request<ItemCombineReply> _itemCombine;
  Request<EquipmentCombineReply> _equipmentCombine;
  Request<CardCombineReply> _cardCombine;
  Request<FeedReply> _feed;

  std::optional<Pending> _used;
  std::optional<Pending> _sold;
  std::optional<Pending> _merged;
  std::optional<std::pair<int, int>> _cellPages;
  MergeLimits _limits;
  bool _isShown = false;

  base::Signal<const CountQuestion&> _countAsked;
  base::Signal<const PageRedraw&> _pageChanged;
  base::Signal<> _listChanged;
  base::Signal<> _chipsResorted;
  base::Signal<const GainedItem&> _gainFloated;
  base::Signal<int> _cardFed;
};

inline BagPropsData& bagPropsData() { return BagPropsData::Instance(); }

}  // namespace client
