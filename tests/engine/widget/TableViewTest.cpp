/*
 * Scrolls, taps and reloads a table view through simulated touches and checks offsets, visible
 * texts and signals. makeTable wires the table to the fixture's fields, so a test changes the
 * count, prefix or a cell's size and then reloads to see the effect. Cells come back through fill
 * with other indices, and the decorate hook lets a test put its own content in them. The window
 * covers x 100 to 500 and y 100 to 400, which the expected positions rest on.
 */
#include "engine/widget/TableView.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/text/Label.h"
#include "engine/widget/Button.h"
#include "support/driver/Stage.h"

namespace engine {
namespace {

// A table of 400 x 300 at (100, 100), whose cells of 100 read their index.
struct EngineTableView : testing::Test {
  TableView& makeTable(Direction direction = Direction::Vertical,
                       TableView::FillOrder order = TableView::FillOrder::TopDown) {
    auto* table = stage.scene().add<TableView>(Size(400, 300), direction, order);
    table->setPosition(100, 100);
    // The callbacks read the fixture's fields when called, so a new count or prefix shows once the
    // table asks again.
    table->setSource(
        table, {.count = [this] { return count; },
                .sizeOf = [this](int index) { return index == tallCell ? Size(250, 250) : Size(100, 100); },
                .fill = [this](TableCell& cell, int index) { fill(cell, index); }});
    // The word is copied into the handler, which outlives this call.
    const auto note = [&](auto& signal, std::string word) {
      signal.connect(table,
                     [=, this](TableCell& cell) { events += word + std::to_string(cell.index()) + " "; });
    };
    note(table->cellHighlighted, "on");
    note(table->cellUnhighlighted, "off");
    note(table->cellTouched, "tap");
    return *table;
  }

  void fill(TableCell& cell, int index) {
    // A set of addresses: a cell filled again for another index is counted once.
    cells.insert(&cell);
    // A recycled cell may still hold the label of its former index, so text and position are both
    // set anew.
    Label& label = cell.reuse<Label>();
    label.setText(prefix + std::to_string(index));
    label.setPosition(cell.size().center());
    if (decorate) decorate(cell);
  }

