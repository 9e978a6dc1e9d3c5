/*
 * Hands GET and POST requests of whatever path to the site and writes its answers back as JSON,
 * over a stream that the caller brings.
 */
#include "standin/front/WebHandlers.h"

#include "standin/centre/WebSite.h"

namespace standin {
namespace {

constexpr size_t kMaxFormBytes = 4 << 10;

void respond(httplib::Response& response, const WebSite::Answer& answer) {
  response.status = answer.status;
  response.set_content(answer.json, "application/json; charset=utf-8");
}

}  // namespace

// The routes keep a reference to the site, so the site must outlive this object.
WebHandlers::WebHandlers(const WebSite& site) {
  set_payload_max_length(kMaxFormBytes);
  Get(".*", [&site](const httplib::Request& request, httplib::Response& response) {
    respond(response, site.get(request.path));
  });
  Post(".*", [&site](const httplib::Request& request, httplib::Response& response) {
    respond(response, site.post(request.path, request.body, request.remote_addr));
  });
}

void WebHandlers::answer(httplib::Stream& stream) {
  bool isClosed = false;
  process_request(stream, true, isClosed, nullptr);
}

}  // namespace standin
