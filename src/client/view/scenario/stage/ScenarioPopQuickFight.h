#pragma once

#include <vector>

#include "client/model/scenario/ScenarioStage.h"
#include "client/view/component/popup/ModalPopup.h"
#include "client/view/scenario/SweepPopupHost.h"
#include "client/view/scenario/stage/SweepLoot.h"
#include "schema/Messages.h"

namespace engine {
class EditBox;
class Label;
class ScrollView;
}  // namespace engine

namespace client {

// Sweeps one normal stage, or the elite track of a chapter, a second apart, and lists the results.
class ScenarioPopQuickFight : public ModalPopup {
public:
  // On the campaign screen, with its chapter story, beneath its help and the stage popup.
  static constexpr int kLayer = scene_z::kScreen;
  static constexpr int kOrder = 999;
  static constexpr float kGrowFrom = kFifthSize;

  ScenarioPopQuickFight(std::vector<StagePtr> stages, base::Weak<SweepPopupHost> host);

  // Before the inventory has applied the block.
  void onhookOnceResult(const proto::ClientSync& sync);
  // Back to the look that it has between runs.
  void reset();
  void close() override;

protected:
  void onExit() override;

private:
  void bindControls();
  void showCounters(int freeSweeps, int tickets);
  void showIdle();
  void showRunning(bool isRunning);
  void addResultRow(const engine::NodePtr& row);
  int typedCount() const;
  void writeCount(int count);
  int onMaxTimesToday() const;

  void startHandler();
  void canleNoCloseHandler();
  void onMaxHandler();
  void offerTickets();
  void startNormal();
  void startElite();

  void startOnHook(int count);
  void showProgress();
  void scheduleStep();
  void step();

  std::vector<StagePtr> _stages;
  StagePtr _stage;
  bool _isEliteHook;
  base::Weak<SweepPopupHost> _host;

  int _countsTotal = 0;
  int _countsIdx = 0;
  bool _enabledAutoNext = false;
  Purse _purseBefore;
  engine::Timer _pendingStep;

  engine::Node* _popGuaji = nullptr;
  engine::Node* _hint = nullptr;
  engine::Node* _btnStart = nullptr;
  engine::Node* _btnCancleHook = nullptr;
  engine::EditBox* _inputCount = nullptr;
  engine::Label* _labelProgress = nullptr;
  engine::Label* _labelHookTicketCount = nullptr;
  engine::Label* _labelHookVipCount = nullptr;
  engine::ScrollView* _results = nullptr;
};

}  // namespace client
