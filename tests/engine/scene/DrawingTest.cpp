#include <pixman.h>

#include <cmath>
#include <cstring>
#include <thread>

#include "Stage.h"
#include "engine/draw/CircleMask.h"
#include "engine/draw/ClipMask.h"
#include "engine/draw/CloseUpSheets.h"
#include "engine/draw/CloseUpTiles.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/NineSlice.h"
#include "engine/draw/ProgressTimer.h"
#include "engine/draw/RenderTexture.h"
#include "engine/render/FrameCache.h"
#include "engine/render/PixelFile.h"
#include "engine/render/SoftwarePainter.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/render/WideKernels.h"

namespace engine {
namespace {

using namespace colors;
using Corners = std::array<Color, 4>;

class EngineDrawing : public Stage {
protected:
  // Red and green above, blue and white below; each quarter is a frame, and so is the whole.
  EngineDrawing() {
    Bitmap sheet(40, 40);
    constexpr uint32_t kQuarters[] = {0xffff0000, 0xff00ff00, 0xff0000ff, 0xffffffff};
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 40; ++x) sheet.row(y)[x] = kQuarters[y / 20 * 2 + x / 20];
    }
    write("img/kit/kit.png", sheet);
    write("img/kit/kit.plist", R"(<sheet image="kit.png"><frame name="all.png" x="0" y="0" w="40" h="40"/>
      <frame name="red.png" x="0" y="0" w="20" h="20"/><frame name="white.png" x="20" y="20" w="20" h="20"/></sheet>)");
    write("img/frames.json",
          R"({"all.png":"kit/kit.plist", "red.png":"kit/kit.plist", "white.png":"kit/kit.plist"})");
  }

  // Alone on the screen, centred on (100, 100).
  template <class T, class... Args>
  T* show(Args... args) {
    scene->removeAllChildren();
    T* node = scene->add<T>(args...);
    node->setPosition(100, 100);
    return node;
  }
  // Around that centre, in reading order.
  Corners corners(int reach = 10) const {
    const Bitmap picture = director.snapshot();
    const int low = 100 - reach, high = 100 + reach;
    return {at(picture, low, high), at(picture, high, high), at(picture, low, low), at(picture, high, low)};
  }
};

// Over red, which fades with it.
void addTintedLight(Sprite& sprite) {
  sprite.setBlend(Blend::Add);
  sprite.setColor(Color(255, 128, 0));
  sprite.setOpacity(128);
  sprite.addChild(make<ColorLayer>(kRed), -1);
}

TEST_F(EngineDrawing, SpritesShowEveryWayOfDrawing) {
  const struct {
    const char* what;
    std::function<void(Sprite&)> arrange;
    Corners expected;
  } cases[] = {
      {"plain", [](Sprite&) {}, {kRed, kGreen, kBlue, kWhite}},
      {"flipped across", [](Sprite& s) { s.setFlipX(true); }, {kGreen, kRed, kWhite, kBlue}},
      {"flipped over", [](Sprite& s) { s.setFlipY(true); }, {kBlue, kWhite, kRed, kGreen}},
      {"turned", [](Sprite& s) { s.setRotation(90); }, {kBlue, kRed, kWhite, kGreen}},
      {"tinted", [](Sprite& s) { s.setColor(kYellow); }, {kRed, kGreen, kBlack, kYellow}},
      {"grey",
       [](Sprite& s) { s.setGray(true); },
       {Color(76, 76, 76), {149, 149, 149}, {28, 28, 28}, kWhite}},
      {"a part",
       [](Sprite& s) {
         s.setTextureRect({20, 0, 20, 40}), s.setScale(2);
       },
       {kGreen, kGreen, kWhite, kWhite}},
      {"added",
       [](Sprite& s) { s.setBlend(Blend::Add), s.addChild(make<ColorLayer>(kRed), -1); },
       {kRed, kYellow, {255, 0, 255}, kWhite}},
      // Light is added as tinted and faded, however it is placed.
      {"added, tinted and faded",
       [](Sprite& s) { addTintedLight(s); },
       {kRed, {128, 64, 0}, {128, 0, 0}, {255, 64, 0}}},
      {"added, tinted, faded and turned",
       [](Sprite& s) { addTintedLight(s), s.setRotation(90); },
       {Color(128, 0, 0), kRed, {255, 64, 0}, {128, 64, 0}}},
      {"added, tinted, faded, turned and enlarged",
       [](Sprite& s) { addTintedLight(s), s.setRotation(90), s.setScale(4); },
       {Color(128, 0, 0), kRed, {255, 64, 0}, {128, 64, 0}}},
      // A fade alone scales every channel alike.
      {"added, faded, turned and enlarged",
       [](Sprite& s) {
         s.setBlend(Blend::Add), s.setOpacity(128), s.addChild(make<ColorLayer>(kRed), -1);
         s.setRotation(90), s.setScale(4);
       },
       {Color(128, 0, 128), kRed, {255, 128, 128}, {128, 128, 0}}},
  };
  for (const auto& [what, arrange, expected] : cases) {
    arrange(*show<Sprite>("#all.png"));
    EXPECT_EQ(corners(), expected) << what;
  }
}

TEST_F(EngineDrawing, OpacityCascadesExceptThroughAColorLayerAndColorOnlyWhenAsked) {
  Node* group = show<Node>();
  group->add<ColorLayer>(Color(0, 0, 0, 10))->add<Sprite>("#white.png");
  group->setOpacity(128);
  group->setColor(kRed);
  EXPECT_THAT(pixel(100, 100), LooksLike(Color(128, 128, 128)));
  group->setCascadeColor(true);
  EXPECT_THAT(pixel(100, 100), LooksLike(Color(128, 0, 0)));
}

TEST_F(EngineDrawing, ATranslucentNineSliceShowsNoSeamAndNoNeighbour) {
  for (const auto& [rotation, scale] : {std::pair{0.f, 1.f}, {0.f, 1.37f}, {23.f, 1.1f}}) {
    auto* panel = show<NineSlice>("#red.png", Size(91, 77));
    panel->setRotation(rotation);
    panel->setScale(scale);
    panel->setOpacity(128);
    const Bitmap picture = director.snapshot();
    for (float y = 2; y < 75; y += 0.9f) {
      for (float x = 2; x < 89; x += 0.9f) {
        const Vec2 point = panel->toWorld({x, y});
        ASSERT_EQ(at(picture, point.x, point.y), Color(128, 0, 0)) << rotation << " at " << x << ", " << y;
      }
    }
  }
}

TEST_F(EngineDrawing, ClearPixelsLendNoColorAndFineDetailAveragesWhenSmall) {
  const uint8_t redThenClearGreen[] = {255, 0, 0, 255, 0, 255, 0, 0};
  show<Sprite>(Texture::fromPixels(2, 1, redThenClearGreen))->setScale(50);
  EXPECT_THAT(pixel(100, 100), LooksLike(Color(127, 0, 0)));

  Bitmap stripes(64, 64, kBlack);
  for (int y = 0; y < 64; y += 4) std::fill_n(stripes.row(y), 64, 0xffffffff);
  show<Sprite>(std::make_shared<Texture>(Size(8, 8), stripes));
  EXPECT_THAT(pixel(100, 100), LooksLike(Color(64, 64, 64)));
}

TEST_F(EngineDrawing, ProgressUncoversItsPicture) {
  using enum ProgressTimer::Kind;
  const std::tuple<ProgressTimer::Kind, float, Corners> cases[] = {
      {LeftToRight, 50, {kRed, kBlack, kBlue, kBlack}},
      {RightToLeft, 50, {kBlack, kGreen, kBlack, kWhite}},
      {BottomToTop, 50, {kBlack, kBlack, kBlue, kWhite}},
      {Clockwise, 75, {kBlack, kGreen, kBlue, kWhite}},
      {Anticlockwise, 25, {kRed, kBlack, kBlack, kBlack}},
      {Clockwise, 140, {kRed, kGreen, kBlue, kWhite}},
      {LeftToRight, NAN, {kBlack, kBlack, kBlack, kBlack}},
  };
  for (const auto& [kind, percentage, expected] : cases) {
    show<ProgressTimer>("#all.png", kind)->setPercentage(percentage);
    EXPECT_EQ(corners(), expected) << percentage;
  }
}

TEST_F(EngineDrawing, MasksCutTheirChildren) {
  auto* inner = show<ClipMask>(Size(50, 50))->add<ClipMask>(Size(200, 200));
  inner->setPosition(-100, -100);
  const Node* sprite = inner->add<ColorLayer>(kRed);
  EXPECT_EQ(corners(), (Corners{kBlack, kRed, kBlack, kBlack}));
  EXPECT_TRUE(sprite->isClippedAt({90, 110}));
  EXPECT_FALSE(sprite->isClippedAt({110, 110}));

  const auto head = make<Sprite>("#all.png");
  show<CircleMask>(20, head);
  EXPECT_EQ(corners(), (Corners{kRed, kGreen, kBlue, kWhite}));
  EXPECT_EQ(corners(17), (Corners{kBlack, kBlack, kBlack, kBlack}));
  head->setFlipX(true);
  EXPECT_EQ(corners()[0], kGreen);
}

TEST_F(EngineDrawing, ARenderTextureKeepsWhatWasStampedOnIt) {
  auto* board = show<RenderTexture>(Size(40, 40));
  const auto stamp = make<Sprite>("#white.png");
  stamp->setPosition(10, 30);
  board->stamp(*stamp);
  EXPECT_EQ(corners(), (Corners{kWhite, kBlack, kBlack, kBlack}));
  stamp->setPosition(30, 10);
  stamp->setColor(kRed);
  board->stamp(*stamp);
  EXPECT_EQ(corners(), (Corners{kWhite, kBlack, kBlack, kRed}));
}

