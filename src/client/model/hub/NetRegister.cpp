/*
 * Registers with the network the handlers that carry a session from the login server to the game
 * server and refresh the models from what the server sends. The login server's answer names a
 * gate, the client connects to it, and an accepted login sets the account before the player's
 * state fills the models. A dropped connection starts another attempt unless the end was intended.
 * That choice rests on two flags of the network object, isTryingReconnect and isActiveDisconnect,
 * which the connection handlers read and which endSession and giveUpReconnecting set.
 */
#include "client/model/hub/NetRegister.h"

#include "base/DeviceTime.h"
#include "base/Log.h"
#include "client/common/Clock.h"
#include "client/common/EventType.h"
#include "client/framework/Net.h"
#include "client/model/account/Account.h"
#include "client/model/activity/Activity.h"
#include "client/model/expedition/Expedition.h"
#include "client/model/friend/Friend.h"
#include "client/model/guild/Guild.h"
#include "client/model/home/Home.h"
#include "client/model/hub/GameData.h"
#include "client/model/hub/Rankings.h"
#include "client/model/mining/Mining.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "client/model/rank_match/PvpRankMatch.h"
#include "client/model/recharge/Pay.h"
#include "client/model/shop/Shop.h"
#include "engine/core/NotificationCenter.h"
#include "protocol/activity.pb.h"
#include "protocol/connection.pb.h"
#include "protocol/home.pb.h"
#include "protocol/login.pb.h"
#include "protocol/player.pb.h"
#include "protocol/shop.pb.h"
#include "schema/PbRegist.h"

