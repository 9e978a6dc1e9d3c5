#pragma once

#include "engine/layout/Layout.h"
#include "engine/layout/LayoutBinding.h"

namespace engine {
class Label;
}

namespace client {

// The outlets and callbacks that a view wants of its layout; the names are shared with the layout file.
// `addProperty` and `addFunc` are the older names of `outlet` and `on`; converted views and every popup bind
// with engine::LayoutBinding itself (see ModalPopup), and these go once nothing calls them.
//
//   ccbRegisterPkg pkg(*this, "ShopCCB");
//   pkg.addProperty("labelPrice", _price).addFunc("buyHandler", this, &ShopView::buy);
//   addChild(ccbHelper::load("Shop.ccbi", pkg));
class ccbRegisterPkg : public engine::LayoutBinding {
public:
  static constexpr float kDefaultStrokeSize = 2;

  using LayoutBinding::LayoutBinding;

  // The field is a pointer or a base::Weak to a node's class, or the layout's Timelines*.
  template <class Field>
  ccbRegisterPkg& addProperty(const std::string& name, Field& field) {
    outlet(name, field);
    return *this;
  }
  ccbRegisterPkg& addProperty(const std::string& name, engine::Label*& field, engine::Color strokeColor,
                              float strokeSize = kDefaultStrokeSize);
  // The outlets whose "{i}" counts from 1.
  template <class Field, size_t Count>
  ccbRegisterPkg& addProperties(const std::string& pattern, std::array<Field, Count>& fields) {
    outlets(pattern, fields);
    return *this;
  }

  // A lambda, or an object and its method. Either may take the node that calls.
  template <class... Handler>
  ccbRegisterPkg& addFunc(const std::string& name, Handler... handler) {
    on(name, std::move(handler)...);
    return *this;
  }
};

namespace ccbHelper {

// Builds the layout and binds it. The caller adds the root.
std::shared_ptr<engine::Layout> load(const std::string& file, const ccbRegisterPkg& pkg);
std::shared_ptr<engine::Layout> load(const std::string& file);

}  // namespace ccbHelper
}  // namespace client
