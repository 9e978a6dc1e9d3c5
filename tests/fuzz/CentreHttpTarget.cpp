// The stand-in's web site as a peer reaches it over HTTP: the library reads the request, the site's routes
// answer it, and whatever came the peer gets a whole answer or none.
#include "fuzz/Site.h"
#include "fuzz/Targets.h"

namespace {

// Accounts made by the requests pile up, so a fresh host comes now and then.
constexpr int kRunsPerHost = 2000;

std::unique_ptr<fuzz::Site> site;

}  // namespace

TRELVONIC_FUZZ_TARGET("centre-http") {
  if (++site->runs > kRunsPerHost) {
    fuzz::uncounted([] {
      site.reset();
      site = std::make_unique<fuzz::Site>();
    });
  }
  fuzz::Replay connection(input);
  site->handlers.answer(connection);
  fuzz::checkAnswer(connection);
}

TRELVONIC_FUZZ_PREPARE("centre-http") { site = std::make_unique<fuzz::Site>(); }
