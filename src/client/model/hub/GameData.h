#pragma once

#include <memory>

#include "base/Owner.h"
#include "base/Service.h"
#include "client/model/hub/BackStack.h"
#include "client/model/hub/DrawTicker.h"
#include "client/model/hub/Feature.h"
#include "client/model/hub/LocalNotices.h"
#include "client/model/hub/ServerList.h"
#include "client/model/hub/WakeLock.h"

namespace client {

class Account;
class Card;
class Expedition;
class Models;
class Package;
class Player;

// The hub of the running client: it owns every model, and knows the ways between screens.
class GameData : public base::Service<GameData>, public base::Owner {
public:
  GameData();
  ~GameData();

  // Runs once, after the tables and texts are loaded. Throws when there is no server list.
  void init();

  // Both are null until the server has sent them, and are refilled by every later login.
  Player* getCurrentPlayer() const { return _player.get(); }
  Package* getCurrentPackage() const { return _package.get(); }
  Player& getOrCreatePlayer();
  Package& getOrCreatePackage();
  // Null until the player first enters the expedition.
  Expedition* getExpeditionInstance() const { return _expedition.get(); }
  Expedition& getOrCreateExpedition();
  Account& getCurrentAccount() const { return *_account; }

  // Whether the start that follows a login is complete.
  bool getInitSysComplete() const { return _isInitSysComplete; }
  void setInitSysComplete(bool isComplete);
  // At every logout: clears that flag, and drops what the next login would not replace.
  void forgetSession();

  ServerList& servers() { return _servers; }
  LocalNotices& localNotices() { return _localNotices; }
  WakeLock& wakeLock() { return _wakeLock; }
  DrawTicker& drawTicker() { return _drawTicker; }

  // With `showReason`, a closed feature toasts why.
  Gate checkSystemOpenCondition(Feature feature, bool showReason) const;
  Gate checkSystemOpenCondition(int featureId, bool showReason) const {
    return checkSystemOpenCondition(Feature{featureId}, showReason);
  }

  void pushViewType(ViewType type, ViewData data = {}) { _backStack.push(type, data); }
  BackStack::Entry popViewType() { return _backStack.pop(); }
  BackStack::Entry lastViewType() const { return _backStack.last(); }
  void resetViewType() { _backStack.reset(); }
  // The back action of every screen.
  void gotoPreView();
  // Opens the screen on which the goal of a task, achievement or mission can be reached.
  void gotoViewByJumpType(int jumpType, int argument = 0);
  // Says that gold is short, and offers a recharge once that is open.
  void notifyForPoorMoney();
  // Asks whether to open the recharge page, whatever has opened for the player yet.
  void offerRecharge();

  // One of the card's voice lines, in place of the last one.
  void playDubbingByCard(const Card* card);
  bool getHomeHeaderVisible() const { return true; }

  int64_t getLastRefreshTime() const { return _marketRefreshTime; }
  void setLastRefreshTime(int64_t time) { _marketRefreshTime = time; }
  int64_t getLastRefreshTimeForSoul() const { return _soulMarketRefreshTime; }
  void setLastRefreshTimeForSoul(int64_t time) { _soulMarketRefreshTime = time; }

private:
  ServerList _servers;
  BackStack _backStack;
  LocalNotices _localNotices;
  WakeLock _wakeLock;
  DrawTicker _drawTicker;
  std::unique_ptr<Models> _models;
  std::unique_ptr<Account> _account;
  std::unique_ptr<Player> _player;
  std::unique_ptr<Package> _package;
  std::unique_ptr<Expedition> _expedition;
  int _voiceId = 0;
  bool _isInitSysComplete = false;
  int64_t _marketRefreshTime = 0;
  int64_t _soulMarketRefreshTime = 0;
};

inline GameData& gameData() { return GameData::Instance(); }

// Throws before the first full state has arrived.
Package& package();

}  // namespace client
