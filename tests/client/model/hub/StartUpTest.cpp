/*
 * Covers what happens before play: reading the server list from a version file, refusing to start
 * without one, and the calls made to the device for reminders and the wake lock. load() runs the
 * real reader on a temporary folder, and restart() lets the models start again after the platform
 * has changed.
 */
#include "support/model/ModelTest.h"

namespace client {
namespace {

using testing::ElementsAre;

class StartUpModel : public support::ModelTest {
protected:
  ServerList load(const std::string& version) {
    base::writeFileAtomically(_folder.path() / "version", version);
    // Nothing uses own by name; it has to stay alive until the servers have been read from the
    // test's folder.
    const base::Files own(_folder.path());
    ServerList servers;
    servers.initNetConfigWithJsonData();
    return servers;
  }

private:
  support::TempFolder _folder;
};

constexpr char kServers[] = R"({"netConfig": [
  {"name": "a", "area": 1, "status": "recommend"}, {"name": "b", "area": "4", "status": "busy"},
  {"name": "c", "area": 2, "status": "maintain"},  {"name": "d", "area": 6, "status": "recommend"},
  {"name": "e", "area": 5, "status": "on fire"},   {"name": "f", "area": 3, "status": "idle", "serverId": 33}]})";

TEST_F(StartUpModel, ServersAreSortedAndTheStoredAreaIsChosen) {
  const ServerList servers = load(kServers);
  std::string order;
  for (const ServerEntry& server : servers.getNetServerArray()) order += server.name;
  // Maintained servers come first and recommended ones last, with the rest between, and in each
  // group the higher area leads: 2, then 5, 4, 3, then 6, 1. Areas count the same as numbers or
  // strings.
  EXPECT_EQ(order, "cebfda");
  EXPECT_EQ(servers.getNetServerArray()[1].color, servers.getNetServerArray()[3].color)
      << "an unknown status is idle";
  EXPECT_EQ(servers.getCurNetItem().name, "a");

  keyValues.setInteger("user_net_prefer", 3);
  EXPECT_EQ(load(kServers).getLastNetItem().serverId, "33");
}

TEST_F(StartUpModel, ThereIsNoStartWithoutServers) {
  for (const char* version : {"", "[1]", "{}", R"({"netConfig": []})", R"({"netConfig": "x"})"}) {
    EXPECT_THROW(load(version), base::FileError) << version;
  }
}

TEST_F(StartUpModel, OnlyPhonesGetRemindersAndTheWakeLock) {
  engine::notifications().post(kSetNotifice);
  EXPECT_TRUE(device.calls.empty());

  device.platform = shell::Platform::Android;
  restart();
  gameData().wakeLock().WakeLockRadioBtnCallBack();
  EXPECT_THAT(std::exchange(device.calls, {}), ElementsAre("com/trelvonic/card/CardMain.openWakeLock()",
                                                           "com/trelvonic/card/CardMain.closeWakeLock()"));

  device.platform = shell::Platform::IPad;
  restart();
  engine::notifications().post(kSetNotifice);
  EXPECT_EQ(device.calls.size(), 4u);
  // The pattern wants a two-digit hour starting with 1 or 2 and full minutes, so a reminder before
  // ten in the morning would fail.
  EXPECT_THAT(device.calls, testing::Each(testing::ContainsRegex(", [12][0-9]:[0-5][0-9]:00")));
}

}  // namespace
}  // namespace client
