#pragma once

#include <cstdint>
#include <span>

#include "client/view/component/popup/ModalPopup.h"

namespace engine {
class Button;
}

namespace client {

class BonusPopup;
class FilterPopup;
class FriendData;
class InputPopup;
class RewardPopup;
struct GainedItem;

enum class PopupType {
  NONE,
  INPUT_NUMBER_BUY,
  INPUT_NUMBER_SALE,
  INPUT_NUMBER_USE,
  INPUT_NUMBER_MERGE,
  INPUT_NUMBER_EXCHANGE,
  REWORD_SOMETHING,
  BONUS,
  TEXT_STRING,
  FILTER_ITEMS,
  RANK_LIST,
  WORKING_TIME,
  FRIEND_INFO,
};

// The stock popups, which also move the new player's guide on. Each is made without a parent:
//   runningScene().addChildView(PopupView::createTextPopup(_tr("sure?"), {this, &Bag::sell}));
// Where a function gives a class of its own, include that class's header.
class PopupView : public ModalPopup {
public:
  using Action = base::Callback<void()>;

  // A pair of frames ("go.png" or "#go.png") replaces a button's faces and caption when both are given.
  struct TextOptions {
    std::string text;
    Action leftCallBack;
    Action rightCallBack;
    std::string leftNorBtn;
    std::string leftSelBtn;
    std::string rightNorBtn;
    std::string rightSelBtn;
    bool btnCloseVisible = false;
  };
  enum class PriceIcon { None, Coin, Money };
  struct RankRow {
    std::string name;
    int64_t hurt = 0;
  };

  static std::shared_ptr<PopupView> createTextPopup(const std::string& text, Action onConfirm = {},
                                                    bool hasOneButton = false);
  static std::shared_ptr<PopupView> createTextPopupWithPath(TextOptions options);
  // Asks whether to pay for finishing a task at once.
  static std::shared_ptr<PopupView> createTaskPopup(const std::string& taskName, int64_t cost,
                                                    Action onConfirm);
  // It does not grow in by itself: `ModalPopup::open<InputPopup>` grows it from `InputPopup::kGrowFrom`.
  static std::shared_ptr<InputPopup> createInputPopup(PopupType kind, const std::string& itemName,
                                                      int64_t unitPrice, int maximum,
                                                      base::Callback<void(int number)> onConfirm,
                                                      PriceIcon icon = PriceIcon::None);
  static std::shared_ptr<RewardPopup> createRewardPopup(const std::vector<GainedItem>& rewards);
  // The countdown is that of the next gift for time spent online.
  static std::shared_ptr<BonusPopup> createBonusPopup(const std::vector<GainedItem>& rewards,
                                                      base::Callback<void(bool isFetched)> onEnd,
                                                      bool hasCountdown = true);
  // The choice is a grade from 1 to 5, `FilterPopup::kExpCards` or `FilterPopup::kNoChoice`.
  static std::shared_ptr<FilterPopup> createFilterPopup(base::Callback<void(int choice)> onConfirm);
  static std::shared_ptr<PopupView> createRankListPopup(std::span<const RankRow> rows, const RankRow& own);
  static std::shared_ptr<PopupView> createWorkTimePopup(base::Callback<void(int seconds)> onConfirm);
  static std::shared_ptr<PopupView> createFriendInfoPopup(const FriendData* player, Action onDelete = {},
                                                          bool hidesButtons = false);

  PopupType popType() const { return _popType; }
  // False keeps the popup out of the guide.
  void setEnabledExecuteNewBird(bool enabled) { _enabledExecuteNewBird = enabled; }

  void close() override;
  // Leaves without moving the guide on.
  void onDismissCallkback();

protected:
  PopupView(std::string name, PopupType type);

  // Loads the layout named after the popup, which may call "closeCallback" and "dismissCallback". The guide
  // can point at the button named `confirm`.
  engine::Layout& init(engine::LayoutBinding& binding, std::string_view board, std::string_view confirm);
  void onEnter() override;
  // It is being closed or dismissed, as opposed to going with its parent.
  virtual void onClosed() {}

private:
  PopupType _popType;
  bool _enabledExecuteNewBird = true;
};

}  // namespace client
