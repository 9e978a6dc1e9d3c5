#pragma once

#include "base/Weak.h"
#include "client/controller/BaseController.h"
#include "client/model/Routes.h"
#include "client/model/mining/MiningListener.h"
#include "engine/scene/Node.h"

namespace client {

class MiningFieldView;

// One mine, the player's own or a friend's. Every entry asks for the mine again and builds a new field;
// the card picker takes the field's place and enters this screen again when it is done.
class MiningController : public BaseController, public MiningListener {
public:
  void enter(const route::Mining& route);

  // Null while the field is not on screen.
  MiningFieldView* getCurMiningView() const { return _field.get(); }
  void setCurMiningView(base::Weak<MiningFieldView> view) { _field = std::move(view); }
  bool isFieldShown() const override { return _field.get() != nullptr; }

  // The picker replaces the field, and the bars stay.
  void showPicker(const engine::NodePtr& picker);

private:
  base::Weak<MiningFieldView> _field;
};

}  // namespace client
