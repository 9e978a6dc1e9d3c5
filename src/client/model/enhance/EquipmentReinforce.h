#pragma once

#include <cstdint>
#include <vector>

#include "base/Service.h"
#include "base/Weak.h"
#include "client/model/Request.h"
#include "client/model/enhance/EquipmentListeners.h"
#include "protocol/equipment.pb.h"

namespace client {

// Sends every operation on equipment, applies the replies and refreshes whichever equipment screens are open.
// The spinner keeps it to one request at a time.
class EquipmentReinforce : public base::Service<EquipmentReinforce>, public base::Owner {
public:
  using ChangeAction = proto::ChangeCardEquipmentC2S::Action;

  EquipmentReinforce();

  // Each screen registers while it is on the stage, and clears its place with null.
  void setPlaystatesView(base::Weak<CardDetailListener> view) { _cardDetail = view; }
  void setPrePlaystatesView(base::Weak<LineUpListListener> view) { _lineUpList = view; }
  void setEquipmentSelectListView(base::Weak<EquipmentChangeListListener> view) { _changeList = view; }
  void setContainerView(base::Weak<EquipmentPopupListener> popup);
  void setMainComponent(base::Weak<EquipmentMainPanelListener> panel) { _mainPanel = panel; }
  void setSideComponent(base::Weak<EquipmentSidePanelListener> panel) { _sidePanel = panel; }
  CardDetailListener* getPlaystatesView() const { return _cardDetail.get(); }
  LineUpListListener* getPrePlaystatesView() const { return _lineUpList.get(); }
  EquipmentChangeListListener* getEquipmentSelectListView() const { return _changeList.get(); }
  EquipmentPopupListener* getContainerView() const { return _popup.get(); }
  EquipmentMainPanelListener* getMainComponent() const { return _mainPanel.get(); }
  EquipmentSidePanelListener* getSideComponent() const { return _sidePanel.get(); }

  // The piece chosen in the change list, until the reply to its dressing.
  void setTargetEquipment(EquipmentPtr piece) { _target = std::move(piece); }
  const EquipmentPtr& getTargetEquipment() const { return _target; }

  // Dressing with equipment id 0 lets the server choose for every listed card.
  void reqChangeEquipment(ChangeAction action, const std::vector<int>& cardIds, int equipmentId);
  // One level, or as many as the coins allow.
  void reqEquipStrengthen(const Equipment& piece, proto::EquipStrengthen::Operation operation);
  // Every piece that the card wears.
  void reqEquipStrengthen(const CardPtr& card);
  void reqEquipTurnback(const Equipment& piece);
  void reqEquipXiLian(const Equipment& piece, const std::vector<int>& lockedAttributeIds);
  void reqEquipXiLianReplace(const Equipment& piece);
  void reqEquipTurnExclusive(const Equipment& piece);

  // Toasts the change of battle ability, and redraws the registered screens.
  void updateView(bool animate);

private:
  void recordAbility();
  void sendStrengthen(int targetId, proto::EquipStrengthen::Operation operation);
  void showDressed(const EquipmentPtr& piece);
  void showCard(const CardPtr& card) const;

  // Before the client sync of the reply is applied.
  void onChangeArrived(const proto::ChangeCardEquipmentResultS2C& reply);
  template <class Reply>
  void onArrived(const Reply&) {}
  // After it.
  void onChangeResult(const proto::ChangeCardEquipmentResultS2C& reply);
  void onStrengthenResult(const proto::EquipStrengthenResult& reply);
  void onTurnbackResult(const proto::EquipTurnbackResult& reply);
  void onXiLianResult(const proto::EquipXiLianResult& reply);
  void onXiLianReplaceResult(const proto::EquipXiLianReplaceResult& reply);
  void onTurnExclusiveResult(const proto::EquipTurnExclusiveResult& reply);

  base::Weak<CardDetailListener> _cardDetail;
  base::Weak<LineUpListListener> _lineUpList;
  base::Weak<EquipmentChangeListListener> _changeList;
  base::Weak<EquipmentPopupListener> _popup;
  base::Weak<EquipmentMainPanelListener> _mainPanel;
  base::Weak<EquipmentSidePanelListener> _sidePanel;

  EquipmentPtr _target;
  ChangeAction _action = proto::ChangeCardEquipmentC2S::UNKNOWN;
  CardPtr _strengthenedCard;
  int64_t _abilityBaseline = 0;

  Request<proto::ChangeCardEquipmentResultS2C> _change;
  Request<proto::EquipStrengthenResult> _strengthen;
  Request<proto::EquipTurnbackResult> _turnback;
  Request<proto::EquipXiLianResult> _xiLian;
  Request<proto::EquipXiLianReplaceResult> _xiLianReplace;
  Request<proto::EquipTurnExclusiveResult> _turnExclusive;
};

}  // namespace client
