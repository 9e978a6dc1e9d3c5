#pragma once

#include <functional>
#include <optional>

#include "base/Service.h"
#include "client/model/Request.h"
#include "client/model/talent/TalentEvents.h"
#include "client/model/talent/TalentLevelUps.h"
#include "client/model/talent/TalentProduction.h"
#include "protocol/talent.pb.h"
#include "schema/Messages.h"

namespace client {

struct Gate;

// The talent feature between the player's state and the screens: replies, timers and events.
class Talent : public base::Service<Talent>, public base::Owner {
public:
  Talent();

  // `Talent::SetEvent(&TalentEvents::TALENT_BANK_CHANGED, &TopBar::refresh, this)`. A null function removes
  // the owner's listeners of that event.
  template <class Event, class Function, class T>
  static void SetEvent(Event TalentEvents::*name, Function function, T* owner) {
    Event& event = Instance()._events.*name;
    if constexpr (std::is_null_pointer_v<Function>)
      event.remove(owner);
    else
      event.add(owner, std::move(function));
  }

  static Gate CanOpenCheck();
  static std::optional<TalentProduct> getCurrentProduct() { return TalentProduction::current(); }
  bool hasAnyoneCanUpdate() const;

  // Collects the points that the bank has made; TALENT_GETPOINT tells what came. No spinner: the city goes
  // on.
  void collectPoints();
  // Raises a talent from its current level; `buying` lets gold make up for missing points and coins.
  void raiseTalent(int talentId, bool buying);
  void raiseBank();
  // Ends a rise at once, for gold.
  void finishTalentNow(int talentId);
  void finishBankNow();
  // Asks the server to settle the rises whose time has passed.
  void askForRises();
  // Tells the listeners how the level-ups stand: at once, or a moment later.
  void RecallTimer(bool immediately = false);
  void clearTimer() { _levelUps.cancelFinishes(); }

  // The player's state calls these, in this order, as it applies a talent record.
  void resetData();
  void bank_update(const proto::Talent& record);
  void talent_update_callback(const std::function<void(int talentId)>& visitEnded) const;
  void talent_update(int talentId) { _levelUps.markEnded(talentId); }
  void talent_update(int talentId, int64_t endTime) { _levelUps.markRising(talentId, endTime); }
  void timer_update();

private:
  void onGetPointResult(const proto::TalentGetPointResultS2C& reply);
  void onLevelUpResult(const proto::TalentLevelUpResultS2C& reply);
  template <class Reply>
  void onResult(const Reply& reply);
  void onDataQueryResult(const proto::TalentDataQueryResultS2C& reply);
  void releaseAwaitingItems();

  // No talent request keeps the player waiting.
  Request<proto::TalentGetPointResultS2C> _getPoint{this, &Talent::onGetPointResult,
                                                    Request<proto::TalentGetPointResultS2C>::Wait::None};
  Request<proto::TalentLevelUpResultS2C> _levelUp{this, &Talent::onLevelUpResult,
                                                  Request<proto::TalentLevelUpResultS2C>::Wait::None};
  Request<proto::TalentBankLevelUpResultS2C> _bankLevelUp{
      this, &Talent::onResult<proto::TalentBankLevelUpResultS2C>,
      Request<proto::TalentBankLevelUpResultS2C>::Wait::None};
  Request<proto::TalentClearCDResultS2C> _clearCD{this, &Talent::onResult<proto::TalentClearCDResultS2C>,
                                                  Request<proto::TalentClearCDResultS2C>::Wait::None};
  Request<proto::TalentDataQueryResultS2C> _dataQuery{this, &Talent::onDataQueryResult,
                                                      Request<proto::TalentDataQueryResultS2C>::Wait::None};

  TalentEvents _events;
  TalentLevelUps _levelUps{_events};
  TalentProduction _production{_events.TALENT_PRODUCE_CHANGED};
  std::optional<int64_t> _playerId;
  bool _isBankUpdated = false;  // By the record being applied; a player's first one skips bank_update.
};

}  // namespace client