// Counts its own drawings: a branch that is kept is not drawn again.
class CountedSprite : public Sprite {
public:
  using Sprite::Sprite;
  mutable int drawings = 0;

protected:
  void draw(Canvas& canvas) const override {
    // Checked builds draw every frame afresh once more, to compare.
    if (!canvas.drawsAfresh()) ++drawings;
    Sprite::draw(canvas);
  }
};

class Unkept : public CountedSprite {
public:
  using CountedSprite::CountedSprite;
  bool keepsDrawing() const override { return false; }
};

TEST_F(EngineDrawing, ABranchThatStandsStillIsDrawnFromWhatWasKept) {
  Node* branch = scene->add<Node>();
  auto* leaf = branch->add<Node>()->add<CountedSprite>("#red.png");
  leaf->setPosition(50, 50);
  auto* hidden = branch->add<CountedSprite>("#white.png");
  hidden->setVisible(false);
  DrawList quads;
  // Once to draw, once to find it unchanged and keep it; then it is only added again.
  for (int frame = 0; frame < 4; ++frame) director.record(quads);
  EXPECT_EQ(leaf->drawings, 2);
  const DrawList kept = quads;

  const std::function<void()> changes[] = {
      [&] { leaf->setColor(kGreen); },
      [&] { leaf->setFlipX(true); },
      [&] { branch->setPosition(7, 3); },
      [&] { leaf->setFrame("#all.png"); },
      // Changed while hidden, and then shown.
      [&] { hidden->setPosition(150, 150); },
      [&] { hidden->setVisible(true); },
      [&] { hidden->setZOrder(-1); },
      [&] { hidden->removeFromParent(); },
  };
  for (const auto& change : changes) {
    change();
    for (int frame = 0; frame < 3; ++frame) {
      director.record(quads);
      DrawList fresh;
      Canvas canvas(fresh, director.viewport().size(), director.outputScale());
      canvas.drawAfresh();
      scene->render(canvas);
      ASSERT_EQ(quads, fresh) << frame;
    }
  }
  EXPECT_NE(quads, kept);
  const int before = leaf->drawings;
  director.record(quads);
  EXPECT_EQ(leaf->drawings, before);

  // What cannot say that it changed keeps the branch that holds it from being kept, and is drawn in every
  // frame; the parts of the branch that can be kept still are.
  const auto* unkept = branch->add<Unkept>("#red.png");
  for (int frame = 0; frame < 4; ++frame) director.record(quads);
  EXPECT_EQ(unkept->drawings, 4);
  EXPECT_EQ(leaf->drawings, before);
}

bool isSame(const Bitmap& one, const Bitmap& other);

void repaint(Bitmap& frame, const DrawList& before, const DrawList& after) {
  for (const Rect& area : changedAreas(before, after)) repaintInSoftware(frame, after, area, kBlack);
}

TEST_F(EngineDrawing, RepaintingOnlyWhatChangedGivesTheWholeFrame) {
  Node* moved = show<Sprite>("#all.png");
  // Beneath the others, and larger, so that each change lies over something that stays.
  scene->addChild(make<ColorLayer>(Color(40, 40, 40), Size(300, 300)), -5);
  DrawList before, after;
  director.record(before);
  Bitmap frame = director.snapshot();
  const std::function<void()> changes[] = {
      [&] { moved->setRotation(30); },
      [&] { scene->addChild(make<Sprite>("#white.png"), -1)->setPosition(120, 100); },
      [&] { moved->setZOrder(-2); },
      [&] { moved->setVisible(false); },
      [&] { scene->addChild(make<Sprite>("#red.png"), -1)->setPosition(30, 250); },
  };
  for (const auto& change : changes) {
    director.record(after);
    EXPECT_TRUE(changedAreas(before, after).empty());
    change();
    director.record(after);
    EXPECT_LT(changedArea(before, after).width, 100);
    repaint(frame, before, after);
    EXPECT_TRUE(isSame(frame, director.snapshot()));
    before = after;
  }
}

// The corner that a change touches, and the middle that none does.
TEST_F(EngineDrawing, ChangesFarApartArePaintedAsSmallAreasApart) {
  scene->add<ColorLayer>(Color(30, 60, 90));
  Node* lowLeft = scene->add<Sprite>("#red.png");
  Node* highRight = scene->add<Sprite>("#white.png");
  lowLeft->setPosition(20, 20);
  highRight->setPosition(620, 940);
  DrawList before, after;
  director.record(before);
  Bitmap frame = director.snapshot();

  lowLeft->setPosition(24, 22);
  highRight->setColor(kGreen);
  director.record(after);
  const std::vector<Rect> areas = changedAreas(before, after);
  ASSERT_EQ(areas.size(), 2u);
  for (const Rect& area : areas) EXPECT_LE(area.width * area.height, 30 * 30) << area.x << ", " << area.y;

  // A repaint that reached the middle would put its colour back.
  const Rect middle{100, 100, 440, 760};
  for (int y = 100; y < 860; ++y) std::fill_n(frame.row(y) + 100, 440, 0xffff00ffu);
  repaint(frame, before, after);
  EXPECT_EQ(at(frame, 320, 480), Color(255, 0, 255));
  for (const Rect& area : areas) EXPECT_FALSE(area.intersects(middle));
  Bitmap whole = director.snapshot();
  for (int y = 100; y < 860; ++y) std::fill_n(whole.row(y) + 100, 440, 0xffff00ffu);
  EXPECT_TRUE(isSame(frame, whole));
}

// Among many that stand still, a few that change in place are found place by place; a quad taken away and
// another added, which moves every quad between them down a place, is still only those two.
TEST_F(EngineDrawing, AFewChangesAmongManyStillQuadsAreOnlyThose) {
  scene->add<ColorLayer>(Color(30, 60, 90));
  std::vector<Node*> grid;
  for (int i = 0; i < 48; ++i) {
    grid.push_back(scene->add<Sprite>(i % 2 ? "#red.png" : "#white.png"));
    grid.back()->setPosition(40 + 80 * (i % 8), 60 + 140 * (i / 8));
  }
  DrawList before, after;
  director.record(before);
  Bitmap frame = director.snapshot();
  const auto near = [](const Rect& area, Vec2 point) {
    return area.intersects(Rect(point.x - 1, point.y - 1, 2, 2)) && area.width * area.height <= 40 * 40;
  };

  grid[9]->setPosition(124, 202);
  grid[30]->setColor(kGreen);
  director.record(after);
  std::vector<Rect> areas = changedAreas(before, after);
  ASSERT_EQ(areas.size(), 2u);
  EXPECT_TRUE(std::ranges::any_of(areas, [&](const Rect& area) { return near(area, {120, 760}); }));
  EXPECT_TRUE(std::ranges::any_of(areas, [&](const Rect& area) { return near(area, {520, 480}); }));
  repaint(frame, before, after);
  EXPECT_TRUE(isSame(frame, director.snapshot()));

  before = after;
  grid[3]->removeFromParent();
  scene->add<Sprite>("#white.png")->setPosition(600, 900);
  director.record(after);
  areas = changedAreas(before, after);
  EXPECT_EQ(areas.size(), 2u);
  for (const Rect& area : areas) EXPECT_LE(area.width * area.height, 40 * 40) << area.x << ", " << area.y;
  repaint(frame, before, after);
  EXPECT_TRUE(isSame(frame, director.snapshot()));
}

// Quads that are alike, such as the same picture thrice in one place, are matched one to one between frames,
// also among changes at either end of the list.
TEST_F(EngineDrawing, AlikeQuadsAreMatchedOneToOne) {
  Node* first = scene->addChild(make<Sprite>("#white.png"), -1);
  Node* last = scene->addChild(make<Sprite>("#white.png"), 1);
  Node* twins[] = {scene->add<Sprite>("#red.png"), scene->add<Sprite>("#red.png"), nullptr};
  Node* between = scene->add<Sprite>("#white.png");
  twins[2] = scene->add<Sprite>("#red.png");
  for (Node* twin : twins) twin->setPosition(100, 100);
  between->setPosition(400, 600);
  int step = 0;
  const auto moveEnds = [&] {
    ++step;
    first->setPosition(600 + step, 900);
    last->setPosition(600 + step, 50);
  };
  const Rect twinsArea{90, 850, 20, 20};
  moveEnds();
  DrawList before, after;
  director.record(before);

  between->removeFromParent();
  moveEnds();
  director.record(after);
  const std::vector<Rect> areas = changedAreas(before, after);
  EXPECT_TRUE(std::ranges::any_of(areas, [](const Rect& area) {
    return area.intersects({390, 350, 20, 20});
  }));
  EXPECT_FALSE(std::ranges::any_of(areas, [&](const Rect& area) { return area.intersects(twinsArea); }));

  before = after;
  twins[1]->removeFromParent();
  moveEnds();
  director.record(after);
  EXPECT_TRUE(std::ranges::any_of(changedAreas(before, after),
                                  [&](const Rect& area) { return area.intersects(twinsArea); }));
}

