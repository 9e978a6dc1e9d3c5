/*
 * Keeps the chosen area and payment method and passes the matching config row to Pay.
 * initCombinPayChannelLocalData has to fill the lists first, as without them there is no row to
 * pass. After that, reset() or a pick from the option list sets the indices, and setChannelpayParm
 * turns them into a row. Both indices count from 1, while list rows count from 0.
 */
#include "client/view/shop/GashPlusChoice.h"

#include "client/config/AllConfig.h"
#include "client/framework/Localization.h"
#include "client/model/recharge/MethodName.h"
#include "client/model/recharge/Pay.h"
#include "client/view/component/BaseView.h"
#include "config/shop.pb.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"

namespace client {
using namespace engine;
namespace {

constexpr char kGash[] = "gashPlus";

}  // namespace

GashPlusChoice::GashPlusChoice(BaseView& owner, Options options)
    : _owner(owner),
      _options(std::move(options)),
      _areaList{_tr("Taiwan"), _tr("Hongkong"), _tr("Malaysia")} {}

void GashPlusChoice::initCombinPayChannelLocalData() {
  // Emptied first, so that loading again does not list a method twice.
  _gashPlusTWPayInfo.clear();
  _gashPlusHKPayInfo.clear();
  _gashPlusMYPayInfo.clear();
  for (const auto& row : AllConfig::paychannel()) {
    if (row.channel() != kGash) continue;
    // The lists hold pointers into the config table, not copies, so they are valid only as long as
    // its rows stay in place.
    if (row.area() == "TW") _gashPlusTWPayInfo.push_back(&row);
    if (row.area() == "HK") _gashPlusHKPayInfo.push_back(&row);
    if (row.area() == "MY") _gashPlusMYPayInfo.push_back(&row);
  }
}

const GashPlusChoice::Methods& GashPlusChoice::getPayMethodListWithAreaIndex(int area) const {
  // Static because it is returned by reference and has to outlive the call.
  static const Methods kNone;
  switch (area) {
    case 1: return _gashPlusTWPayInfo;
    case 2: return _gashPlusHKPayInfo;
    case 3: return _gashPlusMYPayInfo;
    default: return kNone;
  }
}

void GashPlusChoice::setChannelpayParm() const {
  const Methods& methods = getPayMethodListWithAreaIndex(_areaIndex);
  const int index = _payMethodIndex - 1;
  // Method 2 takes methods[1]. An index outside the list, as with an area that has no methods,
  // passes null.
  Pay::Instance().setPayPram4GashChannel(index >= 0 && index < std::ssize(methods) ? methods[index]
                                                                                   : nullptr);
}

// A panel without the area and method rows (PayPal's) only changes the stored row.
void GashPlusChoice::reset() {
  _areaIndex = 1;
  _payMethodIndex = 1;
  setChannelpayParm();
  Layout* panel = _options.panel();
  if (!panel || !panel->find("areaFont")) return;
  panel->get<Label>("areaFont").setText(_areaList.front());
  showFirstMethod(*panel);
}

void GashPlusChoice::areaChangeBtnCallBack() {
  _areaIndex = 1;
  _payMethodIndex = 1;
  createPopupView(_areaList, /*isArea=*/true);
}

void GashPlusChoice::payMethodBtnCallback() {
  _payMethodIndex = 1;
  std::vector<std::string> names;
  for (const auto* method : getPayMethodListWithAreaIndex(_areaIndex))
    names.push_back(method->channel_name());
  createPopupView(std::move(names), /*isArea=*/false);
}

void GashPlusChoice::createPopupView(std::vector<std::string> options, bool isArea) {
  // The list is answered later through onOptionChosen, and isArea tells it which of the two
  // choices the row belongs to.
  openPayOptionList(_owner, _options.list, std::move(options),
                    {&_owner, [this, isArea](int row) { onOptionChosen(row, isArea); }});
}

void GashPlusChoice::onOptionChosen(int row, bool isArea) {
  Layout* panel = _options.panel();
  if (isArea) {
    _areaIndex = row + 1;
    if (panel) panel->get<Label>("areaFont").setText(_areaList.at(row));
    if (_options.areaChosen) _options.areaChosen(_areaIndex);
    // The old method index belonged to the former area's list, so the new area starts with its
    // first method. _areaIndex is already set by now, as showFirstMethod reads it.
    _payMethodIndex = 1;
    if (panel) showFirstMethod(*panel);
  } else {
    _payMethodIndex = row + 1;
    const Methods& methods = getPayMethodListWithAreaIndex(_areaIndex);
    if (panel && row < std::ssize(methods))
      panel->get<Label>("payMethodFont").setText(shortMethodName(methods[row]->channel_name()));
  }
  setChannelpayParm();
}

void GashPlusChoice::showFirstMethod(Layout& panel) const {
  const Methods& methods = getPayMethodListWithAreaIndex(_areaIndex);
  // An area without methods blanks the label, so the former area's method does not stay on show.
  panel.get<Label>("payMethodFont").setText(methods.empty() ? "" : methods.front()->channel_name());
}

}  // namespace client
