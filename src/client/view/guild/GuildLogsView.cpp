#include "client/view/guild/GuildLogsView.h"

#include "client/model/guild/Guild.h"
#include "client/view/component/controls/RichText.h"
#include "engine/render/FrameCache.h"
#include "engine/widget/TableView.h"

namespace client {
using namespace engine;
namespace {

constexpr float kLineWidth = 520;
constexpr float kFontSize = 21;
constexpr float kLineGap = 10;
constexpr float kIndent = 10;

}  // namespace

GuildLogsView::GuildLogsView() : ModalPopup("GuildLogsView", kPriority) {
  FrameCache::Instance().addSheet("guild/guild.plist");
  for (const auto& [stage, lines] : Guild::Instance().getStageRecords())
    _lines.insert(_lines.end(), lines.begin(), lines.end());

  Node* list = nullptr;
  Node* empty = nullptr;
  LayoutBinding binding(*this);
  binding.outlet("nodeList", list).outlet("labelEmpty", empty).on("closeHandler", this, &ModalPopup::close);
  loadLayout(binding, "board");
  empty->setVisible(_lines.empty());

  // Each line is measured once, as it will be drawn.
  std::vector<float> heights;
  for (const auto& line : _lines) heights.push_back(RichText(line, {kLineWidth, 0}, kFontSize).size().height);
  auto* table = list->add<TableView>(list->size());
  table->setTouchPriority(kPriority);
  table->setSource(this, {.count = [this] { return static_cast<int>(_lines.size()); },
                          .sizeOf =
                              [heights, width = list->size().width](int index) {
                                return Size{width, heights.at(index) + kLineGap};
                              },
                          .fill =
                              [this](TableCell& cell, int index) {
                                cell.removeAllChildren();
                                cell.add<RichText>(_lines.at(index), Size{kLineWidth, 0}, kFontSize)
                                    ->setPosition(kIndent, kLineGap / 2);
                              }});
}

}  // namespace client