// A picture shown at another size is resampled once and kept; what is kept must show as the first painting
// did, wherever the picture moves by whole pixels and whichever way it is flipped.
TEST_F(EngineDrawing, APictureShownAtAnotherSizeLooksAlikeInEveryFrame) {
  const struct {
    const char* what;
    float scale;
    bool flipX, flipY;
  } cases[] = {
      {"enlarged", 1.5f, false, false},
      {"shrunk", 0.7f, false, false},
      {"enlarged and flipped across", 2.5f, true, false},
      {"shrunk and flipped over", 0.6f, false, true},
  };
  for (const auto& [what, scale, flipX, flipY] : cases) {
    scene->removeAllChildren();
    scene->add<ColorLayer>(Color(40, 40, 40));
    auto* sprite = scene->add<Sprite>("#all.png");
    sprite->setPosition(100, 100);
    sprite->setScale(scale);
    sprite->setFlipX(flipX);
    sprite->setFlipY(flipY);
    DrawList before, after;
    director.record(before);
    const Bitmap first = director.snapshot();
    EXPECT_TRUE(isSame(director.snapshot(), first)) << what;
    EXPECT_TRUE(isSame(director.snapshot(), first)) << what;

    // Moved by whole pixels, it shows the same pixels there; a repaint of what changed gives the whole.
    constexpr int kRight = 7, kUp = 3;
    sprite->setPosition(100 + kRight, 100 + kUp);
    director.record(after);
    Bitmap frame = first;
    repaint(frame, before, after);
    const Bitmap moved = director.snapshot();
    EXPECT_TRUE(isSame(frame, moved)) << what;
    for (int y = 40; y < 160; ++y) {
      for (int x = 40; x < 160; ++x) {
        ASSERT_EQ(at(moved, x + kRight, y + kUp), at(first, x, y)) << what << " at " << x << ", " << y;
      }
    }
    // The same size the other way round is another picture.
    sprite->setFlipX(!flipX);
    EXPECT_FALSE(isSame(director.snapshot(), moved)) << what;
  }
}

// A picture that is clear around its middle, as most figures and clouds are, reaches only as far as it shows:
// moving it repaints little, and what is painted is what the whole picture would give, at any size.
TEST_F(EngineDrawing, TheClearMarginsOfAPictureAreNeitherPaintedNorRepainted) {
  Bitmap margined(40, 40);
  for (int y = 0; y < 40; ++y) std::fill_n(margined.row(y), 40, 0u);
  for (int y = 14; y < 24; ++y) std::fill_n(margined.row(y) + 12, 10, 0xc0a04020u);
  const auto picture = std::make_shared<Texture>(Size(40, 40), margined);
  const struct {
    const char* what;
    float scale;
    bool flipX;
  } cases[] = {
      {"as it is", 1, false}, {"enlarged", 2.5f, false}, {"shrunk", 0.6f, false}, {"flipped", 1, true}};
  for (const auto& [what, scale, flipX] : cases) {
    scene->removeAllChildren();
    scene->add<ColorLayer>(Color(40, 40, 40));
    auto* sprite = scene->add<Sprite>(picture);
    sprite->setPosition(100, 100);
    sprite->setScale(scale);
    sprite->setFlipX(flipX);
    DrawList before, after;
    director.record(before);
    Bitmap frame = director.snapshot();
    sprite->setPosition(102, 101);
    director.record(after);
    // The middle tenth of the picture, and the pixels that smoothing carries past it.
    const Rect changed = changedArea(before, after);
    EXPECT_LE(changed.width, 10 * scale + 2 + 2 * (2 + std::ceil(scale))) << what;
    EXPECT_LE(changed.height, 10 * scale + 1 + 2 * (2 + std::ceil(scale))) << what;
    repaint(frame, before, after);
    EXPECT_TRUE(isSame(frame, director.snapshot())) << what;
    // Painting the quads over all that their pictures span gives the same frame.
    DrawList untrimmed = after;
    for (Quad& quad : untrimmed) {
      const Rect spans = quad.place.bounds({0, 0, 1, 1});
      const Rect whole{std::floor(spans.x), std::floor(spans.y),
                       std::ceil(spans.maxX()) - std::floor(spans.x),
                       std::ceil(spans.maxY()) - std::floor(spans.y)};
      quad.clip = quad.clip.united(whole).intersection(frame.bounds());
      quad.cover = {};
    }
    EXPECT_TRUE(isSame(paintInSoftware(untrimmed, frame.bounds().size(), kBlack),
                       paintInSoftware(after, frame.bounds().size(), kBlack)))
        << what;
  }
}

// Light that sweeps slowly across the screen, as rays do behind a title, changes the frame only in steps that
// can be seen; embers that flicker over it repaint their own small areas from the light as it was turned.
TEST_F(EngineDrawing, ALargeSlowTurnChangesTheFrameInStepsAndRepaintsAsTheWhole) {
  scene->add<ColorLayer>(Color(30, 60, 90));
  auto* light = scene->add<Sprite>("#all.png");
  light->setPosition(320, 480);
  light->setScale(12);
  light->setBlend(Blend::Add);
  light->setOpacity(110);
  auto* ember = scene->add<Sprite>("#red.png");
  ember->setPosition(200, 300);
  // The light shows through it.
  ember->setOpacity(160);
  DrawList before, after;
  director.record(before);
  Bitmap frame = director.snapshot();

  light->setRotation(0.05f);
  director.record(after);
  EXPECT_TRUE(changedAreas(before, after).empty());

  const std::function<void()> changes[] = {
      [&] { ember->setPosition(204, 303); },
      [&] { light->setRotation(3); },
      [&] { ember->setPosition(420, 600); },
      // Over the middle, where the light's quarters meet, the ember repaints from the light kept whole.
      [&] { ember->setPosition(318, 482); },
      [&] { light->setRotation(90); },
  };
  for (const auto& change : changes) {
    change();
    director.record(after);
    EXPECT_FALSE(changedAreas(before, after).empty());
    // Repainted from the light as the frames before kept it, and again with nothing kept: alike.
    Bitmap afresh = frame;
    repaint(frame, before, after);
    freePaintersCopies();
    repaint(afresh, before, after);
    EXPECT_TRUE(isSame(frame, afresh));
    // And as the whole frame painted afresh.
    freePaintersCopies();
    EXPECT_TRUE(isSame(frame, director.snapshot()));
    before = after;
  }
}

// A sweep that comes round again paints each step from the one it kept packed, as it painted it at first.
TEST_F(EngineDrawing, ASweepThatComesRoundAgainPaintsEachStepAsAtFirst) {
  scene->add<ColorLayer>(Color(30, 60, 90));
  auto* light = scene->add<Sprite>("#all.png");
  light->setPosition(320, 480);
  light->setScale(12);
  light->setBlend(Blend::Add);
  light->setOpacity(110);
  constexpr float kSteps[] = {3, 40, 90};
  std::vector<Bitmap> firstRound;
  for (const float angle : kSteps) {
    light->setRotation(angle);
    firstRound.push_back(director.snapshot());
  }
  for (size_t round = 0; round < 2; ++round) {
    for (size_t step = 0; step < std::size(kSteps); ++step) {
      light->setRotation(kSteps[step]);
      EXPECT_TRUE(isSame(director.snapshot(), firstRound[step])) << kSteps[step];
    }
  }
}

// Steps of a sweep are kept only up to a budget; those beyond it are turned again whenever they come round,
// and each still paints as it did at first, however the steps before it were kept.
TEST_F(EngineDrawing, ASweepBackAndForthAndByLeapsPaintsEveryStepAsAtFirst) {
  constexpr int kSide = 512;
  std::vector<uint8_t> noise(kSide * kSide * 4);
  uint32_t seed = 12345;
  for (uint8_t& channel : noise) channel = static_cast<uint8_t>((seed = seed * 1664525 + 1013904223) >> 24);
  scene->add<ColorLayer>(Color(30, 60, 90));
  auto* light = scene->add<Sprite>(Texture::fromPixels(kSide, kSide, noise.data()));
  light->setPosition(320, 480);
  light->setScale(2);
  light->setBlend(Blend::Add);
  light->setOpacity(110);
  constexpr int kSteps = 12;
  std::vector<Bitmap> firstRound;
  for (int step = 0; step < kSteps; ++step) {
    light->setRotation(step * 3.f);
    firstRound.push_back(director.snapshot());
  }
  // Back and forth, as the title's rays sweep, and then by leaps.
  for (const int step : {11, 10, 9, 5, 4, 0, 1, 2, 7, 3, 11, 6, 8}) {
    light->setRotation(step * 3.f);
    EXPECT_TRUE(isSame(director.snapshot(), firstRound[step])) << step;
  }
}

// The pixels of a square picture of noise, premultiplied as pictures are kept; maybe opaque throughout.
std::vector<uint8_t> noiseOf(int side, bool opaque, uint32_t seed) {
  std::vector<uint8_t> pixels(static_cast<size_t>(side) * side * 4);
  for (size_t i = 0; i < pixels.size(); i += 4) {
    const auto next = [&seed] { return static_cast<uint8_t>((seed = seed * 1664525 + 1013904223) >> 24); };
    const uint8_t alpha = opaque ? 255 : next();
    for (size_t channel = 0; channel < 3; ++channel)
      pixels[i + channel] = static_cast<uint8_t>(next() % (alpha + 1));
    pixels[i + 3] = alpha;
  }
  return pixels;
}

// Lights of one picture in three colours, each turned its own way:
// repainted in bands, which paint them one after another, and after one of them steps on, every part shows
// the pixels of the whole.
TEST_F(EngineDrawing, SeveralTurnedLightsRepaintedInPartsGiveTheWhole) {
  const std::vector<uint8_t> rays = noiseOf(64, false, 31);
  const auto texture = Texture::fromPixels(64, 64, rays.data());
  scene->add<ColorLayer>(Color(30, 60, 90));
  std::vector<Sprite*> lights;
  for (const Color color : {Color(90, 160, 255), Color(80, 224, 144), Color(255, 106, 64)}) {
    auto* light = scene->add<Sprite>(texture);
    light->setPosition(200 + 60 * static_cast<float>(lights.size()), 300);
    light->setScale(2);
    light->setBlend(Blend::Add);
    light->setColor(color);
    light->setRotation(10 + 25 * static_cast<float>(lights.size()));
    lights.push_back(light);
  }
  for (const float turn : {0.f, 7.f}) {
    SCOPED_TRACE(turn);
    lights[1]->setRotation(35 + turn);
    DrawList quads;
    director.record(quads);
    const Bitmap whole = director.snapshot();
    Bitmap parts(whole.width(), whole.height());
    for (int y = 0; y < whole.height(); y += 13) {
      for (int x = 0; x < whole.width(); x += 40) repaintInSoftware(parts, quads, Rect(x, y, 40, 13), kBlack);
    }
    EXPECT_TRUE(isSame(parts, whole));
  }
}

