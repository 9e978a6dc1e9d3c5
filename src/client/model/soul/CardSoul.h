#pragma once

#include <optional>

#include "base/Service.h"
#include "client/model/Request.h"
#include "client/model/item/ItemLists.h"
#include "client/model/item/Reward.h"
#include "client/model/soul/ChipGrade.h"
#include "protocol/soul.pb.h"

namespace client {

// The card-soul screen's selections, its candidates, the rebirth preview and the refine and rebirth
// requests. The selections outlive the screen; whatever the inventory no longer holds is dropped before
// they are shown or sent, so a rebuilt inventory or a finished melt never leaves a stale card behind.
class CardSoul : public base::Service<CardSoul>, public base::Owner {
public:
  using RefineReply = proto::ReqJianghunResult;
  using RebirthReply = proto::SmeltCardResult;

  // Shown in the refine pages' slots and sent in one request.
  static constexpr int kMaxCards = 5;
  static constexpr int kMaxChipKinds = 6;

  CardSoul();

  // The cards to melt, in the order chosen, each the inventory's own and marked as selected.
  CardList getRefinedCards();
  void setRefinedCards(CardList cards);
  // The chips to melt, each with its selected count, capped at the pieces owned.
  PropsList getRefinedChips();
  void setRefinedChips(PropsList chips);
  // Empty, or the one card to reborn.
  CardList getRebornCards();
  void setRebornCards(CardList cards);

  static CardList getCardsForRefinedList();
  static CardList getCardsForRebornList();
  static PropsList getChipsForRefinedList(ChipGrade grade = ChipGrade::GRADE_ALL);

  void resetCardRefineData();
  void resetChipRefineData();
  void resetCardRebornData();

  // What a rebirth of the card yields, in the order the tables give it; nothing for no card.
  static RewardList getCardRebornMaterials(const Card* card);

  // The first five refined cards, or the first six refined chips. Nothing is sent for none.
  void refineCards();
  void refineChips();
  void rebirth(const Card& card);
  // The player stops waiting for the rebirth; its reply is still applied when it comes.
  void stopWaitingForRebirth() { _rebirth.stopWaiting(); }

  // Of the last success, read before its sync was applied.
  const GainedItems& lastGains() const { return _gains; }
  // How many cards or kinds of chip the last request named, and whether they were chips.
  int lastCount() const { return _sentCount; }
  bool lastWasChips() const { return _sentChips; }

  base::Signal<const RefineReply&>& refined() { return _refine.replied(); }
  base::Signal<const RebirthReply&>& reborn() { return _rebirth.replied(); }

private:
  void handleRefineResult(const RefineReply& reply);
  void onReborn(const RebirthReply& reply);

  PropsList _chips;
  GainedItems _gains;
  int _sentCount = 0;
  bool _sentChips = false;
  bool _rebirthInCoins = true;
  Request<RefineReply> _refine;
  Request<RebirthReply> _rebirth;
};

inline CardSoul& cardSoul() { return CardSoul::Instance(); }

}  // namespace client
