#pragma once

#include "client/view/component/popup/ModalPopup.h"

namespace client {

// How to reach the customer service.
class SystemContactView : public ModalPopup {
public:
  SystemContactView();
};

}  // namespace client