// Runs the check with the painter's wide loops and with its narrow ones, which processors without wide lanes
// take.
template <class Check>
void everyWay(Check check) {
  for (const bool wide : {true, false}) {
    SCOPED_TRACE(wide ? "wide" : "narrow");
    wide::allowWideKernels(wide);
    check();
  }
  wide::allowWideKernels(true);
}

// Light enlarged twice, as the rays behind the title are, is smoothed as an upright picture enlarged twice
// is, and a repaint of any part, from odd or even pixels, gives the pixels of the whole.
TEST_F(EngineDrawing, LightEnlargedTwiceIsSmoothedAsAnUprightPictureAndAlikeInEveryPart) {
  everyWay([&] {
    constexpr int kSide = 64;
    const std::vector<uint8_t> noise = noiseOf(kSide, false, 777);
    std::vector<uint8_t> turned(noise.size());
    // The same picture turned a quarter clockwise, as a sprite turned by 90 degrees shows it.
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x)
        std::memcpy(&turned[(y * kSide + x) * 4], &noise[((kSide - 1 - x) * kSide + y) * 4], 4);
    }
    const auto paintedAlone = [&](const std::vector<uint8_t>& pixels, float rotation) {
      scene->removeAllChildren();
      scene->add<ColorLayer>(Color(30, 60, 90));
      auto* light = scene->add<Sprite>(Texture::fromPixels(kSide, kSide, pixels.data()));
      light->setPosition(200, 300);
      light->setScale(2);
      light->setBlend(Blend::Add);
      light->setRotation(rotation);
      return director.snapshot();
    };
    const Bitmap quarterTurned = paintedAlone(noise, 90);
    const Bitmap upright = paintedAlone(turned, 0);
    // Within the picture: at its edge a turned picture fades out, and an upright one does not.
    const int top = quarterTurned.height() - 300 - kSide + 3, left = 200 - kSide + 3;
    for (int y = top; y < top + 2 * kSide - 6; ++y) {
      ASSERT_EQ(std::memcmp(quarterTurned.row(y) + left, upright.row(y) + left, (2 * kSide - 6) * 4), 0) << y;
    }

    paintedAlone(noise, 17);
    DrawList quads;
    director.record(quads);
    const Bitmap whole = director.snapshot();
    Bitmap parts(whole.width(), whole.height());
    for (int y = 0; y < whole.height(); y += 7) {
      for (int x = 0; x < whole.width(); x += 5) repaintInSoftware(parts, quads, Rect(x, y, 5, 7), kBlack);
    }
    EXPECT_TRUE(isSame(parts, whole));
  });
}

// Light enlarged twice straight over an opaque picture, as the title's rays lie over its sky, is added to the
// picture's pixels as they are copied: the pixels are those of the two painted one after the other, in the
// whole frame and in any part of it, at the picture's own size and resized.
TEST_F(EngineDrawing, LightOverAnOpaquePictureGivesThePixelsOfTheTwoPaintedInTurn) {
  everyWay([&] {
    const std::vector<uint8_t> sky = noiseOf(330, true, 5), rays = noiseOf(64, false, 9);
    for (const float skyScale : {1.f, 1.25f}) {
      SCOPED_TRACE(skyScale);
      const auto painted = [&](bool between) {
        scene->removeAllChildren();
        scene->add<Sprite>(Texture::fromPixels(330, 330, sky.data()))->setPosition(200, 300);
        scene->children().back()->setScale(skyScale);
        // Anything between the two has them painted in turn; the same above them changes nothing.
        const auto addSquare = [this] { scene->add<ColorLayer>(kRed, Size(4, 4))->setPosition(0, 700); };
        if (between) addSquare();
        auto* light = scene->add<Sprite>(Texture::fromPixels(64, 64, rays.data()));
        light->setPosition(200, 300);
        light->setScale(2);
        light->setBlend(Blend::Add);
        light->setRotation(17);
        if (!between) addSquare();
        freePaintersCopies();
        return director.snapshot();
      };
      const Bitmap inTurn = painted(true);
      DrawList quads;
      const Bitmap together = painted(false);
      director.record(quads);
      EXPECT_TRUE(isSame(together, inTurn));
      Bitmap parts(together.width(), together.height());
      for (int y = 0; y < together.height(); y += 7) {
        for (int x = 0; x < together.width(); x += 5)
          repaintInSoftware(parts, quads, Rect(x, y, 5, 7), kBlack);
      }
      EXPECT_TRUE(isSame(parts, together));
    }
  });
}

// A picture laid over another at its own size gives pixman's pixels, in runs that are opaque, clear or
// neither, and in parts of any width.
TEST(EnginePainting, APictureLaidOverAnotherGivesPixmansPixels) {
  constexpr int kWidth = 83, kHeight = 45;
  const std::vector<uint8_t> below = noiseOf(97, true, 3);
  std::vector<uint8_t> above = noiseOf(kWidth, false, 11);
  above.resize(static_cast<size_t>(kWidth) * kHeight * 4);
  // Whole rows opaque or clear, and runs of either within rows.
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      uint8_t* pixel = &above[(static_cast<size_t>(y) * kWidth + x) * 4];
      if (y % 5 == 0 || (y % 5 == 1 && x / 9 % 2 == 0)) pixel[3] = 255;
      if (y % 5 == 2 || (y % 5 == 3 && x / 7 % 2 == 0)) std::fill_n(pixel, 4, 0);
    }
  }
  const auto picture = [](const std::vector<uint8_t>& pixels, int width, int height) {
    auto bitmap = std::make_shared<Bitmap>(width, height);
    for (int y = 0; y < height; ++y)
      std::memcpy(bitmap->row(y), &pixels[static_cast<size_t>(y) * width * 4],
                  static_cast<size_t>(width) * 4);
    return bitmap;
  };
  const auto quadOf = [](std::shared_ptr<const Bitmap> pixels, float x, float y, bool opaque) {
    Quad quad;
    const Rect bounds = pixels->bounds();
    quad.source = bounds;
    quad.place = {bounds.width, 0, 0, bounds.height, x, y};
    quad.clip = Rect(x, y, bounds.width, bounds.height);
    if (opaque) quad.cover = quad.clip;
    quad.pixels = std::move(pixels);
    return quad;
  };
  const auto sky = picture(below, 97, 97), light = picture(above, kWidth, kHeight);
  const DrawList quads = {quadOf(sky, 0, 0, true), quadOf(light, 5, 30, false)};

  Bitmap expected = *sky;
  const auto imageOf = [](const Bitmap& bitmap) {
    return pixman_image_create_bits(PIXMAN_a8r8g8b8, bitmap.width(), bitmap.height(),
                                    const_cast<uint32_t*>(bitmap.row(0)), bitmap.pitch());
  };
  pixman_image_t* source = imageOf(*light);
  pixman_image_t* target = imageOf(expected);
  pixman_image_composite32(PIXMAN_OP_OVER, source, nullptr, target, 0, 0, 0, 0, 5, 30, kWidth, kHeight);
  pixman_image_unref(source);
  pixman_image_unref(target);

  for (const int across : {97, 13, 3}) {
    SCOPED_TRACE(across);
    Bitmap painted(97, 97);
    for (int x = 0; x < 97; x += across) repaintInSoftware(painted, quads, Rect(x, 0, across, 97), kBlack);
    EXPECT_TRUE(isSame(painted, expected));
  }
}

// What lies beneath the opaque part of a picture is not painted, and the frame is the same as when all is:
// turned light over an opaque sky, a figure opaque in its middle above them, and light over the figure.
TEST_F(EngineDrawing, WhatAnOpaquePictureHidesIsLeftUnpaintedAndTheFrameIsTheSame) {
  const std::vector<uint8_t> sky = noiseOf(330, true, 21), rays = noiseOf(64, false, 22);
  std::vector<uint8_t> figure = noiseOf(120, false, 23);
  for (int y = 20; y < 110; ++y) {
    for (int x = 15; x < 100; ++x) figure[(y * 120 + x) * 4 + 3] = 255;
  }
  scene->add<Sprite>(Texture::fromPixels(330, 330, sky.data()))->setPosition(200, 300);
  auto* light = scene->add<Sprite>(Texture::fromPixels(64, 64, rays.data()));
  light->setPosition(200, 300);
  light->setScale(2);
  light->setBlend(Blend::Add);
  light->setRotation(17);
  scene->add<Sprite>(Texture::fromPixels(120, 120, figure.data()))->setPosition(190, 310);
  auto* glow = scene->add<Sprite>(Texture::fromPixels(64, 64, rays.data()));
  glow->setPosition(170, 330);
  glow->setBlend(Blend::Add);
  // The pictures' opaque parts are measured over the first frames.
  DrawList quads;
  const auto figureHides = [&quads] { return quads.size() == 4 && quads[2].cover.width >= 64; };
  for (int frame = 0; frame < 5 && !figureHides(); ++frame) director.record(quads);
  ASSERT_TRUE(figureHides());
  DrawList uncovered = quads;
  for (size_t i = 1; i < uncovered.size(); ++i) uncovered[i].cover = Rect();
  const Bitmap whole = paintInSoftware(uncovered, director.snapshot().bounds().size(), kBlack);
  EXPECT_TRUE(isSame(paintInSoftware(quads, whole.bounds().size(), kBlack), whole));
  Bitmap parts(whole.width(), whole.height());
  for (int y = 0; y < whole.height(); y += 37)
    repaintInSoftware(parts, quads, Rect(0, y, whole.width(), 37), kBlack);
  EXPECT_TRUE(isSame(parts, whole));
}

