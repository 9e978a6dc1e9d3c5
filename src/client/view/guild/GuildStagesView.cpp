/*
 * Shows the map of one guild chapter in a sideways scroll view and passes the player's choices on.
 * The map calls back into this view as its host: a chosen checkpoint opens the stage popup, and
 * the popup's wish to fight goes through reqPVEFightCheck to the controller. The controller is
 * held weakly, so both that call and closing check that it still exists.
 */
#include "client/view/guild/GuildStagesView.h"

#include "client/controller/guild/GuildStagesController.h"
#include "client/helper/UIHelper.h"
#include "client/model/guild/Guild.h"
#include "client/model/scenario/Scenario.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/guild/GuildLogsView.h"
#include "client/view/scenario/map/ScenarioMapView.h"
#include "client/view/scenario/stage/ScenarioPopCheckPoint.h"
#include "engine/draw/NineSlice.h"
#include "engine/draw/Sprite.h"
#include "engine/render/FrameCache.h"
#include "engine/scene/Director.h"
#include "engine/widget/Menu.h"
#include "engine/widget/ScrollView.h"

namespace client {
using namespace engine;
namespace {

constexpr Size kPopSize{615, 880};
constexpr int kBackdropZ = -1;
constexpr float kMapOverhang = 25;
// From the frame's top left corner to the log button's centre, clear of the title bar.
constexpr Vec2 kLogButtonInset{80, 110};
constexpr int kLogButtonZ = 20;
constexpr int kLogZ = 3000;

}  // namespace

GuildStagesView::GuildStagesView(base::Weak<GuildStagesController> controller, int chapterId)
    : PopModule(kPopSize), _chapterId(chapterId) {
  setName("GuildStagesView");
  setDelegate(std::move(controller));
}

void GuildStagesView::onEnter() {
  // Added ahead of the title and the log button, which ask for their guild pictures by frame name.
  FrameCache::Instance().addSheet("guild/guild.plist");
  addChild(make<Sprite>("img/pvp_rank_match/pvp_rank_match_bg.png"), kBackdropZ)->setPosition(screenCenter());
  PopModule::onEnter();
  setTitleWithSprite(make<Sprite>("#guild_gonghuifuben.png"));

  const Size canvas = getCanvasContentSize();
  // The scroll view is 25 wider than the canvas and moved left by half of that, so it hangs over
  // by 12.5 on both sides: a canvas of 600 gives a width of 625, from -12.5 to 612.5.
  _scrollView = getListContainer()->add<ScrollView>(Size{canvas.width + kMapOverhang, canvas.height},
                                                    Direction::Horizontal);
  _scrollView->setName("guildMapScroll");
  _scrollView->setPositionX(-kMapOverhang / 2);
  _scrollView->setBounce(false);

  const auto chapter = Scenario::Instance().getChapterById(_chapterId);
  const auto map = make<ScenarioMapView>(this, *chapter, false);
  _scrollView->setContainer(map);
  // Without a running guild instance there is no current stage, and the map is given null in its
  // place.
  const auto* instance = Guild::Instance().getGuildStageInstance();
  map->lookAtMapFlagByStage(instance ? Scenario::Instance().getStageById(instance->getCurrentStageId())
                                     : nullptr);
  addLogButton();
}

void GuildStagesView::addLogButton() {
  const auto [menu, button] =
      UIHelper::ccMenuWithSprite({"#guild_log_btn.png", "#guild_log_btn1.png", "#guild_log_btn1.png"},
                                 {this, [] { runningScene().addChild(make<GuildLogsView>(), kLogZ); }});
  button->setName("btnGuildLog");
  const Rect frame = getPopBg()->boundingBox();
  // Measured down from the frame's top edge: a frame at (10, 20) with a height of 880 puts the
  // button at (90, 790).
  button->setPosition(frame.x + kLogButtonInset.x, frame.y + frame.height - kLogButtonInset.y);
  addChild(menu, kLogButtonZ);
}

void GuildStagesView::onCloseHandler() {
  // The view does not remove itself; the controller replaces it by showing the chapters, and
  // without a controller nothing happens.
  if (GuildStagesController* controller = getDelegate()) controller->showChapters();
}

void GuildStagesView::popCheckPoint(const CheckPointPtr& checkPoint, std::optional<int> difficulty) {
  // Ignores a second tap while a stage popup is up. The parent is checked too, as a popup already
  // taken off the scene may still be alive and must not block the next one.
  if (_popView && _popView->parent()) return;
  auto& popup = ModalPopup::open<ScenarioPopCheckPoint>(checkPoint, this);
  _popView = &popup;
  popup.selectDifficultyType(difficulty);
}

void GuildStagesView::reqPVEFightCheck(const StagePtr& stage) {
  if (GuildStagesController* controller = getDelegate()) controller->reqPVEFightCheck(stage);
}

}  // namespace client
