/*
 * Narrow interfaces through which the equipment model reaches the screens without depending on
 * their classes. The destructors are protected and not virtual, so a screen cannot be deleted
 * through its interface and its lifetime stays with its owner.
 */
#pragma once

#include "client/model/item/ItemLists.h"
#include "schema/Messages.h"

// The screens that EquipmentReinforce refreshes.
namespace client {

// The panels of the equipment popup.
enum class ComponentType { Main = 1, SideLvUp, SideGradeUp, SideRefresh, SideTurnExclusive };

class CardDetailListener {
public:
  // Called with a card that is not null; the model filters null out beforehand.
  virtual void setCurrentShowCard(const CardPtr& card) = 0;
  virtual void updateView() = 0;

protected:
  ~CardDetailListener() = default;
};

class LineUpListListener {
public:
  virtual void updateView() = 0;

protected:
  ~LineUpListListener() = default;
};

class EquipmentChangeListListener {
public:
  // Called once a change of equipment has succeeded; a refusal leaves the list open.
  virtual void close() = 0;

protected:
  ~EquipmentChangeListListener() = default;
};

class EquipmentPopupListener {
public:
  virtual void hideSideComponent(bool recentre) = 0;
  virtual void setEquipmentData(const EquipmentPtr& piece) = 0;
  virtual void close() = 0;

protected:
  ~EquipmentPopupListener() = default;
};

class EquipmentMainPanelListener {
public:
  virtual void updateView() = 0;
  // May return null, in which case no wearer is looked up for the card detail.
  virtual EquipmentPtr getEquipmentData() const = 0;
  virtual void setIsLockedControllButtons(bool isLocked) = 0;

protected:
  ~EquipmentMainPanelListener() = default;
};

class EquipmentSidePanelListener {
public:
  // The flag is true after a strengthening, a grade-up, a refresh or a turn to exclusive, and
  // false after a replacement or a change of equipment.
  virtual void updateView(bool animate) = 0;
  // Shows the attributes that the grade-up brought.
  virtual void onCardTurnbackResult(const proto::EquipTurnbackResult& reply) = 0;

protected:
  ~EquipmentSidePanelListener() = default;
};

}  // namespace client