// A large picture is painted a band at a time: whichever way it is drawn, the bands give the pixels of a
// frame painted in narrow strips, which no band divides.
TEST_F(EngineDrawing, ALargePictureIsPaintedInBandsAsInStrips) {
  const struct {
    const char* what;
    std::function<void(Sprite&)> arrange;
  } cases[] = {
      {"turned and tinted", [](Sprite& s) { s.setRotation(20), s.setColor(kYellow); }},
      {"added, tinted and enlarged", [](Sprite& s) { addTintedLight(s); }},
      {"added, tinted, turned and enlarged", [](Sprite& s) { addTintedLight(s), s.setRotation(70); }},
      {"tinted and faded", [](Sprite& s) { s.setColor(Color(0, 200, 255)), s.setOpacity(150); }},
  };
  for (const auto& [what, arrange] : cases) {
    scene->removeAllChildren();
    scene->add<ColorLayer>(Color(30, 60, 90));
    auto* sprite = scene->add<Sprite>("#all.png");
    sprite->setPosition(320, 480);
    sprite->setScale(11);
    arrange(*sprite);
    DrawList quads;
    director.record(quads);
    const Bitmap whole = director.snapshot();
    Bitmap strips(whole.width(), whole.height());
    constexpr int kStrip = 5;
    for (int y = 0; y < whole.height(); y += kStrip) {
      repaintInSoftware(strips, quads, Rect(0, y, static_cast<float>(whole.width()), kStrip), kBlack);
    }
    EXPECT_TRUE(isSame(strips, whole)) << what;
  }
}

// Light that shows only within a circle, as the rays behind the title do, takes steps of its turn by how far
// the circle reaches, not by its corners: fewer, though none moves what shows further. Other pictures keep
// the steps of their corners, so that layers drawn together turn alike.
TEST_F(EngineDrawing, AddedLightTurnsInStepsByWhatShowsOfIt) {
  constexpr int kSide = 64;
  std::vector<uint8_t> disc(kSide * kSide * 4, 0), square(kSide * kSide * 4, 200);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      if (std::hypot(x + 0.5 - kSide / 2, y + 0.5 - kSide / 2) < kSide / 2 - 1)
        std::memset(&disc[(y * kSide + x) * 4], 200, 4);
    }
  }
  const TexturePtr squarePicture = Texture::fromPixels(kSide, kSide, square.data());
  const TexturePtr discPicture = Texture::fromPixels(kSide, kSide, disc.data());
  const auto steps = [&](const TexturePtr& picture, Blend blend) {
    scene->removeAllChildren();
    auto* sprite = scene->add<Sprite>(picture);
    sprite->setPosition(320, 480);
    sprite->setScale(8);
    sprite->setBlend(blend);
    DrawList before, after;
    director.record(before);
    int changes = 0;
    for (float turn = 0; turn < 10; turn += 0.01f) {
      sprite->setRotation(turn);
      director.record(after);
      if (!changedAreas(before, after).empty()) ++changes;
      std::swap(before, after);
    }
    return changes;
  };
  const int squareSteps = steps(squarePicture, Blend::Add);
  EXPECT_GT(squareSteps, 25);
  EXPECT_NEAR(steps(discPicture, Blend::Add), squareSteps * 0.7, squareSteps * 0.05);
  EXPECT_EQ(steps(discPicture, Blend::Normal), squareSteps);

  // Its edge lies at 0.7 of the way to the corners, wherever the area lies in its pixels.
  EXPECT_FLOAT_EQ(squarePicture->pixels()->visibleReach({0, 0, kSide, kSide}), 1);
  EXPECT_NEAR(discPicture->pixels()->visibleReach({0, 0, kSide, kSide}), 0.7f, 0.01f);
  Bitmap sheet(3 * kSide, 2 * kSide);
  for (int y = 0; y < kSide; ++y) std::memcpy(sheet.row(kSide + y) + kSide, &disc[y * kSide * 4], kSide * 4);
  EXPECT_NEAR(sheet.visibleReach({kSide, kSide, kSide, kSide}), 0.7f, 0.01f);
  EXPECT_FLOAT_EQ(Bitmap(4, 4).visibleReach({0, 0, 4, 4}), 0);
}

// What changes beneath an opaque picture that stays needs no painting; beneath any other, it does.
TEST_F(EngineDrawing, OnlyAnOpaquePictureAboveHidesAChange) {
  const struct {
    const char* what;
    std::function<void(Sprite&)> arrange;
    bool hides;
  } cases[] = {
      {"opaque", [](Sprite&) {}, true},
      {"faded", [](Sprite& s) { s.setOpacity(200); }, false},
      {"added", [](Sprite& s) { s.setBlend(Blend::Add); }, false},
      {"turned", [](Sprite& s) { s.setRotation(45); }, false},
  };
  // Opaque but for a clear corner as deep as a third of it, as where a figure stands out of a dialog's panel.
  Bitmap panel(40, 40, kWhite);
  for (int y = 0; y < 15; ++y)
    for (int x = 0; x < 15; ++x) panel.row(y)[x] = 0;
  write("img/kit/panel.png", panel);
  for (const auto& [what, arrange, hides] : cases) {
    for (const char* picture : {"#all.png", "img/kit/panel.png"}) {
      SCOPED_TRACE(picture);
      scene->removeAllChildren();
      Node* beneath = scene->add<Sprite>("#red.png");
      beneath->setPosition(100, 100);
      auto* cover = scene->add<Sprite>(picture);
      cover->setPosition(100, 100);
      cover->setScale(4);
      arrange(*cover);
      DrawList before, after;
      director.record(before);
      Bitmap frame = director.snapshot();
      beneath->setPosition(104, 96);
      director.record(after);
      EXPECT_EQ(changedAreas(before, after).empty(), hides) << what;
      repaint(frame, before, after);
      EXPECT_TRUE(isSame(frame, director.snapshot())) << what;
    }
  }
}

// An opaque picture hides what changes beneath it even while something changes above it, as a popup's panel
// hides the halo that turns behind it while sparkles play over it; what rises above it shows again.
TEST_F(EngineDrawing, AnOpaquePictureHidesTheChangesBeneathItWhateverChangesAboveIt) {
  // Among few quads the frames are matched by hashes; among many that stand still, place by place.
  for (const bool amongMany : {false, true}) {
    SCOPED_TRACE(amongMany ? "among many" : "among few");
    scene->removeAllChildren();
    scene->add<ColorLayer>(Color(30, 60, 90));
    Node* beneath = scene->add<Sprite>("#red.png");
    beneath->setPosition(300, 300);
    auto* panel = scene->add<Sprite>("#all.png");
    panel->setPosition(300, 300);
    panel->setScale(6);
    for (int i = 0; amongMany && i < 48; ++i)
      scene->add<Sprite>("#white.png")->setPosition(40 + 80 * (i % 8), 620 + 60 * (i / 8));
    Node* above = scene->add<Sprite>("#white.png");
    above->setPosition(230, 230);
    DrawList before, after;
    director.record(before);
    Bitmap frame = director.snapshot();

    beneath->setPosition(330, 310);
    above->setPosition(234, 232);
    director.record(after);
    // The pixels that the square beneath takes in either frame.
    const Rect hidden{288, 628, 54, 44};
    const std::vector<Rect> areas = changedAreas(before, after);
    EXPECT_FALSE(areas.empty());
    for (const Rect& area : areas) EXPECT_FALSE(area.intersects(hidden)) << area.x << ", " << area.y;
    repaint(frame, before, after);
    EXPECT_TRUE(isSame(frame, director.snapshot()));

    before = after;
    beneath->setZOrder(1);
    above->setPosition(238, 234);
    director.record(after);
    EXPECT_TRUE(std::ranges::any_of(changedAreas(before, after),
                                    [&](const Rect& area) { return area.intersects(hidden); }));
    repaint(frame, before, after);
    EXPECT_TRUE(isSame(frame, director.snapshot()));
  }
}

// A turned picture reaches only as far from its middle as it shows, whatever its turn: rays that end in a
// circle repaint the box around the circle, not the larger one around their turned corners, and what is
// painted there is what the whole picture would give.
TEST_F(EngineDrawing, ATurnedPictureReachesOnlyAsFarAsItShows) {
  constexpr int kSide = 64;
  std::vector<uint8_t> disc(kSide * kSide * 4, 0);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      if (std::hypot(x + 0.5 - kSide / 2, y + 0.5 - kSide / 2) < kSide / 2 - 1)
        std::memset(&disc[(y * kSide + x) * 4], 200, 4);
    }
  }
  const TexturePtr picture = Texture::fromPixels(kSide, kSide, disc.data());
  const struct {
    const char* what;
    float scale;
    Blend blend;
  } cases[] = {{"as it is", 1, Blend::Normal},
               {"enlarged", 3, Blend::Normal},
               {"shrunk", 0.6f, Blend::Normal},
               {"added light, enlarged", 2.5f, Blend::Add}};
  for (const auto& [what, scale, blend] : cases) {
    scene->removeAllChildren();
    scene->add<ColorLayer>(Color(40, 40, 40));
    auto* sprite = scene->add<Sprite>(picture);
    sprite->setPosition(320, 480);
    sprite->setScale(scale);
    sprite->setBlend(blend);
    sprite->setRotation(45);
    DrawList before, after;
    director.record(before);
    Bitmap frame = director.snapshot();
    sprite->setRotation(50);
    director.record(after);
    // The circle's box, and the pixels that smoothing carries past it; turned corners reach 1.4 times as far.
    const Rect changed = changedArea(before, after);
    EXPECT_LE(changed.width, kSide * scale + 2 * (2 + std::ceil(scale))) << what;
    EXPECT_LE(changed.height, kSide * scale + 2 * (2 + std::ceil(scale))) << what;
    repaint(frame, before, after);
    EXPECT_TRUE(isSame(frame, director.snapshot())) << what;
    DrawList untrimmed = after;
    for (Quad& quad : untrimmed) {
      const Rect spans = quad.place.bounds({0, 0, 1, 1});
      quad.clip = Rect(std::floor(spans.x) - 1, std::floor(spans.y) - 1, std::ceil(spans.width) + 3,
                       std::ceil(spans.height) + 3)
                      .united(quad.clip)
                      .intersection(frame.bounds());
    }
    EXPECT_TRUE(isSame(paintInSoftware(untrimmed, frame.bounds().size(), kBlack),
                       paintInSoftware(after, frame.bounds().size(), kBlack)))
        << what;
  }
}

