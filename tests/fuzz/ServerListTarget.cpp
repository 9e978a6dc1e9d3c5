// The server list in the `version` file, as an update may replace it: refused with a clear error, or read
// into a list that the login screen can offer.
#include <algorithm>

#include "base/Files.h"
#include "client/model/hub/ServerList.h"
#include "fuzz/Content.h"
#include "fuzz/Scratch.h"
#include "fuzz/Targets.h"
#include "shell/store/KeyValueStore.h"
#include "support/base/Folders.h"

TRELVONIC_FUZZ_TARGET("server-list") {
  const auto folder = fuzz::scratchFolder() / "update";
  fuzz::writeScratch("update/version", input);
  const base::Files files(support::contentFolder(), folder);
  shell::KeyValueStore settings;
  settings.setInteger(client::ServerList::kPreferenceKey, 2);

  client::ServerList list;
  try {
    list.initNetConfigWithJsonData();
  } catch (const base::FileError&) {
    return;
  }
  const auto& servers = list.getNetServerArray();
  if (servers.empty()) fuzz::fail("an empty list was taken");
  if (std::ranges::find(servers, list.getCurNetItem()) == servers.end())
    fuzz::fail("the chosen server is none of the list");
}

TRELVONIC_FUZZ_SEEDS("server-list") { return {{"version", fuzz::packed("version")}}; }
