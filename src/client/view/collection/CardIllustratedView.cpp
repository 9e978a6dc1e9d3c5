/*
 * Builds a page of cells for the chosen tab and filters, and opens the full card of a tapped cell.
 * showTab resets the filters and takes one of two paths, showGenerals or showEquipment. Both read
 * the player's book, make a cell for each entry and pass the cells to fill, which lays out the
 * grid and records it in _cells. pick later searches _cells by the place of the touch.
 */
#include "client/view/collection/CardIllustratedView.h"

#include <algorithm>

#include "client/framework/Localization.h"
#include "client/helper/UIHelper.h"
#include "client/manager/ResManager.h"
#include "client/model/collection/CollectionCard.h"
#include "client/model/collection/Illustrated.h"
#include "client/model/player/Player.h"
#include "client/view/collection/CollectionCardView.h"
#include "client/view/collection/CollectionEquipmentView.h"
#include "client/view/component/card/EquipOrbitCard.h"
#include "client/view/component/card/OrbitCard.h"
#include "engine/draw/Sprite.h"
#include "engine/input/Touch.h"
#include "engine/render/FrameCache.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"
#include "engine/widget/ScrollView.h"

namespace client {
using namespace engine;
namespace {

constexpr char kSheet[] = "gallery/gallery.plist";
constexpr float kCardFiltersHeight = 185;
constexpr float kEquipmentFiltersHeight = 120;
constexpr int kPerRow = 5;
constexpr float kEquipmentGap = 13;
constexpr int kTopEquipmentRank = 4;
// A touch that moved this far or more was a drag.
constexpr float kDragX = 20;
constexpr float kDragY = 10;
// Below it lies the bottom menu.
constexpr float kLowestPick = 115;
constexpr float kGradeFont = 22;

// By country, from 1: normal and selected.
constexpr std::array<std::pair<int, int>, 4> kCountryFaces = {
    {{3022008, 3022048}, {3022009, 3022049}, {3022007, 3022047}, {3022010, 3022050}}};
// Indexed by grade minus one, so the order must follow the grades. The sixth text belongs to
// kAllGrades, which showGenerals takes as no grade filter.
const std::array<const char*, CardIllustratedView::kAllGrades> kGradeTexts = {
    "collection_one_star",   "collection_two_stars",  "collection_three_stars",
    "collection_four_stars", "collection_five_stars", "collection_all"};
// Indexed by equipment type minus one, normal face before selected.
const std::array<std::pair<const char*, const char*>, 3> kTypeFaces = {
    {{"#gallery_weapon_nor.png", "#gallery_weapon_sel.png"},
     {"#gallery_armor_nor.png", "#gallery_armor_sel.png"},
     {"#gallery_as_nor.png", "#gallery_as_sel.png"}}};

// Choices count from 1 and buttons from 0: choice 3 selects index 2 and clears the others. The
// arrays must be filled before this is called.
template <size_t Count>
void selectOnly(const std::array<Button*, Count>& buttons, int chosen) {
  for (size_t index = 0; index < Count; ++index) buttons[index]->setSelected(int(index) + 1 == chosen);
}

}  // namespace

CardIllustratedView::CardIllustratedView() : ViewWithEave("CardIllustratedView") {
  setHelpEnabled(false);
  // Loaded before the frames named below are used; onExit removes it again.
  FrameCache::Instance().addSheet(kSheet);
  setTitleTextureName("#gallery-image-paibian.png");
  setMenuArray({{"#gallery_wujiang_nor.png", "#gallery_wujiang_sel.png"},
                {"#gallery_zhuangbei_nor.png", "#gallery_zhuangbei_sel.png"}});
  Node& canvas = getListContainer();
  // Sized for the card tab at first; showTab adjusts the height to the tab.
  _list = canvas.add<ScrollView>(Size{canvas.size().width, canvas.size().height - kCardFiltersHeight});
  _list->setName("collectionList");
  _list->setClipping(true);
  _list->setBounce(true);
  buildFilters();
  // Each touch is accepted when it begins. Whether it was a tap or a drag is decided in pick, when
  // it ends.
  listenToTouches(*this, {.began = [](const Touch&) { return true; },
                          .ended = [this](const Touch& touch) { pick(touch); }});
  // Needs the list and the filter buttons, so it follows both.
  showTab(0);
}

void CardIllustratedView::onExit() {
  FrameCache::Instance().removeSheet(kSheet);
  ViewWithEave::onExit();
}

void CardIllustratedView::buildFilters() {
  Node& canvas = getListContainer();
  const Size area = canvas.size();
  _cardFilters = canvas.add<Node>(Size{area.width, kCardFiltersHeight});
  _cardFilters->setPosition(0, area.height - kCardFiltersHeight);
  // Each button sits in the middle of its quarter: with an area 640 wide the step is 160 and the
  // centres are 80, 240, 400 and 560.
  const float countryStep = area.width / 4;
  for (int country = 1; country <= 4; ++country) {
    const auto& [normal, selected] = kCountryFaces[country - 1];
    auto* button = _cardFilters->add<Button>(_resFrame(normal), _resFrame(selected));
    button->setName("collectionCountry" + std::to_string(country));
    button->setPosition(countryStep * (country - 0.5f), kCardFiltersHeight - 58);
    // The number is captured by value, since the loop variable is gone when the tap comes.
    button->tapped.connect(this, [this, country](Button&) { selectCountry(country); });
    _countryButtons[country - 1] = button;
  }
  auto* band = _cardFilters->add<Sprite>("#gallery_black_bg.png");
  band->setPosition(area.width / 2, 40);
  // The grade buttons share the band between them, so that none reaches past it onto the frame.
  const float bandLeft = band->position().x - band->size().width / 2;
  const float gradeStep = band->size().width / kAllGrades;
  for (int grade = 1; grade <= kAllGrades; ++grade) {
    auto* button = _cardFilters->add<Button>("#point_nor.png", "#point_dis.png");
    button->setName("collectionGrade" + std::to_string(grade));
    button->setPosition(bandLeft + gradeStep * (grade - 0.5f), 40);
    button->setText(_tr(kGradeTexts[grade - 1]));
    button->caption().setFontSize(kGradeFont);
    button->tapped.connect(this, [this, grade](Button&) { selectGrade(grade); });
    _gradeButtons[grade - 1] = button;
  }
  _equipmentFilters = canvas.add<Node>(Size{area.width, kEquipmentFiltersHeight});
  _equipmentFilters->setPosition(0, area.height - kEquipmentFiltersHeight);
  const float typeStep = area.width / 3;
  for (int type = 1; type <= 3; ++type) {
    auto* button = _equipmentFilters->add<Button>(kTypeFaces[type - 1].first, kTypeFaces[type - 1].second);
    button->setName("collectionType" + std::to_string(type));
    button->setPosition(typeStep * (type - 0.5f), kEquipmentFiltersHeight / 2);
    button->tapped.connect(this, [this, type](Button&) { selectEquipmentType(type); });
    _typeButtons[type - 1] = button;
  }
}

bool CardIllustratedView::tabControlOnClick(int index) {
  ViewWithEave::tabControlOnClick(index);
  showTab(index);
  return true;
}

void CardIllustratedView::showTab(int index) {
  // The fields are set directly, not through the select methods: those return early on an
  // unchanged value and would leave the list undrawn.
  _country = 1;
  _equipmentType = 1;
  _grade = 1;
  const bool isCards = index == 0;
  _cardFilters->setVisible(isCards);
  _equipmentFilters->setVisible(!isCards);
  // The list gets what the tab's filters leave, so it is 65 higher for equipment than for cards.
  const float height =
      getListContainer().size().height - (isCards ? kCardFiltersHeight : kEquipmentFiltersHeight);
  _list->setSize({_list->size().width, height});
  _kind = isCards ? IllustratedType::CARD : IllustratedType::EQUIPMENT;
  selectOnly(_countryButtons, _country);
  selectOnly(_gradeButtons, _grade);
  selectOnly(_typeButtons, _equipmentType);
  if (isCards) return showGenerals();
  showEquipment();
}

void CardIllustratedView::selectCountry(int country) {
  // Marking comes before the early return, so a tap on the country already shown settles the
  // buttons again without rebuilding the page.
  selectOnly(_countryButtons, country);
  if (country == _country) return;
  _country = country;
  showGenerals();
}

void CardIllustratedView::selectGrade(int grade) {
  selectOnly(_gradeButtons, grade);
  if (grade == _grade) return;
  _grade = grade;
  showGenerals();
}

void CardIllustratedView::selectEquipmentType(int type) {
  selectOnly(_typeButtons, type);
  if (type == _equipmentType) return;
  _equipmentType = type;
  showEquipment();
}

// Without a book an empty one stands in, so the page comes out empty and callers need no null
// check. It is static because a reference to it is returned.
const Illustrated& CardIllustratedView::book() const {
  static const Illustrated kEmpty;
  const Illustrated* book = player().getIllustratedInstance();
  return book ? *book : kEmpty;
}

void CardIllustratedView::showGenerals() {
  auto generals = _grade == kAllGrades ? book().getCardsByCountry(_country)
                                       : book().getCardsByGradeAndCountry(_grade, _country);
  // Highest grade first, then lowest config id: grade 5 with id 20, grade 5 with id 30, grade 4
  // with id 10.
  std::ranges::sort(generals, [](const Illustrated::General& a, const Illustrated::General& b) {
    if (a->getGrade() != b->getGrade()) return a->getGrade() > b->getGrade();
    return a->getConfigId() < b->getConfigId();
  });
  std::vector<NodePtr> cells;
  for (const auto& general : generals) cells.push_back(make<CollectionCardView>(general));
  fill(std::move(cells), 0);
}

// Only the type can be chosen here; the rank is fixed and the order is the book's.
void CardIllustratedView::showEquipment() {
  std::vector<NodePtr> cells;
  for (const CollectionEquipment* entry :
       book().getEquipmentsByGradeAndEquipEype(kTopEquipmentRank, _equipmentType)) {
    cells.push_back(make<CollectionEquipmentView>(*entry));
  }
  fill(std::move(cells), kEquipmentGap);
}

// Replaces the whole grid. The cells run left to right from the top, and the row of five is
// centred across the list even when fewer cells fill it.
void CardIllustratedView::fill(std::vector<NodePtr> cells, float gap) {
  Node& content = _list->container();
  content.removeAllChildren();
  // These are bare pointers to the children just removed, so they must go too before pick can use
  // them.
  _cells.clear();
  // A country without generals of that grade says the page is empty, rather than show bare parchment.
  setEmptyImgVisible(cells.empty());
  // The cell size is read from the first cell below, so an empty page has to leave here.
  if (cells.empty()) return _list->setContainerSize({_list->size().width, 0});
  // The first cell's size is used for the whole grid, so a page must hold cells of one size.
  const Size cell = cells.front()->size();
  // Rounded up: 11 cells give (11 + 4) / 5 = 3 rows.
  const int rows = static_cast<int>((cells.size() + kPerRow - 1) / kPerRow);
  const float rowWidth = kPerRow * cell.width + (kPerRow - 1) * gap;
  const float left = (_list->size().width - rowWidth) / 2;
  // At least as high as the window, so a short page starts at the top. Two rows of 100 without a
  // gap in a window of 400 give 400, and the first row is centred at 350.
  const float height = std::max(rows * cell.height + (rows - 1) * gap, _list->size().height);
  _list->setContainerSize({_list->size().width, height});
  for (size_t index = 0; index < cells.size(); ++index) {
    // Index 7 falls in row 1, column 2, both counted from 0.
    const int row = static_cast<int>(index) / kPerRow;
    const int column = static_cast<int>(index) % kPerRow;
    Node* shown = content.addChild(cells[index]);
    shown->setName("collectionCell" + std::to_string(index + 1));
    // Half a cell is added because cells are placed by their centres; y is counted down from the
    // top of the container.
    shown->setPosition(left + column * (cell.width + gap) + cell.width / 2,
                       height - row * (cell.height + gap) - cell.height / 2);
    _cells.push_back(shown);
  }
  // The offset left from the previous page need not suit the new height.
  _list->scrollToStart();
}

// A cell scrolled out of the list's window is not picked, even where its box would reach.
void CardIllustratedView::pick(const Touch& touch) {
  // Either axis alone makes a drag: 19 across and 9 up is still a tap, 5 across and 10 up is not.
  const Vec2 moved = touch.location - touch.start;
  if (std::abs(moved.x) >= kDragX || std::abs(moved.y) >= kDragY) return;
  if (touch.location.y < kLowestPick || !isHit(*_list, touch.location)) return;
  for (Node* cell : _cells) {
    if (!cell->containsWorldPoint(touch.location)) continue;
    // The cells are stored as plain nodes, so the cast tells which kind of page is shown.
    if (auto* general = dynamic_cast<CollectionCardView*>(cell)) {
      const auto& card = *general->getData();
      if (card.getState() == CollectionCard::State::CardPicture_State_NotMeeted) return;
      // The id joins the unit root and the highest grade: root 1234 with grade 5 gives 123405. The
      // card opens at its highest grade, whichever grade the page is filtered by.
      return make<OrbitCard>(card.getUnitRoot() * 100 + card.getMaxGrade())->show();
    }
    if (auto* equipment = dynamic_cast<CollectionEquipmentView*>(cell)) {
      // Equipment not owned ends the search without opening anything.
      if (equipment->getData().hasOwned) make<EquipOrbitCard>(equipment->getData().configId)->show();
      return;
    }
  }
}

}  // namespace client