TEST_F(EngineDrawing, ASpriteKeepsItsPictureWhenItsSheetIsUnloaded) {
  show<Sprite>("#red.png");
  FrameCache::Instance().removeSheet("img/kit/kit.plist");
  FrameCache::Instance().removeUnused();
  EXPECT_EQ(pixel(100, 100), kRed);
}

// A popup that closes without a screen being left, such as the naming over the city, must not keep its
// pictures while the screen stays. Only what is beyond the few megabytes kept in reserve is let go.
TEST_F(EngineDrawing, PicturesThatNothingShowsAreLetGoWhileTheScreenStays) {
  write("img/large.png", Bitmap(1700, 1700, kRed));
  auto* sprite = show<Sprite>("img/large.png");
  EXPECT_EQ(pixel(100, 100), kRed);
  const std::weak_ptr<Texture> large = TextureCache::Instance().load("img/large.png");
  sprite->removeFromParent();
  engine.step(kFrame);
  DrawList quads;
  for (int frame = 0; frame < 150; ++frame) director.record(quads);
  EXPECT_EQ(large.lock()->memoryBytes(), 0);
}

// Going back to the screen before finds its pictures kept, but a screen that stays keeps less in reserve.
TEST_F(EngineDrawing, TheReserveKeptAtAScreenChangeShrinksWhileTheScreenStays) {
  write("img/medium.png", Bitmap(1000, 1000, kRed));
  auto* sprite = show<Sprite>("img/medium.png");
  EXPECT_EQ(pixel(100, 100), kRed);
  const std::weak_ptr<Texture> medium = TextureCache::Instance().load("img/medium.png");
  sprite->removeFromParent();
  engine.step(kFrame);
  FrameCache::Instance().removeUnused();
  EXPECT_GT(medium.lock()->memoryBytes(), 0);
  DrawList quads;
  for (int frame = 0; frame < 150; ++frame) director.record(quads);
  EXPECT_EQ(medium.lock()->memoryBytes(), 0);
}

// A picture resampled at the size it is shown keeps that copy while frames show it. A size that no frame has
// shown for a while, such as one that a popup took as it grew, is let go while the screen stays, and the
// picture paints as before when it comes back to that size.
TEST_F(EngineDrawing, ResizedCopiesThatNoFrameShowsAreLetGoWhileTheScreenStays) {
  auto* sprite = show<Sprite>("#all.png");
  const auto shownAt = [&](float scale) {
    sprite->setScale(scale);
    director.snapshot();
    return director.snapshot();
  };
  freePaintersCopies();
  const Bitmap grown = shownAt(2.5f);
  const size_t grownBytes = paintersCopiesBytes();
  EXPECT_GT(grownBytes, 0u);
  shownAt(1.5f);
  const size_t settledBytes = paintersCopiesBytes() - grownBytes;
  EXPECT_GT(settledBytes, 0u);
  DrawList quads;
  for (int frame = 0; frame < 320; ++frame) {
    director.record(quads);
    if (frame % 10 == 0) director.snapshot();
  }
  EXPECT_EQ(paintersCopiesBytes(), settledBytes);
  EXPECT_TRUE(isSame(shownAt(2.5f), grown));
  EXPECT_EQ(paintersCopiesBytes(), settledBytes + grownBytes);
}

// Light much enlarged and added, as the title's rays are when their sweep passes upright, keeps no resized
// copy, which would hold several times its pixels; a picture laid over, or light enlarged less, keeps one.
TEST_F(EngineDrawing, LightMuchEnlargedAndAddedKeepsNoResizedCopy) {
  const struct {
    Blend blend;
    float scale;
    bool keeps;
  } cases[] = {{Blend::Add, 4, false}, {Blend::Normal, 4, true}, {Blend::Add, 1.25f, true}};
  for (const auto& [blend, scale, keeps] : cases) {
    auto* light = show<Sprite>("#all.png");
    light->setBlend(blend);
    light->setScale(scale);
    freePaintersCopies();
    const Bitmap first = director.snapshot();
    EXPECT_TRUE(isSame(director.snapshot(), first));
    EXPECT_EQ(paintersCopiesBytes() > 0, keeps) << scale;
  }
}

bool isSame(const Bitmap& one, const Bitmap& other) {
  return one.bounds() == other.bounds() &&
         std::memcmp(one.row(0), other.row(0), static_cast<size_t>(one.pitch()) * one.height()) == 0;
}

// Smaller copies of pictures of one size, made one after another in the same place, as a texture makes the
// halved copies of a screen's faces: each must come from its own pixels.
TEST(EngineTextures, HalvedCopiesOfPicturesOfOneSizeKeepTheirOwnPixels) {
  for (const Color color : {colors::kWhite, Color{200, 30, 30, 255}, Color{30, 200, 30, 255},
                            Color{30, 30, 200, 255}, Color{90, 90, 90, 255}}) {
    const Bitmap picture(300, 300, color);
    const Bitmap half = picture.halved();
    ASSERT_EQ(half.bounds().size(), Size(150, 150));
    EXPECT_EQ(half.at(75, 75), color);
  }
}

// Large enough to be packed in several bands, which are unpacked side by side.
TEST(EngineTextures, PixelsLetGoComeBackFromTheirPackedCopyUntilItIsDiscarded) {
  Bitmap noise(700, 900);
  uint32_t seed = 1;
  for (int y = 0; y < noise.height(); ++y)
    for (int x = 0; x < noise.width(); ++x)
      noise.row(y)[x] = (seed = seed * 1664525 + 1013904223) | 0xff000000;
  int decoded = 0;
  Texture texture({350, 450}, [&] {
    ++decoded;
    return noise;
  });
  EXPECT_TRUE(isSame(*texture.pixels(), noise));
  const auto shape = texture.shapeOf({0, 0, 700, 900});
  texture.unload();
  EXPECT_EQ(texture.memoryBytes(), 0);
  // Measured once, the shape is known without the pixels.
  EXPECT_EQ(texture.knownShapeOf({0, 0, 700, 900}), shape);
  EXPECT_EQ(texture.shapeOf({0, 0, 700, 900}), shape);
  EXPECT_EQ(texture.memoryBytes(), 0);
  for (int wait = 0; wait < 5000 && texture.packedBytes() == 0; ++wait)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_GT(texture.packedBytes(), 0);
  EXPECT_TRUE(isSame(*texture.pixels(), noise));
  EXPECT_EQ(decoded, 1);

  texture.discard();
  EXPECT_EQ(texture.packedBytes(), 0);
  EXPECT_TRUE(isSame(*texture.pixels(), noise));
  EXPECT_EQ(decoded, 2);
}

TEST(EngineTextures, PackedRowsOfAnotherSizeOrCutShortAreRefused) {
  Bitmap picture(30, 20, kRed);
  std::fill_n(picture.row(19), 30, 0xff0000ff);
  const std::string bottom = picture.packed(10, 10);
  Bitmap copy = Bitmap::unset(30, 20);
  ASSERT_TRUE(copy.unpack(0, 10, picture.packed(0, 10)));
  ASSERT_TRUE(copy.unpack(10, 10, bottom));
  EXPECT_TRUE(isSame(copy, picture));

  EXPECT_FALSE(copy.unpack(10, 9, bottom));
  EXPECT_FALSE(copy.unpack(15, 10, bottom));
  EXPECT_FALSE(copy.unpack(10, 10, bottom.substr(0, bottom.size() / 2)));
  EXPECT_FALSE(Bitmap::unset(20, 30).unpack(10, 10, bottom));
  EXPECT_TRUE(picture.packed(15, 10).empty());
}

// What the build leaves beside a picture is read in its place, unless it is stale or damaged.
TEST(EngineTextures, PixelsComeFromTheBuildsFileUnlessItIsOlderThanThePictureOrDamaged) {
  namespace fs = std::filesystem;
  const support::TempFolder folder;
  const fs::path picture = folder.path() / "noise.png";
  Bitmap noise(700, 900);
  uint32_t seed = 1;
  for (int y = 0; y < noise.height(); ++y)
    for (int x = 0; x < noise.width(); ++x)
      noise.row(y)[x] = (seed = seed * 1664525 + 1013904223) | 0xff000000;
  ASSERT_TRUE(noise.savePng(picture));
  const Bitmap decoded = *Bitmap::decode(base::readFile(picture));
  const std::string built = pixel_file::make(decoded, pixel_file::rowsPerBand(decoded.width()));
  const fs::path file = pixel_file::besidePicture(picture);
  base::writeFileAtomically(file, built);
  ASSERT_GT(pixel_file::readHead(file)->bands.size(), 1);

  int decodings = 0;
  Texture texture(
      {350, 450}, [&] { return ++decodings, *Bitmap::decode(base::readFile(picture)); },
      [&] { return picture; });
  struct Case {
    const char* file;
    std::string bytes;
    int decodings;
  };
  // Heads of one band: the picture's size or any other, rows to a band, and no measured area.
  const auto head = [](uint32_t width, uint32_t height, uint32_t rows) {
    std::string bytes = "TRPX";
    for (const uint32_t number : {5u, width, height, rows, 1u, 0u, 0u})
      for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(number >> shift);
    return bytes;
  };
  const Case cases[] = {{"as built", built, 0},
                        {"cut short", built.substr(0, built.size() - 10), 1},
                        {"a band too long", built + "x", 1},
                        {"of another kind", "PNG" + built, 1},
                        {"empty", "", 1},
                        {"of another picture", pixel_file::make(Bitmap(70, 90), 90), 1},
                        {"of the largest picture", head(1 << 15, 1 << 15, 1 << 15), 1},
                        {"with almost 2^31 rows to a band", head(700, 900, 0x7fffff00), 1}};
  for (const Case& known : cases) {
    SCOPED_TRACE(known.file);
    base::writeFileAtomically(file, known.bytes);
    texture.discard();
    decodings = 0;
    EXPECT_TRUE(isSame(*texture.pixels(), decoded));
    EXPECT_EQ(decodings, known.decodings);
  }

  // Pixels being made count as held, so that a screen that is left lets them go.
  base::writeFileAtomically(file, built);
  texture.discard();
  decodings = 0;
  ASSERT_TRUE(texture.prepare());
  // Once a worker has opened the file.
  for (int wait = 0; wait < 5000 && texture.memoryBytes() == 0; ++wait)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_EQ(texture.memoryBytes(), decoded.pitch() * decoded.height());
  texture.unload();
  EXPECT_EQ(texture.memoryBytes(), 0);

  // Let go, the pixels are read again from the file and never packed in memory.
  texture.pixels();
  texture.unload();
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(texture.memoryBytes() + texture.packedBytes(), 0);
  EXPECT_TRUE(isSame(*texture.pixels(), decoded));
  EXPECT_EQ(decodings, 0);

  // A picture replaced after the build is decoded.
  fs::last_write_time(picture, fs::last_write_time(file) + std::chrono::seconds(1));
  texture.discard();
  EXPECT_TRUE(isSame(*texture.pixels(), decoded));
  EXPECT_EQ(decodings, 1);
}

