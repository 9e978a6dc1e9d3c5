/*
 * Builds a gallery screen from layout files, works its widgets through the driver and takes a
 * picture, once for each of three window shapes. The table fills its cells with rows that come
 * from a second layout and draw their content from the index. All input is done before the
 * picture, so the selected tab and the typed text are part of it.
 */
#include <gtest/gtest.h>

#include "engine/draw/Sprite.h"
#include "engine/layout/Layouts.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"
#include "engine/widget/TableView.h"
#include "support/driver/Stage.h"

namespace engine {
namespace {

class GalleryRow : public Node {
public:
  GalleryRow() {
    LayoutBinding binding(*this);
    // The outlets are named before the load, because loading is what fills these pointers; show
    // uses them without a check. The {i} stands for a number, so one call fills the whole array.
    binding.outlet("tile", _tile).outlet("name", _name).outlets("star{i}", _stars);
    addChild(Layouts::Instance().load("GalleryRow.ccbi", binding));
  }

  void show(int index) {
    const char* const names[] = {"关羽", "名字特别特别长的武将", "诸葛亮", "赵云", "张飞"};
    // Indices 0 to 4 give grades 5 down to 1, and index 5 starts again at 5. Index 2 has grade 3
    // and shows stars 0, 1 and 2.
    const int grade = 5 - index % 5;
    _name->setText(names[index % 5]);
    _tile->setFrame("#tile_" + std::to_string(grade) + ".png");
    // Hidden stars are set as well as shown ones, since a reused row may come from an index with
    // another grade.
    for (int star = 0; star < 5; ++star) _stars[star]->setVisible(star < grade);
  }

private:
  Sprite* _tile = nullptr;
  Label* _name = nullptr;
  std::array<Sprite*, 5> _stars{};
};

void drawGallery(Size window, const std::string& picture) {
  support::Stage stage(window);
  int upgrades = 0;
  LayoutBinding binding(stage.scene());
  binding.on("onUpgrade", [&] { ++upgrades; });
  Layout& gallery = *stage.scene().addChild(Layouts::Instance().load("Gallery.ccbi", binding));
  gallery.get<Button>("tab").setSelected(true);
  gallery.get<TableView>("list").setSource(
      &gallery, {.count = [] { return 20; },
                 .cellSize = {0, 84},
                 .fill = [](TableCell& cell, int index) { cell.reuse<GalleryRow>().show(index); }});

  stage.tapText("升级");
  stage.fill("password", "secret");
  // Typing names no field, so the tap has to choose it first.
  stage.tap("nickname");
  stage.type("常山");
  Keyboard::Instance().compose("zhao");
  stage.advance(0.3);
  stage.picture(picture);

  EXPECT_EQ(upgrades, 1);
  // One asterisk stands for each of the six letters of the password.
  EXPECT_TRUE(stage.showsText("******"));
  EXPECT_FALSE(stage.showsText("secret"));
}

TEST(EngineGallery, DrawsEveryWidgetOnEveryShapeOfScreen) {
  drawGallery({640, 960}, "engine/widgets");
  drawGallery({640, 1136}, "engine/widgets-tall");
  drawGallery({1080, 1440}, "engine/widgets-wide-dense");
}

}  // namespace
}  // namespace engine