namespace client {
namespace {

namespace log = base::log;
using engine::notifications;

// Both kinds of answer that are known here are decoded and returned. For an unknown id or a body
// that does not decode, the listeners are told through kGateAnswerUnreadable and the result is
// null.
std::unique_ptr<Net::Message> onGateAnswer(int messageId, const std::string& body) {
  const bool hasGate = messageId == PbMsgId<proto::ValidGateServerInformation>;
  if (!hasGate && messageId != PbMsgId<proto::NoValidGateServer>) {
    log::warning("Unknown login server response,msgId:{}", messageId);
    notifications().post(kGateAnswerUnreadable);
    return nullptr;
  }
  // The message object is created from the same id that hasGate was worked out from, which is what
  // makes the static_cast below valid.
  auto answer = schema::PbRegist::create(messageId);
  if (!schema::PbRegist::unpackStruct(body, *answer)) {
    log::warning("The login server's answer {} does not decode", messageId);
    notifications().post(kGateAnswerUnreadable);
    return nullptr;
  }
  log::info("NetAction.ON_CONNETED_LOGIN_SERVER success");
  if (hasGate) {
    const auto& gate = static_cast<const proto::ValidGateServerInformation&>(*answer);
    log::info("Valid game server [address:{},port:{}]", gate.address(), gate.port());
    net().setup_game_server(gate.address(), gate.port());
    net().sendAction(NetAction::REQ_CONNECT_GAME_SERVER);
  } else {
    log::info("No valid game server now.");
  }
  return answer;
}

void onLoginServerFailed() { log::info("Failed to connect login server."); }

void onGameServerFailed() {
  log::info("Failed to connect game server.");
  // A failed first connection is only logged here. In a reconnect the flag stays set, so that a
  // later success is still handled as a reconnect.
  if (net().isTryingReconnect) notifications().post(EventType::RECONNECT_FAILED);
}

void onConnected() {
  log::info("Connected to game server.");
  net().isConnected = true;
  net().resetKeepAlive();
  // A first connection ends here; what follows restores a session that was lost. The account logs
  // in again, and both flags are cleared last because the lines above still read them.
  if (!net().isTryingReconnect) return;
  if (!net().isActiveDisconnect) gameData().getCurrentAccount().reqLogin();
  notifications().post(EventType::RECONNECT_SUCCESS);
  net().isActiveDisconnect = net().isTryingReconnect = false;
}

void onDisconnected() {
  log::info("Disconnect from game server.");
  net().isConnected = false;
  // After an intended end there is no new attempt. Otherwise isTryingReconnect is set before the
  // connect action, since the handlers of its outcome read it.
  if (net().isActiveDisconnect) return;
  net().isTryingReconnect = true;
  notifications().post(EventType::RECONNETING);
  net().sendAction(NetAction::REQ_CONNECT_GAME_SERVER);
}

void sendPing() {
  proto::PingPong ping;
  ping.set_information("ping");
  net().send(ping);
}

// Shared by both ways of logging in. The id goes into the account before save(), so that what is
// saved belongs to this player.
void acceptLogin(int64_t playerId) {
  net().setUserId(playerId);
  Account& account = gameData().getCurrentAccount();
  account.setId(playerId);
  account.save();
  account.setIsRegisted(true);
  // The daily state may arrive before the full state, so another player's must be gone by then.
  if (Player* previous = gameData().getCurrentPlayer()) previous->beginLogin(playerId);
}

void onFastCreateResult(const proto::FastCreatePlayerResult& result) {
  if (result.result() != proto::FastCreatePlayerResult::Ok) return;
  // Name and password have to be in the account before acceptLogin, which saves it.
  gameData().getCurrentAccount().setName(result.name());
  gameData().getCurrentAccount().setPassword(result.password());
  acceptLogin(result.id());
}

void onLoginResult(const proto::LoginResult& result) {
  if (result.state() == proto::LoginResult::Ok) acceptLogin(result.player_id());
}

void onDailyState(const proto::PlayerDailyChangedInformation& daily) {
  log::info("PlayerDailyChangedInformation");
  gameData().getOrCreatePlayer().updatePlayerDailyChangedInformation(daily, false);
  notifications().post(EventType::PLAYER_UPDATE);
}

// What the full state does not carry.
void askForTheRest() {
  Friend::Instance().cleanFriendData();
  Friend::Instance().reqFriendList(Friend::Query::All);
  Mining::Instance().reqBasedataWithUserId(player().getId());
  Pay::Instance().reqPayDataWithMoneyType();
  Activity::Instance().checkActivityMsg();
  Expedition* expedition = gameData().getExpeditionInstance();
  if (expedition && expedition->getPVPQueryFlag()) expedition->reqPVPQueryDataC2S(true);
  if (PvpRankMatch::Instance().getHasInited()) PvpRankMatch::Instance().init();
  if (checkGate(Feature::Guild)) Guild::Instance().init();
}

void onFullState(const proto::PlayerBaseInformation& state) {
  log::info("PlayerBaseInformation");
  // askForTheRest reads the player's id, so the player has to be updated before it is called.
  gameData().getOrCreatePlayer().update(state);
  notifications().post(EventType::PLAYER_UPDATE);
  gameData().getOrCreatePackage().update(state);
  askForTheRest();
}

void onStores(const proto::PlayerStoreInfoS2C& stores) {
  log::info("PlayerStoreInfoS2C");
  Shop::Instance().initShopData(stores.store());
}

void onStoreRefreshed(const proto::PlayerRefreshStoreResultS2C& result) {
  log::info("PlayerRefreshStoreResultS2C");
  Package* inventory = gameData().getCurrentPackage();
  if (inventory && result.has_client()) inventory->parseClientSyncMsg(result.client());
  if (result.has_store()) Shop::Instance().initShopData(result.store());
}

// Every date and countdown stands on the server's clock, so a reading that is no date is not taken.
bool isADate(int64_t time) {
  // Both ends count as dates: 0 and 253402300799 pass, while -1 and 253402300800 are refused and
  // logged.
  constexpr int64_t kEndOfYear9999 = 253402300799;
  if (time >= 0 && time <= kEndOfYear9999) return true;
  log::error("The server's time is out of range: {}", time);
  return false;
}

std::string onDeviceClock(int64_t time) {
  return base::Date::fromSeconds(time + base::DeviceTime::Instance().zoneShift(time)).toString();
}

void onSyncTime(const proto::SyncTime& sync) {
  // A refused reading also leaves the time zone as it was, so that clock and zone change together.
  if (!isADate(sync.receive_message_time())) return;
  log::info("server time2 {}", onDeviceClock(sync.receive_message_time()));
  Clock::Instance().setDeviationTime(sync.receive_message_time());
  Clock::Instance().setTimeZone(sync.time_zone());
}

void onServerInformation(const proto::GameServerInformationS2C& server) {
  if (!isADate(server.server_begin_time())) return;
  log::info("server open time {}", onDeviceClock(server.server_begin_time()));
  Clock::Instance().setServerOpenTime(server.server_begin_time(), server.time_zone());
}

template <class M>
void handle(NetRegister* owner, void (*handler)(const M&)) {
  net().registMessageHandler<M>(owner, handler);
}

// For a message that goes to one model as it is.
template <class Model, class M>
void handOn(NetRegister* owner, const char* name, void (Model::*take)(const M&)) {
  // The lambda keeps the name as a bare pointer, so callers have to pass text that outlives the
  // handler, such as a string literal.
  net().registMessageHandler<M>(owner, [name, take](const M& message) {
    log::info("{}", name);
    (Model::Instance().*take)(message);
  });
}

}  // namespace

NetRegister::NetRegister() {
  installConnectionRoad();
  installMessageHandlers();
}

void NetRegister::installConnectionRoad() {
  constexpr std::pair<NetAction, void (*)()> kEvents[] = {
      {NetAction::ON_CONNETING_LOGIN_SERVER_FAILED, onLoginServerFailed},
      {NetAction::ON_CONNETING_GAME_SERVER_FAILED, onGameServerFailed},
      {NetAction::ON_CONNETED_GAME_SERVER, onConnected},
      {NetAction::ON_DISCONNECTED_FROM_GAME_SERVER, onDisconnected},
  };
  for (const auto& event : kEvents) {
    // An action handler returns a message, and these events have none, hence the null. The
    // function pointer is copied into the lambda because the reference to the table's entry ends
    // with the loop.
    net().registActionHandler(event.first, {this, [handler = event.second] {
                                              handler();
                                              return nullptr;
                                            }});
  }
  net().registActionHandler(NetAction::ON_CONNETED_LOGIN_SERVER, {this, onGateAnswer});
  net().isActiveDisconnect = net().isTryingReconnect = false;
  net().doHeartBeatFunc = {this, sendPing};
}

void NetRegister::installMessageHandlers() {
  net().registMessageHandler<proto::PingPong>(this, [] { net().onRecvHeartBeatRsp(); });
  handle(this, onFastCreateResult);
  handle(this, onLoginResult);
  handle(this, onDailyState);
  handle(this, onFullState);
  handle(this, onStores);
  handle(this, onStoreRefreshed);
  handle(this, onSyncTime);
  handle(this, onServerInformation);
  handOn(this, "RankInformationS2C", &Rankings::setPlayersRank);
  handOn(this, "ActivityMissionInfos", &Activity::initActMissionState);
  handOn(this, "RechargeMaxInfo", &Home::initRechargeTopInfo);
  handOn(this, "ActivityStateS2C", &Activity::initActivityOpenState);
}

void NetRegister::reconnect() { net().sendAction(NetAction::REQ_CONNECT_GAME_SERVER); }

// This has to run before the connection drops, because onDisconnected reads the flag to decide
// whether to reconnect.
void NetRegister::endSession() { net().isActiveDisconnect = true; }

void NetRegister::giveUpReconnecting() {
  // With this flag cleared, a late failure no longer posts RECONNECT_FAILED, and a late success is
  // not taken for a reconnect.
  net().isTryingReconnect = false;
  endSession();
}

}  // namespace client
