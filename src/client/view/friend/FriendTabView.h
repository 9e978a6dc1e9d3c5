#pragma once

#include "client/model/friend/FriendData.h"
#include "client/model/friend/FriendListener.h"
#include "client/view/component/BaseView.h"

namespace engine {
class Button;
class Label;
class TableCell;
class TableView;
}  // namespace engine

namespace client {

class FrindMenuView;

// What the three tabs of the friend screen share: the count lines and a table of players. A tab holds the
// model's own list, so a row that it drops is gone from the model too, and keeps that list until the tab
// is opened again.
class FriendTabView : public BaseView {
public:
  static constexpr float kRowWidth = 640;
  static constexpr float kRowHeight = 154;

  FriendTabView(FrindMenuView& frame, FriendListType tag);

  virtual void enter();
  virtual void exit();

  FriendListType tag() const { return _tag; }
  const FriendList& shownList() const { return *_list; }
  // Removes the player from the shown list, and reloads the table.
  void updataTableViewAtIndex(int index, int64_t playerId);
  // A row answers only touches that began inside the list, not over a row scrolled under the frame.
  bool touchBeganInList() const { return _touchInList; }
  // Redraws the number of friends and the leadership it brings.
  void updateFriendCount();

protected:
  // The model's list for this tab; a list that has not arrived counts as empty.
  virtual std::shared_ptr<FriendList> takeList() const = 0;
  // Shows the band's buttons that the tab has.
  virtual void dress() = 0;
  virtual void quickWorkCallback() {}
  virtual void refreshCallback() {}
  void retakeList();
  void reloadTable();

  engine::Button* _quickWork = nullptr;
  engine::Button* _refresh = nullptr;

private:
  void buildTable();
  void fillRow(engine::TableCell& cell, int index);

  FriendListType _tag;
  base::Weak<FrindMenuView> _frame;
  std::shared_ptr<FriendList> _list = std::make_shared<FriendList>();
  bool _touchInList = false;
  engine::Node* _listArea = nullptr;
  engine::Node* _top = nullptr;
  engine::Label* _count = nullptr;
  engine::Label* _leadship = nullptr;
};

}  // namespace client
