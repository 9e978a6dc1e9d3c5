/*
 * Shows the skill-up screen and swaps it for a card picker and back. Entering initialises the
 * enhance model and puts the route's card in it before the view is built. The views reach this
 * controller through weak references, and they are placed in the running scene with the bars shown
 * and no sound.
 */
#include "client/controller/enhance/LevelUpController.h"

#include "client/controller/Screen.h"
#include "client/model/Navigator.h"
#include "client/model/enhance/Enhance.h"
#include "client/model/enhance/EnhancePicks.h"
#include "client/model/hub/GameData.h"
#include "client/model/item/Card.h"
#include "client/model/package/Package.h"
#include "client/view/component/scene/SceneWithTopBottom.h"

namespace client {

// The entry is kept even when the skill-up feature is shut and the screen stays as it was.
const ScreenDeclaration<LevelUpController, route::LevelUp> kLevelUpScreen{
    {ViewType::enhance_skillup, [](const route::LevelUp& route) {
       ViewData data;
       if (route.cardId) data.value = static_cast<int>(*route.cardId);
       return data;
     }}};

namespace {

constexpr int kSkillUpFeature = 8;
constexpr ScreenOptions kWithBars{.hideBars = false, .playSound = false};

}  // namespace

Enhance& LevelUpController::dataInstance() { return Enhance::Instance(); }

void LevelUpController::enter(const route::LevelUp& route) {
  BaseController::enter();
  Enhance& model = Enhance::Instance();
  model.init();
  // A route without a card id still sets the card, to null, so nothing chosen earlier carries
  // over.
  CardPtr card = route.cardId ? package().getCardById(static_cast<int>(*route.cardId)) : nullptr;
  model.setSkillCard(card);
  displaySkillView();
}

void LevelUpController::exit() {
  Enhance::Instance().exit();
  BaseController::exit();
}

bool LevelUpController::displaySkillView() {
  // The check comes before the swap: while the feature is closed the present view stays and
  // _screen is unchanged.
  if (!gameData().checkSystemOpenCondition(kSkillUpFeature, true)) return false;
  runningScene().replaceView(engine::make<SkillUpView>(base::Weak<SkillUpHost>(this)), kWithBars);
  _screen = kSkillUpScreen;
  return true;
}

void LevelUpController::displayPreView() {
  // A picker does not touch _screen, so coming back from one builds the skill-up screen again. If
  // that screen never opened, _screen is empty and nothing happens.
  if (_screen == kSkillUpScreen) displaySkillView();
}

void LevelUpController::disPlayCardListForSkillUp() {
  showPicker(CardListType::SKILL_UP, SelectType::SELECTE_ONE, Enhance::getCardsForSkillUp());
}

void LevelUpController::disPlayCardListFor(CardListType purpose) {
  const auto mode = purpose == CardListType::CARD_SOUL ? SelectType::SELECTE_ALL : SelectType::SELECTE_ONE;
  showPicker(purpose, mode, EnhancePicks::candidatesFor(purpose));
}

void LevelUpController::showPicker(CardListType purpose, SelectType mode, CardList cards) {
  auto picker = engine::make<CardListView>(mode);
  // The delegate and the purpose are set before init hands over the cards, and the picker is
  // placed only once it is filled.
  picker->setDelegate(base::Weak<CardPickerHost>(this));
  picker->setIsUsedFor(purpose);
  picker->init(std::move(cards));
  runningScene().replaceView(picker, kWithBars);
}

void LevelUpController::goBackView() { navigator().goBack(); }

}  // namespace client
