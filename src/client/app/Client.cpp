/*
 * Brings the client up in two steps. The constructor adds the search paths, shows a picture and
 * leaves start() to the scheduler; start() then builds the Services, loads the configuration and
 * opens the first screen. If that throws and the message names an overriding file, a notice takes
 * the picture's place, and its callback sets the file aside and starts again with new services.
 */
#include "client/app/Client.h"

#include "base/Errors.h"
#include "base/Files.h"
#include "base/Log.h"
#include "client/app/DamagedFileNotice.h"
#include "client/app/Diagnostics.h"
#include "client/app/ReplacedFiles.h"
#include "client/app/WindowFit.h"
#include "client/common/Clock.h"
#include "client/config/AllConfig.h"
#include "client/config/GameInitConfig.h"
#include "client/controller/ControllerFactory.h"
#include "client/controller/Screen.h"
#include "client/framework/Localization.h"
#include "client/framework/Net.h"
#include "client/helper/UIHelper.h"
#include "client/manager/GuideManager.h"
#include "client/manager/SoundManager.h"
#include "client/model/Routes.h"
#include "client/model/guide/Guide.h"
#include "client/model/hub/GameData.h"
#include "client/model/hub/NetRegister.h"
#include "client/model/recharge/Pay.h"
#include "client/view/arena/ArenaEnterEffectAnimation.h"
#include "client/view/chat/ChatPopupOpener.h"
#include "client/view/component/scene/ScenePrompts.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/shop/PayPanelPopUp.h"
#include "client/view/store/PopShopListOpener.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/Layouts.h"
#include "engine/render/FrameCache.h"
#include "engine/scene/Director.h"
#include "shell/device/Device.h"
#include "shell/http/Http.h"

namespace client {
using namespace engine;
namespace {

constexpr double kFadeSeconds = 0.6;
constexpr std::array kFolders{"script", "img", "ccbi", "ccbi/skills", "fonts"};
// Must have as many entries as kFolders: addSearchPaths() chooses between the two in one
// expression, which needs a single array type.
constexpr std::array kDesktopUserFolders{"script", "img", "ccbi/skills", "ccbi", "fonts"};
constexpr std::array kSharedSheets{"top_bottom/top_bottom.plist", "common/common.plist"};

void addSearchPaths() {
  auto& files = base::Files::Instance();
  const bool isPhone = shell::device().isPhone();
  const auto userRoot = isPhone ? files.writableFolder() : files.writableFolder() / "userRes";
  for (const char* folder : isPhone ? kFolders : kDesktopUserFolders) files.addSearchPath(userRoot / folder);
  for (const char* folder : kFolders) files.addSearchPath(folder);
}

void showLoadingPicture() {
  const auto scene = make<Scene>();
  const Size screen = screenSize();
  Sprite* picture = scene->add<Sprite>(shell::device().isIos() ? "img/regist/loadingBG-ip5.png"
                                                               : "img/regist/loadingBg.png");
  picture->setPosition(screen.center());
  // The larger ratio covers the whole screen, and the 1 keeps the picture from shrinking. A 960 by
  // 640 picture on a 1920 by 1080 screen is doubled, and 200 of its height falls outside.
  picture->setScale(
      std::max({1.f, screen.width / picture->size().width, screen.height / picture->size().height}));
  Sprite* caption = scene->add<Sprite>("img/regist/game_loading_plz_wait.png");
  caption->setPosition(screen.width / 2, 3 * caption->size().height);
  Director::Instance().replaceScene(scene);
}

// Runs whenever the controllers report that one has been left; startServices() connects it.
void releaseScreen(ControllerType kind) {
  Guide::Instance().unregistAllComponent(kind);
  auto& frames = FrameCache::Instance();
  frames.removeUnused();
  // The shared sheets are added again in case the sweep took their frames while no sprite was
  // using them.
  for (const char* sheet : kSharedSheets) frames.addSheet(sheet);
}

}  // namespace

// Each stands on those above it.
struct Client::Services {
  // The members are built from top to bottom and destroyed from bottom to top, so their order is
  // part of the start-up.
  explicit Services(shell::ActionQueue& queue) : net(queue) {}

