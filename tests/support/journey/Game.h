#pragma once

#include "base/DeviceTime.h"
#include "base/Files.h"
#include "engine/app/Engine.h"
#include "schema/Messages.h"
#include "shell/device/ChannelManager.h"
#include "support/base/FakeDevice.h"
#include "support/driver/Driver.h"
#include "support/standin/StandinHost.h"

namespace support {

// The real client and the real stand-in server in one process, on one simulated clock. Besides what fails
// any Driver, a request that the server leaves unanswered fails the test.
class Game : public Driver {
public:
  Game();
  ~Game() override;

  // Starts the client, closing one that runs; what it has stored stays. `open` stops at the loading
  // picture, `launch` goes on until the first screen has faded in.
  void open();
  void launch();
  void close();
  bool isStarted() const;

  // Launches the game unless its login screen shows, stores a new account whose player is prepared like this,
  // and taps the enter button.
  void loginAs(const players::Preset& preset);
  void loginAs(const StandinHost::Account& account);
  // `loginAs` ends on a home screen that takes touches, and skips its list of activities. This stops at
  // the arrival and skips nothing.
  void arriveAs(const StandinHost::Account& account);
  // With a pass that the test has had from the server already.
  void arriveAs(const StandinHost::Account& account, const StandinHost::Pass& pass);
  // Until the home screen's first second is over.
  void waitForHome();
  // On the login screen: the first waits for the board; the second closes the account panels and enters.
  void leaveNoticeBoard();
  void enterGame();
  const StandinHost::Account& account() const { return _account; }
  // The logged-in player, as the server has them.
  const standin::Player& serverPlayer() { return server.player(_account.playerId); }
  void editPlayer(const players::Edit& edit);

  // Enters the campaign by the bottom menu. The second scrolls a flag of the map into view and taps it.
  void enterCampaign();
  void tapFlag(int index);

  // Opens a campaign stage's preview from wherever the player is, and waits until the cards have landed.
  void prepareStage(int stageId);
  // Starts the fight if it is still a preview, and watches until the replay is over. Dialogues are tapped
  // away.
  void fightToTheEnd();
  // Watches a review that a tap has opened until it is over, and leaves it by its button.
  void watchReview();
  // Taps through the result sheet as far as its buttons; the second closes it too, and claims the award of a
  // main task that the fight finished.
  void readResult();
  void leaveResult();
  // A main task that the fight finished stops the player until its award is claimed: this claims it.
  void claimMainTaskAward();

  // How the player waited for a request: what covered the screen at the end of every frame from the one
  // that sent it to the one before its reply, and how long the spinner stayed once the reply was read.
  struct Waiting {
    // A mask is a transparent layer that takes every touch, laid by the screen; the spinner brings its own.
    enum class Cover { Nothing, Spinner, Mask, Mixed };

    bool isSent = false;
    bool isAnswered = false;
    int frames = 0;
    int spinnerFrames = 0;
    int maskFrames = 0;
    // From the frame of the reply to the last frame's end that still showed the spinner.
    double spinnerAfterReply = 0;

    Cover cover() const;
  };
  // Watches the next request of this kind, from its send to its reply and on until the spinner has gone.
  template <class Request, class Reply>
  void watchWaiting() {
    watchWaiting(schema::PbMsgId<Request>, schema::PbMsgId<Reply>);
  }
  void watchWaiting(int requestId, int replyId);
  const Waiting& waiting() const;

  const std::filesystem::path& writableFolder() const { return _folder.path(); }

  // These are read when the client starts.
  engine::Size window = engine::Engine::kDesignSize;
  // The client's line to a server in another process; by default it reaches `server`.
  shell::Transport* line = nullptr;
  FakeDevice device;
  shell::ChannelManager channels;

  base::DeviceTime deviceTime;
  // Each frame also waits for its time to pass on the wall clock, for a server that keeps that clock.
  bool keepsRealTime = false;
  // While set, a message sent by the code of a screen (a view, a controller or a popup), rather than by a
  // model, fails the test.
  bool refusesRequestsFromScreens = true;
  StandinHost server;

protected:
  void step(double seconds) override;
  // Runs frames until the client has handled all that the server has sent.
  void settle() override;

private:
  struct Process;

  // Hears the messages of the client's network layer, once it has one.
  void watchRequests();
  // At the end of each frame.
  void lookAtWaiting(double seconds);

  TempFolder _folder;
  StandinHost::Account _account;
  std::unique_ptr<Process> _process;
};

}  // namespace support
