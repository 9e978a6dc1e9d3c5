/*
 * Sets up the client's shared state and joins the models to the screens' common actions. After
 * init has run, the player, package and expedition come into being on first request and stay the
 * same objects from then on. The back stack supplies the screen to return to, and the navigation
 * functions open it. Messages, questions and sounds go out through the prompts.
 */
#include "client/model/hub/GameData.h"

#include "client/common/EventType.h"
#include "client/config/AllConfig.h"
#include "client/framework/Localization.h"
#include "client/model/Navigator.h"
#include "client/model/Prompts.h"
#include "client/model/Routes.h"
#include "client/model/account/Account.h"
#include "client/model/expedition/Expedition.h"
#include "client/model/hub/Models.h"
#include "client/model/hub/Navigation.h"
#include "client/model/item/Card.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "client/model/quest/Quest.h"
#include "config/resource.pb.h"
#include "engine/core/NotificationCenter.h"

namespace client {
namespace {

constexpr int kRechargeOfferZ = 9000;

template <class T>
T& getOrCreate(std::unique_ptr<T>& model) {
  // Made on the first call alone, so a pointer handed out earlier still holds after a later login
  // refills the object.
  if (!model) model = std::make_unique<T>();
  return *model;
}

}  // namespace

GameData::GameData() = default;
// Defined here because the header merely declares the owned classes, and unique_ptr needs their
// full definitions to delete them.
GameData::~GameData() = default;

void GameData::init() {
  _servers.initNetConfigWithJsonData();
  // Must come before the reminders, which read their times from Activity, one of these models.
  _models = std::make_unique<Models>();
  _localNotices.initNotification2();
  engine::notifications().observe(kSetNotifice, this, [this] { _localNotices.setNotifice(); });
  // Until this has run there is no account, and getCurrentAccount would dereference null.
  getOrCreate(_account).loadFromFile();
  _wakeLock.WakeLockRadioBtnCallBack();
}

Player& GameData::getOrCreatePlayer() { return getOrCreate(_player); }
Package& GameData::getOrCreatePackage() { return getOrCreate(_package); }
Expedition& GameData::getOrCreateExpedition() { return getOrCreate(_expedition); }

void GameData::setInitSysComplete(bool isComplete) {
  _isInitSysComplete = isComplete;
  // Tasks are refreshed when the start completes, not when the flag is cleared.
  if (isComplete) Quest::Instance().reFreshTaskState();
}

void GameData::forgetSession() {
  // The player and package objects are kept, so pointers to them outlive a logout.
  _isInitSysComplete = false;
  _models->forgetSession();
}

Gate GameData::checkSystemOpenCondition(Feature feature, bool showReason) const {
  Gate gate = checkGate(feature);
  if (!gate && showReason) prompts().toast(gate.reason);
  return gate;
}

// Popping drops the screen now shown and yields the one beneath it.
void GameData::gotoPreView() { goBackTo(_backStack.pop()); }

void GameData::gotoViewByJumpType(int jumpType, int argument) { jumpTo(jumpType, argument); }

void GameData::notifyForPoorMoney() {
  // While recharging is closed, the player is told of the shortage and gets no offer.
  if (!checkGate(Feature::Recharge)) return prompts().toast(_tr("not enough money"));
  offerRecharge();
}

void GameData::offerRecharge() {
  prompts().ask({.text = _tr("money_limit_ask"),
                 .onConfirm = {this, [] { navigator().go(route::Shop{ShopCurViewType::PAY}); }},
                 .sceneZ = kRechargeOfferZ});
}

void GameData::playDubbingByCard(const Card* card) {
  const int voice = card ? card->getRandomDubbing() : 0;
  // Zero means no voice line, as for a null card. A line already playing then goes on.
  if (voice == 0) return;
  if (_voiceId != 0) prompts().stopSound(_voiceId);
  _voiceId = prompts().playSound("img/" + AllConfig::sounds().at(voice).sounds_path());
}

Package& package() {
  if (Package* current = gameData().getCurrentPackage()) return *current;
  // Throwing lets callers use the reference without a null check of their own.
  throw std::logic_error("the inventory has not arrived yet");
}

}  // namespace client
