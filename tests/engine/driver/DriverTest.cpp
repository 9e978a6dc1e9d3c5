/*
 * Checks how the driver picks the node for a tap and when it refuses one. The buttons built here
 * all share the name "ok", and each adds its own word to one string when tapped, so the string
 * shows which of them answered and in what order. Refusals arrive as exceptions, and the tests
 * compare part of the message to make sure the reason is the expected one.
 */
#include <gmock/gmock.h>

#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"
#include "engine/widget/TableView.h"
#include "support/driver/Stage.h"

namespace engine {
namespace {

struct EngineDriver : testing::Test {
  Button* addButton(Node& parent, std::string word, Vec2 position) {
    auto* button = parent.add<Button>("#btn_red.png");
    button->setName("ok");
    button->setText(word);
    button->setPosition(position);
    button->tapped.connect(button, [=, this] { taps += word; });
    return button;
  }
  void expectRefusal(const std::string& name, const std::string& reason) {
    EXPECT_THAT([&] { stage.tap(name); },
                testing::ThrowsMessage<support::Driver::Failure>(testing::HasSubstr(reason)));
  }

  std::string taps;
  support::Stage stage;
};

TEST_F(EngineDriver, RefusesWhatAPlayerCouldNotTap) {
  // At x -200 the button lies off the stage, and the driver gives the same reason as for a hidden
  // one.
  Button* button = addButton(stage.scene(), "a", {-200, 100});
  expectRefusal("ok", "does not show");
  button->setPosition(100, 100);
  button->setVisible(false);
  expectRefusal("ok", "does not show");
  button->setVisible(true);
  button->setEnabled(false);
  expectRefusal("ok", "disabled");
  button->setEnabled(true);

  auto* flag = stage.scene().add<Sprite>("#medal.png");
  flag->setName("flag");
  flag->setPosition(400, 400);
  Node* mask = stage.scene().add();
  mask->setName("mask");
  // The mask has no picture, so it covers the others through its touch listener at -300 alone. The
  // flag listens to nothing and is refused all the same.
  swallowTouches(*mask, -300);
  expectRefusal("ok", "covered by Node 'mask'");
  expectRefusal("flag", "covered by Node 'mask'");
  EXPECT_EQ(taps, "");
}

TEST_F(EngineDriver, ANameMeansTheTopmostNodeOrTheFirstOfItsList) {
  addButton(stage.scene(), "screen", {500, 800});
  addButton(stage.scene(), "popup", {500, 600});
  stage.tap("ok");
  // The exchange also empties the string, so the table part below starts from nothing.
  EXPECT_EQ(std::exchange(taps, ""), "popup");

  auto* table = stage.scene().add<TableView>(Size(300, 300));
  table->setSource(table, {.count = [] { return 9; },
                           .cellSize = {0, 100},
                           .fill =
                               [&](TableCell& cell, int index) {
                                 // A cell may still hold the button of an earlier index; left
                                 // there, it would be a second "ok" in the same cell.
                                 cell.removeAllChildren();
                                 addButton(cell, std::to_string(index), cell.size().center());
                               }});
  table->scrollToCell(4);
  table->scrollToCell(3);
  // The 300 high table now shows cells 3, 4 and 5. The plain name takes the first of them, index 2
  // counts from zero and takes cell 5, and the text picks cell 4.
  stage.tap("ok");
  stage.tap("ok", 2);
  stage.tapText("4");
  EXPECT_EQ(taps, "354");
}

}  // namespace
}  // namespace engine
