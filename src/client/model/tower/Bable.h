#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Service.h"
#include "base/Signal.h"
#include "base/Weak.h"
#include "client/model/Request.h"
#include "protocol/tower.pb.h"
#include "protocol/tower_state.pb.h"
#include "schema/Messages.h"

namespace Trelvonic::Protocol {
class CardPositions;
}

namespace client {

class Card;

// The tower: a climb of floors on which the wounds of both sides last, and friends lend a card.
class Bable : public base::Service<Bable>, public base::Owner {
public:
  using Cards = std::vector<std::shared_ptr<Card>>;

  struct PassBonus {
    bool isPassed = false;
    bool isClaimed = false;
    bool operator==(const PassBonus&) const = default;
  };

  static constexpr int kReviveItemId = 22401013;
  // A help card's id is its owner's plus this.
  static constexpr int kHelpCardIdBase = 10000;

  Bable();

  // Forgets what belonged to the previous player.
  void reset();

  Cards getCardsForShareList() const { return getCardsForBattle(); }
  // Without `all`, the fallen are left out.
  Cards getCardsForBattle(bool all = true) const;
  // New cards at every call.
  Cards getFriendCards() const;
  Cards getAllCards() const;
  // The own card that is lent to friends, or null.
  std::shared_ptr<Card> getHelpCardMode() const;
  bool hasCardToRelived() const;

  // What is left of a floor's wall and monsters, from 0 to 100.
  double getHpPercent(int floor) const;
  PassBonus getAwardInfoById(int floor) const;
  bool hasBonusForFetch() const;

  void reqFightCheck(int stageId);
  void reqFightBattle(const proto::CardPositions& cards);
  void reqBableChoiceFriendCardC2S(int64_t friendId, base::Callback<void()> onSuccess);
  // The screens' requests. A refusal toasts its text; a success is heard by the signals below, after its
  // sync.
  void reqReset();
  void reqRelive();
  void reqDailyAward();
  void reqAssistAward();
  void reqSetHelpCard(int cardId);
  base::Signal<const proto::ReqBableResetResultS2C&>& resetDone() { return _reset.replied(); }
  base::Signal<const proto::ReqBableReliveResultS2C&>& relived() { return _relive.replied(); }
  base::Signal<const proto::ReqBableDailyAwardResultS2C&>& dailyAwardClaimed() {
    return _dailyAward.replied();
  }
  base::Signal<const proto::BableGetHelpFriendAwardResultS2C&>& assistAwardClaimed() {
    return _assistAward.replied();
  }
  base::Signal<const proto::BableSetHelpFriendCardResultS2C&>& helpCardSet() {
    return _setHelpCard.replied();
  }

  // Toasts the text of a BableState word; an unlisted word shows nothing.
  static void handleErrorCode(int word);
  static void toastError(const std::string& word);

  const std::optional<proto::BableInfo>& getBableInfo() const { return _state.bableInfo; }
  void setBableInfo(const proto::BableInfo& info) { _state.bableInfo = info; }
  const proto::BableHpInfo& getHpInfo() const { return _state.hpInfo; }
  void setHpInfo(const proto::BableHpInfo& info) { _state.hpInfo = info; }
  const proto::BableFriendCardInfo& getFriendHelpInfo() const { return _state.friendHelpInfo; }
  void setFriendHelpInfo(const proto::BableFriendCardInfo& info) { _state.friendHelpInfo = info; }
  int getResetTimes() const { return _state.resetTimes; }
  void setResetTimes(int times) { _state.resetTimes = times; }
  bool getDailyFightFlag() const { return _state.dailyFightFlag; }
  void setDailyFightFlag(bool hasFought) { _state.dailyFightFlag = hasFought; }
  bool getDailyAwardFlag() const { return _state.dailyAwardFlag; }
  void setDailyAwardFlag(bool hasClaimed) { _state.dailyAwardFlag = hasClaimed; }

  // The card picked to be lent, until that is confirmed.
  const std::shared_ptr<Card>& getSharedCard() const { return _state.sharedCard; }
  void setSharedCard(std::shared_ptr<Card> card) { _state.sharedCard = std::move(card); }
  bool getHaveUsedDefaultBattleFormation() const { return _state.haveUsedDefaultBattleFormation; }
  void setHaveUsedDefaultBattleFormation(bool hasUsed) { _state.haveUsedDefaultBattleFormation = hasUsed; }
  // A friend's lent card has changed: the tower's slot is drawn again.
  base::Signal<>& helpCardChanged() { return _helpCardChanged; }

private:
  struct State {
    std::optional<proto::BableInfo> bableInfo;
    proto::BableHpInfo hpInfo;
    proto::BableFriendCardInfo friendHelpInfo;
    int resetTimes = 0;
    bool dailyFightFlag = false;
    bool dailyAwardFlag = false;
    bool haveUsedDefaultBattleFormation = false;
    std::shared_ptr<Card> sharedCard;
  };

  void onCheckFightResult(const proto::FightErrorBS2CS& reply);
  void onChoiceFriendCardResult(const proto::BableChoiceFriendCardResultS2C& reply);
  void onChangeHelpCard(const proto::BableChangeHelpCard& push);
  void onSetHelpFriendCount(const proto::BableSetHelpFriendCountC2B& push);

  Request<proto::FightErrorBS2CS> _fightCheck;
  Request<proto::BableChoiceFriendCardResultS2C> _friendCardChoice;
  Request<proto::ReqBableResetResultS2C> _reset;
  Request<proto::ReqBableReliveResultS2C> _relive;
  Request<proto::ReqBableDailyAwardResultS2C> _dailyAward;
  Request<proto::BableGetHelpFriendAwardResultS2C> _assistAward;
  Request<proto::BableSetHelpFriendCardResultS2C> _setHelpCard;
  State _state;
  base::Callback<void()> _onFriendCardChosen;
  base::Signal<> _helpCardChanged;
};

}  // namespace client
