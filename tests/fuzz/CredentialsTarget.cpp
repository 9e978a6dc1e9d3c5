// credentials.json, where passwords live without a keyring: a damaged file is set aside, and a secret kept
// afterwards reads back as it was written.
#include "fuzz/Scratch.h"
#include "fuzz/Targets.h"
#include "fuzz/Warnings.h"
#include "shell/store/CredentialStore.h"

TRELVONIC_FUZZ_TARGET("credentials") {
  const std::string& warning = fuzz::lastWarning();
  const auto folder = fuzz::scratchFolder() / "private";
  const auto file = fuzz::writeScratch("private/credentials.json", input);
  {
    shell::CredentialStore credentials(folder);
    credentials.get("password");
    if (credentials.wasDamaged() == std::filesystem::exists(file))
      fuzz::fail("a damaged file was not set aside");
    if (!credentials.set("password", "open-sesame"))
      fuzz::fail("the secret could not be written back: " + warning);
  }
  const shell::CredentialStore reopened(folder);
  if (reopened.wasDamaged() || reopened.get("password") != "open-sesame")
    fuzz::fail("the secret that was written does not read back");
}