  int count = 50;
  int tallCell = -1;
  std::string prefix;
  std::string events;
  std::set<TableCell*> cells;
  std::function<void(TableCell&)> decorate;
  // Last, so that it is destroyed first, while the fields that its table's callbacks use still
  // exist.
  support::Stage stage;
};

TEST_F(EngineTableView, AFewCellsServeTheWholeList) {
  TableView& table = makeTable();
  stage.scrollUntil(table, [&] { return stage.showsText("49"); });
  // Three cells of 100 fill the window of 300, and a fourth is needed while the edges cut through
  // cells.
  EXPECT_LE(cells.size(), 4u);
  EXPECT_EQ(table.cellAt(0), nullptr);
}

TEST_F(EngineTableView, CellsLieInTheirFillOrderAtTheirOwnSizes) {
  using enum TableView::FillOrder;
  tallCell = 0;
  // The first cell is 250 long. From the top, 400 - 250 - 100 puts the second one's lower edge at
  // 50; from the bottom or the left, it starts at 100 + 250 = 350. The last case has content of
  // 350, shorter than the window, which must still start at the left.
  const std::tuple<Direction, TableView::FillOrder, int, Vec2> secondCellAt[] = {
      {Direction::Vertical, TopDown, 50, {100, 50}},
      {Direction::Vertical, BottomUp, 50, {100, 350}},
      {Direction::Horizontal, TopDown, 50, {350, 100}},
      {Direction::Horizontal, TopDown, 2, {350, 100}},
  };
  for (const auto& [direction, order, cellCount, corner] : secondCellAt) {
    count = cellCount;
    TableView& table = makeTable(direction, order);
    EXPECT_EQ(table.cellAt(1)->worldBounds().origin(), corner);
    stage.tap(*table.cellAt(1));
    EXPECT_EQ(std::exchange(events, ""), "on1 off1 tap1 ");
    table.removeFromParent();
  }
}

TEST_F(EngineTableView, AReloadKeepsThePlaceAsFarAsTheListAllows) {
  TableView& table = makeTable();
  table.scrollToCell(10);
  count = 60;
  prefix = "new";
  table.reloadData();
  // Cell 10 is still at the window's top edge, although the list grew.
  EXPECT_EQ(table.cellAt(10)->worldBounds().maxY(), 400);
  EXPECT_TRUE(stage.showsText("new12"));

  prefix = "one";
  table.updateCell(11);
  // Cell 40 is out of view, so updating it must do no harm.
  table.updateCell(40);
  EXPECT_TRUE(stage.showsText("one11") && stage.showsText("new12"));

  count = 1;
  table.reloadData();
  EXPECT_EQ(stage.texts(), std::vector<std::string>{"one0"});
  // The old place no longer exists; a single cell goes to the top of the window, not the bottom.
  EXPECT_EQ(table.cellAt(0)->worldBounds().maxY(), 400);

  // The handler empties the list while the touched cell is still being reported, so the table must
  // survive losing that cell inside its own signal.
  table.cellTouched.connect(&table, [&] {
    count = 0;
    table.reloadData();
  });
  stage.tapText("one0");
  EXPECT_TRUE(stage.texts().empty());
}

TEST_F(EngineTableView, AFlingCoastsAndATouchOnlyStopsIt) {
  TableView& table = makeTable();
  stage.fling({150, 120}, {150, 380});
  const float lifted = table.offset().y;
  stage.advance(0.1);
  EXPECT_GT(table.offset().y, lifted + 50);

  stage.tapAt({150, 200});
  stage.advance(0.1);
  EXPECT_FALSE(table.isMoving());
  // The fling starts on cell 2, which lights up and goes out once the drag takes over. The touch
  // that stops the coasting highlights and taps nothing.
  EXPECT_EQ(events, "on2 off2 ");
}

TEST_F(EngineTableView, PullingPastTheEndSpringsBackOrIsRefused) {
  TableView& table = makeTable();
  const Vec2 start = table.offset();
  stage.drag({150, 380}, {150, 180});
  // The list is already at its start, so this drag pulls it beyond its range.
  EXPECT_LT(table.offset().y, start.y - 20);
  stage.advance(1);
  EXPECT_EQ(table.offset(), start);

  table.setBounce(false);
  stage.drag({150, 380}, {150, 180});
  EXPECT_EQ(table.offset(), start);
}

TEST_F(EngineTableView, HandlersCanLockTheListOrTurnItIntoPages) {
  TableView& table = makeTable(Direction::Horizontal);
  // Setting the offset from within the scrolled signal must neither loop nor lose to the fling.
  table.scrolled.connect(&table, [&] { table.setOffset({-100, 0}); });
  stage.fling({450, 150}, {150, 150});
  stage.advance(0.5);
  EXPECT_EQ(table.offset().x, -100);

  table.scrolled.clear();
  // The glide replaces the fling's own coasting: a short swipe of 100 ends exactly one window
  // width, 400, further on.
  table.dragEnded.connect(&table, [&] { table.glideTo({-400, 0}, 0.2); });
  stage.fling({450, 150}, {350, 150});
  stage.advance(1);
  EXPECT_EQ(table.offset().x, -400);
}

TEST_F(EngineTableView, AButtonInARowGivesWayToADragAndCannotBeHitOutsideTheWindow) {
  decorate = [this](TableCell& cell) {
    // A reused cell already has its button; another would be stacked on it with a second handler.
    if (cell.content<Button>()) return;
    auto* button = cell.add<Button>();
    button->setSize(cell.size());
    button->setPosition(cell.size().center());
    button->tapped.connect(button, [this] { events += "button "; });
  };
  TableView& table = makeTable();
  stage.tapAt({150, 250});
  EXPECT_EQ(std::exchange(events, ""), "button ");

  const float before = table.offset().y;
  // Both ends lie on the same row's button, yet the drag scrolls the list and the button stays
  // silent.
  stage.drag({150, 220}, {150, 280});
  EXPECT_GT(table.offset().y, before + 40);
  // The first row now reaches above the window's top edge at 400, and its hidden part must not
  // take the tap.
  stage.tapAt({150, 420});
  EXPECT_EQ(events, "");
}

TEST_F(EngineTableView, OfNestedListsOnlyTheOneAlongTheDragMoves) {
  decorate = [](TableCell& cell) {
    cell.reuse<ScrollView>(cell.size(), Direction::Horizontal, make<Node>(Size(900, 100)));
  };
  TableView& table = makeTable();
  const ScrollView& strip = *table.cellAt(1)->content<ScrollView>();
  const Vec2 start = table.offset();

  // 80 across against 20 up, so the strip takes the drag; the next one, 20 across and 70 up, goes
  // to the table.
  stage.drag({190, 250}, {110, 270});
  const Vec2 stripOffset = strip.offset();
  EXPECT_LT(stripOffset.x, -50);
  EXPECT_EQ(table.offset(), start);

  stage.drag({150, 220}, {130, 290});
  EXPECT_GT(table.offset().y, start.y + 50);
  // The wheel turns over the strip, but it is the table that moves.
  stage.wheel(strip, -0.5f);
  EXPECT_GT(table.offset().y, start.y + 90);
  EXPECT_EQ(strip.offset(), stripOffset);
}

TEST_F(EngineTableView, TheWheelDoesNotReachThroughAPopup) {
  TableView& table = makeTable();
  const Vec2 start = table.offset();
  TouchListener& popup = swallowTouches(*stage.scene().add(), -128);
  stage.wheel(table, -1);
  EXPECT_EQ(table.offset(), start);

  // The same turn of the wheel now scrolls, which shows that the popup alone had held it back.
  popup.setEnabled(false);
  stage.wheel(table, -1);
  EXPECT_GT(table.offset().y, start.y);
}

}  // namespace
}  // namespace engine
