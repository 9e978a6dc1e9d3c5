/*
 * Checks which login names and e-mail addresses are accepted, and how a long temporary name is
 * shortened for display.
 */
#include "client/model/account/AccountName.h"

#include "config/player.pb.h"
#include "support/model/ModelTest.h"

namespace client::AccountName {
namespace {

using AccountNameModel = support::ModelTest;

TEST_F(AccountNameModel, IsAnAddressOrATelephoneNumber) {
  for (const char* name : {"a@b.cn", "_liu.bei9@a.b.c.d", "13800138000"})
    EXPECT_TRUE(isRightUserName(name)) << name;
  for (const char* name :
       {"", "a@b.c", "@shu.cn", ".liu@shu.cn", "liu+bei@shu.cn", "刘备@shu.cn", "liu@shu", "liu@.shu.cn",
        "liu@shu.cn.", "liu@shu..cn", "liu@shu@han.cn", "liu@a.b.c.d.e", "1380013800", "1380013800a"}) {
    EXPECT_FALSE(isRightUserName(name)) << name;
  }

  // With this row set to 3, isRightEmail takes a leading dot and a plus sign, both refused above,
  // but still no space.
  putRow<cfg::CharacterInitDataConfig>("id: 24 data: 3");
  EXPECT_TRUE(isRightEmail(".liu+bei@shu.jp"));
  EXPECT_FALSE(isRightEmail("liu bei@shu.jp"));
}

TEST_F(AccountNameModel, OnlyALongTemporaryNameLosesItsMiddle) {
  // Ten characters, the last one before the @ and the whole domain remain.
  EXPECT_EQ(shortened("0123456789abcdefghijklm@guest.trelvonic.test"), "0123456789...m@guest.trelvonic.test");
  EXPECT_EQ(shortened("01@guest.test"), "01@guest.test");
}

}  // namespace
}  // namespace client::AccountName
