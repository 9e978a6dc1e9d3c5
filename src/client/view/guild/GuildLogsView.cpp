/*
 * Joins the records of all stages into one list of lines and shows them in a scrolling table whose
 * rows are as high as their wrapped text. The constructor copies the lines, and onEnter measures
 * them and builds the table, so records that arrive later do not change an open popup.
 */
#include "client/view/guild/GuildLogsView.h"

#include "client/model/guild/Guild.h"
#include "client/view/component/controls/RichText.h"
#include "engine/draw/NineSlice.h"
#include "engine/draw/Sprite.h"
#include "engine/widget/TableView.h"

namespace client {
using namespace engine;
namespace {

constexpr Size kTable{550, 790};
// The dark well under the lines, so that their light words read on the paper of the frame.
constexpr Size kWell{572, 796};
constexpr Vec2 kWellOffset{20, 14};
constexpr Vec2 kTableOffset{40, 20};
constexpr float kTextWidth = 520;
constexpr float kFontSize = 21;
constexpr float kLineGap = 10;

// Both the measuring and the drawing go through here, so a row's height fits the text that is
// later put in it. The height of 0 leaves the real one to the wrapped text.
std::shared_ptr<RichText> lineText(const std::string& line) {
  return make<RichText>(line, Size(kTextWidth, 0), kFontSize);
}

}  // namespace

GuildLogsView::GuildLogsView() : PopModule(kSize, kDefaultPriority, true) {
  setName("GuildLogsView");
  for (const auto& [stage, lines] : Guild::Instance().getStageRecords())
    _lines.insert(_lines.end(), lines.begin(), lines.end());
}

void GuildLogsView::onEnter() {
  PopModule::onEnter();
  setTitleWithSprite(make<Sprite>("#guild_log_title.png"));
  // Measured once and copied into sizeOf; the indexes stay matched because _lines is not changed
  // after the constructor. Text 50 high gives a row of 60, with the text set in by 5.
  std::vector<float> heights;
  for (const auto& line : _lines) heights.push_back(lineText(line)->size().height + kLineGap);
  auto* well = getPopBg()->add<NineSlice>("#panel_dark.png", kWell);
  well->setAnchor({0, 0});
  well->setPosition(kWellOffset);
  auto* table = getPopBg()->add<TableView>(kTable);
  table->setPosition(kTableOffset);
  table->setSource(this, {.count = [this] { return static_cast<int>(_lines.size()); },
                          .sizeOf = [heights](int index) { return Size(kTable.width, heights[index]); },
                          .fill =
                              [this](TableCell& cell, int index) {
                                cell.removeAllChildren();
                                cell.addChild(lineText(_lines[index]))->setPosition(0, kLineGap / 2);
                              }});
  table->setTouchPriority(getBaseTouchPriority());
}

}  // namespace client
