#include "client/view/line_up/CardFormationListView.h"

#include "client/controller/line_up/PlayStatesController.h"
#include "client/model/Navigator.h"
#include "client/model/line_up/PlayStates.h"
#include "client/view/component/card/CardHeadView.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "engine/layout/Layouts.h"
#include "engine/widget/Button.h"

namespace client {
using namespace engine;
namespace {

constexpr int kColumns = 4;
constexpr Vec2 kStep{130, -150};
constexpr Vec2 kFirst{85, -90};
constexpr size_t kMostShown = 16;

}  // namespace

CardFormationListView::CardFormationListView(std::shared_ptr<PlayStates> model,
                                             PlayStatesController& delegate)
    : BaseView("CardFormationListView"), _model(std::move(model)), _delegate(&delegate) {
  setSize(runningScene().size());
  LayoutBinding binding(*this);
  binding.outlet("nodeGrid", _grid)
      .outlet("btnLineUp", _lineUpTab)
      .outlet("btnIdle", _idleTab)
      .on("lineUpHandler", [this] { showTab(PlayStates::LineUpTab); })
      .on("idleHandler", [this] { showTab(PlayStates::IdleTab); })
      .on("closeHandler", [] { navigator().goBack(); });
  addChild(Layouts::Instance().load("CardFormationListView.ccbi", binding.requireEveryOutlet()));
  showTab(_model->getPreViewTabType());
}

void CardFormationListView::showTab(int tab) {
  _model->setPreViewTabType(tab);
  _lineUpTab->setEnabled(tab != PlayStates::LineUpTab);
  _idleTab->setEnabled(tab != PlayStates::IdleTab);
  _shown = tab == PlayStates::LineUpTab ? PlayStates::getBattleCards() : PlayStates::getIdleCards();
  _grid->removeAllChildren();
  for (size_t place = 0; place < std::min(_shown.size(), kMostShown); ++place) {
    auto& head = *_grid->add<CardHeadView>(_shown[place]);
    head.setName("card" + std::to_string(place + 1));
    const auto column = static_cast<float>(place % kColumns);
    const auto row = static_cast<float>(place / kColumns);
    head.setPosition({kFirst.x + kStep.x * column, _grid->size().height + kFirst.y + kStep.y * row});
    head.enableClick(true);
    head.setClickCallback({this, [this, place](const CardPtr&) { openCard(static_cast<int>(place)); }});
  }
}

void CardFormationListView::openCard(int place) {
  auto* delegate = _delegate.get();
  if (!delegate) return;
  if (_model->getPreViewTabType() == PlayStates::LineUpTab) return delegate->enterByIdx(place + 1, true);
  _model->setCurrentShowCard(_shown.at(place));
  delegate->enterPlayStatesView(false);
}

}  // namespace client
