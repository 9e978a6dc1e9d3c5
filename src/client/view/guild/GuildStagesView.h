#pragma once

#include "client/view/component/popup/PopModule.h"
#include "client/view/scenario/ChapterMapHost.h"
#include "client/view/scenario/StagePopupHost.h"

namespace engine {
class ScrollView;
}

namespace client {

class GuildStagesController;
class ScenarioPopCheckPoint;

// The map of a guild chapter in a frame, with the campaign's flags and stage popup. Its flags show the guild
// as it stood when the map was made.
class GuildStagesView : public PopModule,
                        public ChapterMapHost,
                        public StagePopupHost,
                        public WithDelegate<GuildStagesController> {
public:
  GuildStagesView(base::Weak<GuildStagesController> controller, int chapterId);

  void onCloseHandler() override;

  engine::ScrollView& getScrollView() const override { return *_scrollView; }
  void setScrollView(engine::ScrollView* view) { _scrollView = view; }
  void popCheckPoint(const CheckPointPtr& checkPoint, std::optional<int> difficulty) override;
  ScenarioPopCheckPoint* getPopView() const { return _popView.get(); }
  void setPopView(base::Weak<ScenarioPopCheckPoint> popup) { _popView = std::move(popup); }
  void reqPVEFightCheck(const StagePtr& stage) override;

protected:
  void onEnter() override;

private:
  void addLogButton();

  int _chapterId;
  engine::ScrollView* _scrollView = nullptr;
  base::Weak<ScenarioPopCheckPoint> _popView;
};

}  // namespace client
