// The stand-in's web site as a peer reaches it over HTTP: the library reads the request, the site's routes
// answer it, and whatever came the peer gets a whole answer or none.
#include "fuzz/Site.h"
#include "fuzz/Targets.h"

namespace {

fuzz::SharedSite site;

}  // namespace

TRELVONIC_FUZZ_TARGET("centre-http") { site.answer(input); }

TRELVONIC_FUZZ_PREPARE("centre-http") { site.prepare(); }
