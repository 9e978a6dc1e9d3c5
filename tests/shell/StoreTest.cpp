/*
 * Checks the settings store, the credential store and the file lookup against real files in a
 * temporary folder. Stores are made anew on the same path to act out a restart, and a fake keyring
 * can be made to refuse secrets.
 */
#include <gmock/gmock.h>

#include "base/Files.h"
#include "shell/store/CredentialStore.h"
#include "shell/store/KeyValueStore.h"
#include "support/base/Folders.h"
#include "support/base/LogWatch.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

struct ShellStore : testing::Test {
  support::LogWatch log;
  support::TempFolder temp;
  fs::path file = temp.path() / "deep/settings.json";
};

struct FakeKeyring : shell::Keyring {
  std::optional<std::string> lookup(const std::string& key) override { return secrets[key]; }
  bool store(const std::string& key, const std::string& secret) override {
    if (isReachable) secrets[key] = secret;
    // An unreachable keyring refuses to store, but its lookup still answers with what it had
    // before.
    return isReachable;
  }
  std::map<std::string, std::string> secrets;
  bool isReachable = true;
};

TEST_F(ShellStore, SettingsSurviveARestart) {
  {
    shell::KeyValueStore store(file);
    store.setString("user_name", "常山\"小将\"");
    store.setInteger("user_id", 1LL << 40);
  }
  const shell::KeyValueStore store(file);
  EXPECT_EQ(store.getString("user_name"), "常山\"小将\"");
  EXPECT_EQ(store.getInteger("user_id"), 1LL << 40);
  // A text that is no number gives the default.
  EXPECT_EQ(store.getInteger("user_name", 3), 3);
}

TEST_F(ShellStore, ACorruptStoreIsSetAsideAndTheGameStartsAfresh) {
  // A text cut short, a list, an object with a number for its value, and an empty file: each must
  // give the defaults and survive unchanged beside the store.
  for (const char* damaged : {R"({"music_on": "hunter2)", "[1, 2]", R"({"a": 1})", ""}) {
    base::writeFileAtomically(file, damaged);
    EXPECT_EQ(shell::KeyValueStore(file).getString("music_on", "true"), "true");
    EXPECT_EQ(base::readFile(file.string() + ".corrupt"), damaged);
  }
  EXPECT_TRUE(log.contains(file.string()));
  // The log names the file but must not quote it, since its contents may be private.
  EXPECT_FALSE(log.contains("hunter2"));
}

TEST_F(ShellStore, WithoutAKeyringSecretsAreInAPrivateFile) {
  const fs::path folder = temp.path() / "credentials";
  shell::CredentialStore(folder).set("password", "hunter2");

  EXPECT_EQ(shell::CredentialStore(folder).get("password"), "hunter2");
  EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
  EXPECT_EQ(fs::status(folder / "credentials.json").permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(ShellStore, TheNewestSecretWinsWhenTheKeyringComesAndGoes) {
  FakeKeyring keyring;
  shell::CredentialStore store(temp.path(), &keyring);
  store.set("password", "first");
  keyring.isReachable = false;
  store.set("password", "second");
  // The fake still answers "first" here, so the store has to prefer its own newer copy.
  EXPECT_EQ(store.get("password"), "second");

  keyring.isReachable = true;
  store.set("password", "third");
  EXPECT_EQ(store.get("password"), "third");
  // Once the keyring has taken the secret, the copy in the file must be gone, or it could later
  // pass for the newest.
  EXPECT_THAT(base::readFile(temp.path() / "credentials.json"), Not(HasSubstr("password")));
}

TEST_F(ShellStore, FilesAreFoundAlongTheSearchPathsAndNamedWhenMissing) {
  for (const char* name :
       {"package/img/a.png", "package/img/b.png", "user/img/a.png", "package/version", "user/version"}) {
    // Each file contains its own name, so what is read tells which one was found.
    base::writeFileAtomically(temp.path() / name, name);
  }
  base::Files files(temp.path() / "package", temp.path() / "user");
  files.addSearchPath(temp.path() / "user/img");
  files.addSearchPath("img");

  EXPECT_EQ(files.read("a.png"), "user/img/a.png");
  EXPECT_EQ(files.read("b.png"), "package/img/b.png");
  // Without a matching search path the user's file goes before the package's.
  EXPECT_EQ(files.read("version"), "user/version");
  EXPECT_THAT([&] { files.read("c.png"); }, testing::ThrowsMessage<base::FileError>(HasSubstr("c.png")));
  EXPECT_THAT([&] { base::readZipMember(*files.fullPath("b.png"), "x"); },
              testing::ThrowsMessage<base::FileError>(HasSubstr("b.png")));
}

}  // namespace
