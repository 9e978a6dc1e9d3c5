#include "client/view/intro/RegistDocumentView.h"

namespace client {

RegistDocumentView::RegistDocumentView(LoginView*) : BaseView("RegistDocumentView") {}

}  // namespace client
