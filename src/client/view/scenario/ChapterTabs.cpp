/*
 * Builds the chapter tabs, marks them with badges and registers them for the guide. Tabs count
 * from 1, so tab n reads chapter n, while the picture table and the table view's cells count from
 * 0. fill comes first, since it hands the menu the tabs that refreshBadges walks through.
 */
#include "client/view/scenario/ChapterTabs.h"

#include <algorithm>

#include "client/framework/Localization.h"
#include "client/manager/GuideManager.h"
#include "client/model/scenario/Scenario.h"
#include "client/view/component/frames/TabMenu.h"
#include "engine/widget/TableView.h"

namespace client::ChapterTabs {
namespace {

struct Faces {
  const char* normal;
  const char* selected;
};
// The order is the chapters' order: entry 0 dresses tab 1, so a pair put in the middle would shift
// the pictures of the tabs after it.
constexpr Faces kFaces[] = {
    {"#nor-huangjinzhiluan.png", "#sel-huangjinzhiluan.png"},
    {"#nor-dongzeijinjing.png", "#sel-dongzeijinjing.png"},
    {"#nor-yuanshuchengdi.png", "#sel-yuanshuchengdi.png"},
    {"#nor-qunxionggeju.png", "#sel-qunxionggeju.png"},
    {"#nor-dongwujueqi.png", "#sel-dongwujueqi.png"},
    {"#nor-xiandichutao.png", "#sel-xiandichutao.png"},
    {"#nor-caolvzhizheng.png", "#sel-caolvzhizheng.png"},
    {"#nor-hebeizhengxiong.png", "#sel-hebeizhengxiong.png"},
    {"#nor-yuanshisanzi.png", "#sel-yuanshisanzi.png"},
    {"#nor-chibizhizhan.png", "#scenario-button-sel-chibizhizhan.png"},
    {"#nor-yuliangzhizheng.png", "#sel-yuliangzhizheng.png"},
    {"#nor-xiliangbingbian.png", "#sel-xiliangbingbian.png"},
};
constexpr int kTabComponents = 108200;
constexpr int kGuidedTabs = 10;
constexpr engine::Size kGuidedTabSize{135, 60};

}  // namespace

void fill(TabMenu& menu) {
  // With 12 pairs, a highest chapter of 5 gives 5 tabs and one of 14 gives 12, so the loop stays
  // inside the table.
  const size_t count = std::min<size_t>(Scenario::Instance().getMaxChapterId(), std::size(kFaces));
  std::vector<TabItem> tabs;
  for (size_t i = 0; i < count; ++i) tabs.push_back({kFaces[i].normal, kFaces[i].selected});
  menu.setMenuArray(tabs);
}

void refreshBadges(TabMenu& menu) {
  // In Japanese the badges are left untouched, neither shown nor hidden.
  if (Localization::getLanguageType() == LanguageType::JPN) return;
  for (int tab = 1; tab <= std::ssize(menu.getMenuArray()); ++tab) {
    const ChapterPtr chapter = Scenario::Instance().getChapterById(tab);
    menu.setTipImgVisible(tab, chapter->checkHasAward());
    menu.setNewTipImgVisible(tab, chapter->isNewChapter());
  }
}

void offerToGuide(TabMenu& menu) {
  for (int tab = 1; tab <= kGuidedTabs; ++tab) {
    engine::TableCell* cell = menu.getTableView()->cellAt(tab - 1);
    // A missing cell is passed by without shifting the ids: tab 3 registers as 108203 even if tab
    // 2 has no cell.
    if (!cell) continue;
    cell->setSize(kGuidedTabSize);
    _registNewBirdComponent(kTabComponents + tab, cell);
  }
}

}  // namespace client::ChapterTabs