  Diagnostics diagnostics;
  Net net;
  NetRegister netRegister;
  Clock clock;
  UIHelper uiHelper;
  AllConfig config;
  Localization localization;
  SoundManager sounds;
  ScenePrompts prompts;
  PopShopListOpener storePopups;
  ChatPopupOpener chatPopups;
  ArenaOverlays arenaOverlays;
  GameData hub;
  PayPanelOpener vipCardChannels;
  GuideManager guideManager;
  ControllerFactory controllers;
  // Is handed `controllers`, so it has to stay declared below it.
  WindowFit windowFit{controllers};
};

Client::Client(shell::ActionQueue& queue) : _queue(queue) {
  // Should the search paths or the picture throw, start() is never scheduled and isStarted() stays
  // false.
  base::guarded([this] {
    addSearchPaths();
    showLoadingPicture();
    // In the first frame, once the loading picture is on show.
    scheduler().after(0, {this, &Client::start});
  });
}

Client::~Client() {
  // The screens go first, while everything that they use still stands.
  Director::Instance().replaceScene(make<Scene>());
  // Called by hand because no further frame comes before the members, `_services` among them, are
  // destroyed at the end of this body.
  scheduler().endFrame();
}

// A start-up that a file of the package breaks cannot go on, and the loading picture stays. When a file of
// the data folder broke it, the player is told which, and may go on with the packaged one.
void Client::start() {
  std::string failure;
  // Stands for each exception that is not a FileError and so brings no fault of its own.
  auto fault = base::FileError::Fault::Damaged;
  try {
    // Success leaves the function here; everything after the handlers deals with a failure.
    return startServices();
  } catch (const base::FileError& error) {
    failure = error.what();
    fault = error.fault();
  } catch (const std::exception& error) {
    failure = error.what();
  }
  // The log keeps the technical reason; the player is told what it means.
  base::reportError(failure);
  // The file is found by its name in the message, so an exception of any type can lead to the
  // notice as long as its text names the file.
  const auto file = base::Files::Instance().overrideNamedIn(failure);
  if (!file) return;
  Director::Instance().replaceScene(
      make<DamagedFileNotice>(*file, fault, [this, file = file->string()] { restartWithout(file); }));
}

void Client::restartWithout(const std::string& file) {
  base::log::info("Going on without {}", file);
  base::Files::Instance().setAside(file);
  // `file` refers to a string held by the notice's callback, so it is used up before the notice is
  // replaced.
  showLoadingPicture();
  // Put off as in the constructor: the tap that led here returns first, and the picture can show
  // before the start-up blocks the frame.
  scheduler().after(0, {this, [this] {
                          // A start-up that broke late leaves its services behind. Without the
                          // reset, startServices() would build the new set while the old one still
                          // stood.
                          _services.reset();
                          start();
                        }});
}

void Client::startServices() {
  checkReplacedFiles();
  // Kept in the member before it is set up, as the steps below use it. If one of them throws, the
  // half-ready set stays until restartWithout() or the destructor drops it.
  _services = std::make_unique<Services>(_queue);
  ScreenList::addAllTo(_services->controllers);
  _services->controllers.controllerLeft.connect(this, releaseScreen);

  loadConfiguration();
  _services->localization.init();
  // The key is looked up when a layout asks for it, not now.
  Layouts::Instance().setTranslator({this, [](const std::string& key) { return _tr(key); }});
  gameData().init();
  _services->vipCardChannels.answer(Pay::Instance());
  base::log::info("Data Version:{}", _services->config.data_version());

  Director::Instance().replaceScene(make<SceneWithTopBottom>(), kFadeSeconds, colors::kWhite);
  enterFirstScreen();
  net().loop();
  scheduler().inEveryWakingFrame({this, [] { shell::Http::Instance().deliver(); }});
  // Reached only when nothing above has thrown, so a broken start-up never counts as started.
  _isStarted = true;
}

void Client::enterFirstScreen() {
  // The test setting goes straight to a local battle and passes over the login.
  if (settings().BATTLE_TEST_OPEN) {
    navigator().go(route::Battle{fight::Local{}});
  } else {
    navigator().go(route::Login{});
  }
}

}  // namespace client
