// The stand-in's HTTP front as a peer's bytes reach it, in reads of any size: the accepting thread gathers
// them until the request is whole, too long, or the peer stops sending, and only then does a worker hand them
// to the library. A
// request that the front took as whole must not make the library wait for more, which would hold the worker
// until the peer's time is up.
#include "fuzz/Site.h"
#include "fuzz/Targets.h"
#include "standin/front/HttpFront.h"

namespace {

fuzz::SharedSite site;

}  // namespace

TRELVONIC_FUZZ_TARGET("http-front") {
  if (input.empty()) return;
  // The first byte tells how many bytes each read brings; the rest is what the peer sends.
  const size_t piece = static_cast<unsigned char>(input.front()) + size_t{1};
  std::string_view sent = input.substr(1);
  std::string arrived;
  bool isWhole = false;
  while (!sent.empty() && !isWhole && arrived.size() <= standin::kMaxRequestBytes) {
    const size_t count = std::min(piece, sent.size());
    arrived.append(sent.substr(0, count));
    sent.remove_prefix(count);
    isWhole = standin::isWhole(arrived);
  }
  // The input's end is the peer's: it stops sending. A request whose head has not ended is closed unanswered;
  // one whose head has, goes to a worker as it is, where the library reads to the end of what came.
  if (!isWhole && arrived.size() <= standin::kMaxRequestBytes && arrived.find("\r\n\r\n") == arrived.npos)
    return;

  const fuzz::Replay connection = site.answer(arrived);
  if (isWhole && connection.askedForMore)
    fuzz::fail("a request taken as whole made the library wait for more");
}

TRELVONIC_FUZZ_PREPARE("http-front") { site.prepare(); }
