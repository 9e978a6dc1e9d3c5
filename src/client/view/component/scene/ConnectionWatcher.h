#pragma once

#include <memory>
#include <string>

#include "base/Callback.h"
#include "base/Weak.h"

namespace client {

class Loading;
class PopupView;
class SceneWithTopBottom;

// What the scene does when the connection drops or returns, and when the session is ended.
class ConnectionWatcher : public base::Owner {
public:
  explicit ConnectionWatcher(SceneWithTopBottom& scene);

private:
  enum class EndedBy { Server, Player };

  void reConnectingHandelr();
  void reConnectSuccessHandelr();
  void reConnectFailedHandelr();
  void retry();
  void giveUp();
  void forceOfflineHandler(EndedBy endedBy);
  void clientVersionChangedHandler();
  void leaveForNewVersion();

  void showReconnectSpinner();
  void removeSpinners();
  // A popup that only its one button closes.
  void insist(const std::string& text, int z, base::Callback<void()> onConfirm, bool runsGuide = true);
  void show(const std::shared_ptr<PopupView>& popup, int z, bool runsGuide);

  SceneWithTopBottom& _scene;
  base::Weak<Loading> _loadingshow;
  int _failedReconnects = 0;
};

}  // namespace client
