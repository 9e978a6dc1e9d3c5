#include "client/view/notice/NoticeView.h"
#include "journeys/played/PlayedFindingsJourney.h"

namespace client {
namespace {

// A row's progress and its link to the task's screen stand apart, each readable.
TEST_F(PlayedFindingsJourney, AQuestRowsProgressAndItsLinkStandApart) {
  loginAs(players::fresh().atLevel(20));
  game.tap("menu_task");
  game.waitUntil([] { return !runningScene().isLoading(); }, 2, "the reply");
  game.waitUntil([] { return !runningScene().getNoticeView().isVisible(); }, 60, "the city's hint to pass");
  game.tap("tab2");
  game.advance(0.5);
  picture("quest-rows");
}

}  // namespace
}  // namespace client
