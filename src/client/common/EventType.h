#pragma once

namespace client {

// Broadcasts, posted through the notification centre by number and without data.
enum class EventType {
  RECONNETING,
  RECONNECT_FAILED,
  RECONNECT_SUCCESS,
  PLAYER_UPDATE,
  DISCOUNT_BUY_LIMIT,
  FORCE_OFFLINE,
  LOGIN_RESULT,
  UPDATE_LEADSHIP,
  UPDATE_TIP,
  PLAYER_LEVEL_UP,
  HOME_UPDATE,
  CLIENT_VERSION_CHANGED,
  TALENT_BANK,
  BOSS_UPDATE,
  LOADING_TIMEOUT,
};

// Broadcasts by name.
inline constexpr char kGuideTrigger[] = "GUIDE_TRIGGER";
inline constexpr char kWillEnterForeground[] = "APP_WILL_ENTER_FOREGROUND";
inline constexpr char kSetNotifice[] = "APP_SET_NOTIFICE_EVENT";
// The session was ended while the login screen showed; its view starts afresh.
inline constexpr char kResetLoginView[] = "LOGIN_VIEW_RESET";
// The login server answered with something that is neither a gate nor its absence.
inline constexpr char kGateAnswerUnreadable[] = "GATE_ANSWER_UNREADABLE";

}  // namespace client
