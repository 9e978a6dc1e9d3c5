#pragma once

#include <httplib.h>

namespace standin {

class WebSite;

// The library's routes and its reading of requests, over connections that it does not own.
class WebHandlers : public httplib::Server {
public:
  explicit WebHandlers(const WebSite& site);

  // One request, and the connection closes after its answer.
  void answer(httplib::Stream& stream);
};

}  // namespace standin
