/*
 * Keeps the login entry and the screen's server lines in step with the player's choice. `init` has
 * to run first, because it stores the layout that the other methods use without a check. A tap in
 * the list and a press on the last server's line both end in `setSelectedServer`, which records
 * the choice and closes the list. The list is built anew each time it opens, and reads its rows
 * from the game data.
 */
#include "client/view/login/ServerPicker.h"

#include "base/Log.h"
#include "client/framework/Localization.h"
#include "client/model/hub/GameData.h"
#include "client/model/login/LoginEntry.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/Layout.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/text/Label.h"
#include "engine/widget/TableView.h"

namespace client {
using namespace engine;
namespace {

constexpr float kCellHeight = 55;
constexpr float kFontSize = 24;
constexpr float kLineLeft = 150;
constexpr float kJapaneseLift = 60;
// Ahead of the list's backdrop.
constexpr int kListPriority = -151;
constexpr char kHighlight[] = "highlight";

const std::vector<ServerEntry>& servers() { return gameData().servers().getNetServerArray(); }

void showLine(Label& label, const ServerEntry& server) {
  label.setText(fmt::format("{}   {}   [{}]", _tr("area %{count}", {{"count", server.area}}), server.name,
                            server.status));
  label.setColor({server.color[0], server.color[1], server.color[2]});
}

}  // namespace

void ServerPicker::addCallbacks(LayoutBinding& binding) {
  binding.on("serverSelectedCallback", this, &ServerPicker::showServerList)
      .on("onClickLastestSelectedSever", this,
          [this] { setSelectedServer(gameData().servers().getLastNetItem()); });
}

void ServerPicker::init(Layout& layout) {
  _layout = &layout;
  // The current server is recorded before the language check, so Japanese players have one chosen
  // too, although its controls are hidden from them below.
  setSelectedServer(gameData().servers().getCurNetItem());
  if (Localization::getLanguageType() != LanguageType::JPN) return;
  Node& loginInfo = layout.get("node_loginInfo");
  // The lift is added to the present position, so a second `init` on the same layout would raise
  // the node by another 60.
  loginInfo.setPositionY(loginInfo.position().y + kJapaneseLift);
  for (const char* name : {"menu_serverSelect", "label_curServer", "label_curServer2"}) {
    layout.get(name).setVisible(false);
  }
}

void ServerPicker::setSelectedServer(const ServerEntry& server) {
  loginEntry().chooseServer(server);
  _layout->get("node_listContainer").removeAllChildren();
  _layout->get("node_loginInfo").setVisible(true);
  _layout->get("node_list").setVisible(false);
  showLine(_layout->get<Label>("label_last_enter_name"), gameData().servers().getLastNetItem());
  showLine(_layout->get<Label>("label_curServer"), server);
}

void ServerPicker::showServerList() {
  if (servers().empty()) return base::log::info("empty server list...");
  _layout->get("node_list").setVisible(true);
  Node& container = _layout->get("node_listContainer");
  container.removeAllChildren();

  TableView* table = container.add<TableView>(container.size());
  table->setTouchPriority(kListPriority);
  table->setSource(this, {.count = [] { return static_cast<int>(servers().size()); },
                          .cellSize = {_layout->get("sprite_listBg").size().width, kCellHeight},
                          .fill = fill});
  table->cellHighlighted.connect(this, [](TableCell& cell) { cell.find(kHighlight)->setVisible(true); });
  table->cellUnhighlighted.connect(this, [](TableCell& cell) { cell.find(kHighlight)->setVisible(false); });
  table->cellTouched.connect(this, [this](TableCell& cell) { setSelectedServer(servers()[cell.index()]); });
}

void ServerPicker::fill(TableCell& cell, int index) {
  // A reused cell still holds an earlier row's children. Clearing them leaves one highlight for
  // the handlers above to find by name.
  cell.removeAllChildren();
  const Vec2 middle = cell.size().center();
  Sprite* highlight = cell.add<Sprite>("#yinying2.png");
  highlight->setName(kHighlight);
  highlight->setPosition(middle.x, middle.y - 1);
  highlight->setVisible(false);
  // The last row gets no line at its upper edge: of three servers, rows 0 and 1 have one, and row
  // 2 does not, as 2 + 1 is not below 3.
  if (index + 1 < std::ssize(servers())) cell.add<Sprite>("#xian.png")->setPosition(middle.x, kCellHeight);

  Label* line = cell.add<Label>("", kFontSize);
  line->setAnchor(anchor::kLeft);
  // Anchored at its left, so that all rows start at the same x however long their text is.
  line->setPosition(middle.x - kLineLeft, middle.y);
  showLine(*line, servers()[index]);
}

}  // namespace client