// The build measures what shows of the areas that are drawn whole and their opaque parts, and the game reads
// them instead of measuring; an area that the build did not measure is measured.
TEST(EngineTextures, TheShapesOfPicturesComeFromTheBuildsFileForTheAreasItMeasured) {
  namespace fs = std::filesystem;
  const support::TempFolder folder;
  const fs::path picture = folder.path() / "framed.png";
  // Opaque within a clear border of 3 pixels, but for one clear pixel in its middle row, near the right.
  Bitmap framed(60, 40, kRed);
  for (int y = 0; y < framed.height(); ++y)
    for (int x = 0; x < framed.width(); ++x)
      if (std::min({x, y, framed.width() - 1 - x, framed.height() - 1 - y}) < 3) framed.row(y)[x] = 0;
  framed.row(20)[55] = 0;
  ASSERT_TRUE(framed.savePng(picture));
  const std::vector<Rect> areas = {{0, 0, 60, 40}, {0, 0, 30, 40}, {30, 10, 30, 20}, {20, 10, 24, 24}};
  std::string built = pixel_file::make(framed, pixel_file::rowsPerBand(60), areas);
  const fs::path file = pixel_file::besidePicture(picture);
  base::writeFileAtomically(file, built);

  const auto head = pixel_file::readHead(file);
  ASSERT_TRUE(head);
  ASSERT_EQ(head->measured.size(), areas.size());
  // The opaque parts keep an even margin clear of the clear pixels.
  const Texture::Shape expected[] = {{{3, 3, 54, 34}, {5, 5, 50, 30}},
                                     {{3, 3, 27, 34}, {3, 3, 24, 34}},
                                     {{30, 10, 27, 20}, {35, 15, 20, 10}},
                                     {{20, 10, 24, 24}, {20, 10, 24, 24}}};
  for (size_t index = 0; index < areas.size(); ++index) {
    SCOPED_TRACE(index);
    EXPECT_EQ(head->measured[index].area, areas[index]);
    EXPECT_EQ(head->measured[index].visible, expected[index].visible);
    EXPECT_EQ(head->measured[index].opaque, expected[index].opaque);
    EXPECT_EQ(framed.visibleBounds(areas[index]), expected[index].visible);
    EXPECT_EQ(framed.opaqueCore(areas[index]), expected[index].opaque);
  }

  // The width of the third area's opaque part as the file gives it is changed, to tell reading from
  // measuring. Each area takes twelve numbers: its own rectangle, what shows and what is opaque.
  const size_t thirdArea = 24 + 4 * head->bands.size() + 4 + 2 * 48;
  const size_t thirdOpaqueWidth = thirdArea + 10 * 4;
  built[thirdOpaqueWidth] = 15;
  base::writeFileAtomically(file, built);
  Texture texture(
      {60, 40}, [&] { return *Bitmap::decode(base::readFile(picture)); }, [&] { return picture; });
  const Texture::Shape fromFile{{30, 10, 27, 20}, {35, 15, 15, 10}};
  EXPECT_EQ(texture.shapeOf({30, 10, 30, 20}), fromFile);
  EXPECT_EQ(texture.shapeOf({0, 0, 30, 40}), expected[1]);
  const Rect unmeasured{44, 15, 16, 10};
  const Texture::Shape measured{framed.visibleBounds(unmeasured), framed.opaqueCore(unmeasured)};
  EXPECT_EQ(measured.opaque, Rect(44, 15, 11, 10));
  EXPECT_EQ(texture.shapeOf(unmeasured), measured) << "measured";
  texture.unload();
  EXPECT_EQ(texture.knownShapeOf({30, 10, 30, 20}), fromFile) << "known without the pixels";
  EXPECT_EQ(texture.memoryBytes(), 0);
  // Measuring many more areas lets the oldest measured go, never those of the file, and each is still right.
  for (int row = 0; row < 20; ++row)
    for (int column = 0; column < 20; ++column) {
      const Rect area(column, row, 40, 20);
      const Texture::Shape shape{framed.visibleBounds(area), framed.opaqueCore(area)};
      ASSERT_EQ(texture.shapeOf(area), shape) << column << " " << row;
    }
  EXPECT_EQ(texture.shapeOf(unmeasured), measured) << "measured again";
  texture.unload();
  EXPECT_EQ(texture.knownShapeOf({30, 10, 30, 20}), fromFile) << "still known without the pixels";
  EXPECT_EQ(texture.memoryBytes(), 0);

  // A file that claims an area beyond its pixels, or a part beyond its area, is refused.
  EXPECT_TRUE(pixel_file::make(framed, 20, {{40, 0, 30, 10}}).empty());
  std::string beyond = built;
  beyond[thirdOpaqueWidth] = 40;
  base::writeFileAtomically(file, beyond);
  EXPECT_FALSE(pixel_file::readHead(file));
  built[thirdArea] = 100;
  base::writeFileAtomically(file, built);
  EXPECT_FALSE(pixel_file::readHead(file));
}

// All but an even margin, or where that leaves little, the largest opaque rectangle wherever the clear pixels
// lie; none when it would be too little.
TEST(EngineTextures, TheOpaquePartOfAnAreaIsItsLargestOpaqueRectangle) {
  const auto with = [](std::initializer_list<Rect> clear) {
    Bitmap pixels(40, 20, kRed);
    for (const Rect& area : clear)
      for (int y = static_cast<int>(area.y); y < area.maxY(); ++y)
        for (int x = static_cast<int>(area.x); x < area.maxX(); ++x) pixels.row(y)[x] = 0;
    return pixels;
  };
  const struct {
    const char* what;
    Bitmap pixels;
    Rect area, opaque;
  } cases[] = {
      {"all opaque", with({}), {0, 0, 40, 20}, {0, 0, 40, 20}},
      {"a figure standing out at the left",
       with({{0, 0, 10, 6}, {0, 14, 10, 6}}),
       {0, 0, 40, 20},
       {10, 0, 30, 20}},
      {"a clear hole in the middle", with({{18, 8, 4, 4}}), {0, 0, 40, 20}, {0, 0, 18, 20}},
      {"a clear margin",
       with({{0, 0, 40, 1}, {0, 19, 40, 1}, {0, 0, 1, 20}, {39, 0, 1, 20}}),
       {0, 0, 40, 20},
       {1, 1, 38, 18}},
      {"within a part of the pixels", with({{0, 0, 10, 6}}), {5, 5, 20, 10}, {6, 6, 18, 8}},
      {"too little opaque", with({{0, 0, 40, 18}}), {0, 0, 40, 20}, {}},
  };
  for (const auto& [what, pixels, area, opaque] : cases) EXPECT_EQ(pixels.opaqueCore(area), opaque) << what;
  Bitmap faint(10, 10, Color(255, 0, 0, 254));
  EXPECT_EQ(faint.opaqueCore(faint.bounds()), Rect()) << "nearly opaque";
}

TEST_F(EngineDrawing, ASheetIsDrawnFromThePixelsThatTheBuildLeftBesideIt) {
  const Bitmap yellow(40, 40, kYellow);
  write("img/kit/kit.pixels", pixel_file::make(yellow, pixel_file::rowsPerBand(40)));
  show<Sprite>("#red.png");
  EXPECT_EQ(pixel(100, 100), kYellow);
}

TEST_F(EngineDrawing, ADenseOutputTakesTheTwinAtTheSameSize) {
  write("img/kit/kit@2x.png", Bitmap(80, 80, kYellow));
  const Node* sprite = show<Sprite>("#red.png");
  EXPECT_EQ(pixel(100, 100), kRed);
  director.setOutput({640, 960}, {1280, 1920});
  EXPECT_EQ(sprite->size(), Size(20, 20));
  EXPECT_EQ(pixel(219, 219), kYellow);
  EXPECT_EQ(pixel(220, 220), kBlack);
}

// A picture that the camera closes in on has its sharper twin drawn on every output, at the same size.
TEST_F(EngineDrawing, ACloseUpTwinIsTakenOnAnyOutputAtTheSameSize) {
  write("img/kit/kit@zoom.png", Bitmap(120, 120, kYellow));
  const Node* sprite = show<Sprite>("#red.png");
  EXPECT_EQ(sprite->size(), Size(20, 20));
  EXPECT_EQ(pixel(100, 100), kYellow);
  director.setOutput({640, 960}, {1280, 1920});
  EXPECT_EQ(pixel(219, 219), kYellow);
}

