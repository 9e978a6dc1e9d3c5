#pragma once

#include <functional>
#include <string>
#include <vector>

#include "client/view/shop/PayOptionList.h"
#include "schema/AllConfig.h"

namespace engine {
class Layout;
}

namespace client {

class BaseView;

// The Gash+ rows of a channel panel: the area (1 Taiwan, 2 Hong Kong, 3 Malaysia), the payment method within
// it (from 1), and the option list that picks either. Every choice stores the chosen method's row in the
// recharge model, and the panel's area and method texts follow it where the panel shows them. The recharge
// tab and the VIP-card chooser each hold one.
class GashPlusChoice {
public:
  using Methods = std::vector<const cfg::PayChannelConfig*>;
  struct Options {
    // Where the option list stands over its owner.
    PayOptionList list;
    // The channel panel shown now, or null.
    std::function<engine::Layout*()> panel;
    // Told a newly chosen area, before its first method is chosen with it.
    std::function<void(int area)> areaChosen;
  };

  GashPlusChoice(BaseView& owner, Options options);

  int getAreaIndex() const { return _areaIndex; }
  int getPayMethodIndex() const { return _payMethodIndex; }

  // Reads the methods of each area from the payment-channel table, each area's in the order of their ids.
  void initCombinPayChannelLocalData();
  // The methods of area 1, 2 or 3; none for any other.
  const Methods& getPayMethodListWithAreaIndex(int area) const;
  // Stores the chosen method's row in the recharge model, or none when the area has no such method.
  void setChannelpayParm() const;
  // Back to the first area and its first method.
  void reset();
  // Opens the option list on the areas, or on the current area's methods.
  void areaChangeBtnCallBack();
  void payMethodBtnCallback();
  void createPopupView(std::vector<std::string> options, bool isArea);

private:
  void onOptionChosen(int row, bool isArea);
  // The method text shows the current area's first method, uncut.
  void showFirstMethod(engine::Layout& panel) const;

  BaseView& _owner;
  Options _options;
  int _areaIndex = 1;
  int _payMethodIndex = 1;
  std::vector<std::string> _areaList;
  Methods _gashPlusTWPayInfo, _gashPlusHKPayInfo, _gashPlusMYPayInfo;
};

}  // namespace client