// The kit's twin for close-ups alone is yellow, at thrice its size; a picture beside it has none.
TEST_F(EngineDrawing, ASheetsZoomedTwinIsDrawnOnlyWhileItsNodeIsDrawnLargeAndGoesAfter) {
  write("img/kit/kit@zoomed.png", Bitmap(120, 120, kYellow));
  write("img/blue.png", Bitmap(10, 10, kBlue));
  Node* field = show<Node>();
  field->add<Sprite>("#red.png");
  field->add<Node>()->add<Sprite>("#white.png")->setPosition(0, 20);
  field->add<Sprite>("img/blue.png")->setPosition(20, 0);
  const Node* drawnLater = field->add<Sprite>("#red.png");
  CloseUpSheets& sheets = CloseUpSheets::of(*field);
  EXPECT_EQ(&CloseUpSheets::of(*field), &sheets);
  EXPECT_EQ(pixel(100, 100), kRed) << "the plain sheet is always taken";
  sheets.load();
  EXPECT_EQ(sheets.twinsHeld(), 1);
  field->setScale(3);
  for (int frame = 0; frame < 100 && sheets.spritesSharp() == 0; ++frame) {
    engine.advance(kFrame);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(sheets.spritesSharp(), 3) << "nested ones too, not the picture without a twin";
  EXPECT_EQ(pixel(100, 100), kYellow);
  EXPECT_EQ(pixel(100, 160), kYellow) << "the white frame, from its place on the twin";
  EXPECT_EQ(pixel(160, 100), kBlue);
  EXPECT_EQ(drawnLater->size(), Size(20, 20));

  field->setScale(1);
  engine.advance(kFrame);
  EXPECT_EQ(sheets.spritesSharp(), 0) << "drawn at its size, the sheet is as sharp";
  EXPECT_EQ(pixel(100, 100), kRed);
  field->setScale(3);
  engine.advance(kFrame);
  EXPECT_EQ(pixel(100, 100), kYellow);
  sheets.release();
  EXPECT_EQ(sheets.twinsHeld(), 0);
  EXPECT_EQ(pixel(100, 100), kRed);
  engine.advance(kFrame);
  EXPECT_EQ(pixel(100, 100), kRed) << "until the next close-up";
}

// Only the sheets of what stands in the close-up are read; a sprite that plays frames of one keeps to its
// twin from frame to frame, although each frame it plays comes from the plain sheet.
TEST_F(EngineDrawing, ACloseUpReadsOnlyTheTwinsOfWhatItShowsAndKeepsPlayingFramesSharp) {
  write("img/kit/kit@zoomed.png", Bitmap(120, 120, kYellow));
  Node* field = show<Node>();
  auto* playing = field->add<Sprite>("#red.png");
  playing->run(repeatForever(
      animate({FrameCache::Instance().frame("red.png"), FrameCache::Instance().frame("white.png")}, kFrame)));
  field->add<Sprite>("#red.png")->setPosition(60, 0);
  CloseUpSheets& sheets = CloseUpSheets::of(*field);
  sheets.load(Rect(200, 200, 10, 10));
  EXPECT_EQ(sheets.twinsHeld(), 0) << "nothing stands there";
  sheets.release();

  sheets.load(Rect(-15, -15, 30, 30));
  EXPECT_EQ(sheets.twinsHeld(), 1);
  field->setScale(3);
  for (int frame = 0; frame < 100 && sheets.spritesSharp() == 0; ++frame) {
    engine.advance(kFrame);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  for (int frame = 0; frame < 4; ++frame) {
    engine.advance(kFrame);
    EXPECT_EQ(sheets.spritesSharp(), 1) << "frame " << frame;
    EXPECT_EQ(pixel(100, 100), kYellow) << "frame " << frame;
  }
  EXPECT_EQ(pixel(280, 100), kRed) << "beside the close-up, from the plain sheet";
  sheets.release();
}

// A 300x200 picture, grey, cut at twice its size in six tiles of 100 points, each of its own colour; the
// build left the pixels of the top left one beside it, the others are decoded.
class EngineCloseUp : public EngineDrawing {
protected:
  static constexpr Color kTiles[2][3] = {{kRed, kGreen, kBlue}, {kYellow, kWhite, Color(255, 0, 255)}};

  EngineCloseUp() {
    write("img/field.png", Bitmap(300, 200, Color(128, 128, 128)));
    write("img/field@zoom/tiles.txt", "zoom=2 side=100 columns=3 rows=2\n");
    for (int row = 0; row < 2; ++row) {
      for (int column = 0; column < 3; ++column)
        write(fmt::format("img/field@zoom/{}_{}.png", column, row), Bitmap(200, 200, kTiles[row][column]));
    }
    const Bitmap first(200, 200, kTiles[0][0]);
    write("img/field@zoom/0_0.pixels", pixel_file::make(first, pixel_file::rowsPerBand(200)));
    scene->removeAllChildren();
    picture = scene->add<Sprite>("img/field.png");
    picture->setPosition(320, 480);
    tiles = CloseUpTiles::over(*picture, "img/field.png");
  }

  // Frames go by until the tiles that are read are all shown, or a second of the clock has passed.
  void settle() {
    for (int frame = 0; frame < 100 && tiles->tilesShown() < tiles->tilesHeld(); ++frame) {
      engine.advance(kFrame);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    engine.advance(kFrame);
  }
  // In the middle of the tile, counted from the picture's top left.
  Color middleOf(int column, int row) const {
    const Vec2 at = picture->toWorld({column * 100.f + 50, 200 - row * 100.f - 50});
    return pixel(static_cast<int>(at.x), static_cast<int>(at.y));
  }

  Sprite* picture;
  CloseUpTiles* tiles;
};

TEST_F(EngineCloseUp, OnlyTheTilesUnderTheAreaAreReadAndTheyShowWhenDrawnLarge) {
  ASSERT_NE(tiles, nullptr);
  const struct {
    Rect area;  // In the picture's points, from its bottom left.
    int tiles;
  } cases[] = {
      {{10, 110, 20, 20}, 1},     // within the top left one
      {{90, 90, 20, 20}, 4},      // across the corner of four
      {{100, 0, 100, 100}, 1},    // exactly the bottom middle one
      {{-50, -50, 500, 500}, 6},  // beyond the picture, which holds only six
      {{400, 0, 50, 50}, 0},      // beside it
  };
  for (const auto& [area, count] : cases) {
    tiles->load(area);
    EXPECT_EQ(tiles->tilesHeld(), count) << area.x << ", " << area.y;
    tiles->release();
  }

  tiles->load({10, 110, 100, 20});
  settle();
  ASSERT_EQ(tiles->tilesShown(), 2);
  EXPECT_EQ(middleOf(0, 0), Color(128, 128, 128)) << "drawn at its size, the plain picture is as sharp";
  picture->setScale(3);
  engine.advance(kFrame);
  EXPECT_EQ(middleOf(0, 0), kRed);
  EXPECT_EQ(middleOf(1, 0), kGreen);
  EXPECT_EQ(middleOf(0, 1), Color(128, 128, 128)) << "not read";
  EXPECT_EQ(picture->opacity(), 255) << "it still shows beside the tiles";
  tiles->release();
  EXPECT_EQ(tiles->tilesHeld(), 0);
  EXPECT_EQ(middleOf(0, 0), Color(128, 128, 128));
}

TEST_F(EngineCloseUp, TilesThatCoverTheScreensViewOfThePictureHideItUntilTheyGo) {
  picture->setScale(3);
  tiles->load({0, 0, 300, 200});
  settle();
  EXPECT_EQ(picture->opacity(), 0);
  EXPECT_EQ(middleOf(0, 1), kYellow);
  picture->setScale(1);
  engine.advance(kFrame);
  EXPECT_EQ(picture->opacity(), 255);
  EXPECT_EQ(middleOf(0, 1), Color(128, 128, 128));
  picture->setScale(3);
  engine.advance(kFrame);
  EXPECT_EQ(picture->opacity(), 0);
  const NodePtr taken = picture->detach();
  EXPECT_EQ(picture->opacity(), 255) << "whatever becomes of the tiles";
}

TEST_F(EngineCloseUp, APictureWithoutTilesOrWithABrokenGridGetsNone) {
  write("img/plain.png", Bitmap(10, 10, kRed));
  EXPECT_EQ(CloseUpTiles::over(*picture, "img/plain.png"), nullptr);
  EXPECT_FALSE(log.takeError(""));
  for (const char* grid :
       {"zoom=2 side=100", "zoom=2 side=0 columns=3 rows=2", "zoom=x side=1 columns=1 rows=1"}) {
    write("img/field@zoom/tiles.txt", grid);
    EXPECT_EQ(CloseUpTiles::over(*picture, "img/field.png"), nullptr) << grid;
    EXPECT_TRUE(log.takeError("tiles.txt")) << grid;
  }
}

TEST_F(EngineDrawing, MissingAndBrokenPicturesAreNamedAndDrawNothing) {
  write("junk.png", "not a picture");
  write("cut.png", files.read("img/kit/kit.png").substr(0, 40));
  write("junk.plist", "<sheet");
  for (const std::string name : {"absent.png", "#unknown.png", "junk.png", "cut.png"}) {
    show<Sprite>(name);
    EXPECT_EQ(pixel(100, 100), kBlack);
    EXPECT_TRUE(log.takeError(name.substr(1))) << name;
  }
  EXPECT_FALSE(FrameCache::Instance().addSheet("junk.plist"));
  EXPECT_TRUE(log.takeError("junk.plist"));
}

}  // namespace
}  // namespace engine
