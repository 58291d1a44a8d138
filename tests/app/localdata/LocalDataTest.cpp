/*
 * Checks that loading the local data file yields a usable map whatever the file holds, and that an
 * account found in it is moved out of the file but can still be loaded.
 */
#include "Watch.h"
#include "app/localdata/LocalData.h"
#include "app/player/User.h"
#include "platform/storage/DataFolder.h"

TEST(LocalData, AnyFileLeavesAMapWithEverySwitch) {
  const std::pair<const char*, bool> filesAndMusic[] = {
      {"", true}, {"{\"music\": fal", true}, {"[1]", true}, {"{}", true}, {"{\"music\": false}", false}};
  for (const auto& [json, music] : filesAndMusic) {
    SCOPED_TRACE(json);
    // Planted so that a Load which merged into the old map, or gave up on a broken file, would be
    // caught.
    LocalData::Map().PutNull("stale");
    DataFolder::Write("Router.bin", json);
    LocalData::Load();
    EXPECT_EQ(LocalData::Map().GetBool("music"), music);
    EXPECT_TRUE(LocalData::Map().GetBool("sfx") && LocalData::Map().GetBool("gameplay_hint"));
    EXPECT_FALSE(LocalData::Map().ContainsKey("stale"));
  }
}

TEST(LocalData, AnAccountInTheFileLeavesItAtOnce) {
  User user;
  EXPECT_FALSE(LocalData::LoadUser(user));
  DataFolder::Write("Router.bin", R"({"tutorial": null, "User":
      {"id": 4, "username": "sara", "password": "hunter2", "device_id": "d", "profile": {"name": "Sara"}}})");
  LocalData::Load();

  // Load itself rewrites the file: the account is gone from it, the other keys stay.
  EXPECT_FALSE(DataFolder::Read("Router.bin")->contains("hunter2"));
  EXPECT_TRUE(DataFolder::Read("Router.bin")->contains("tutorial"));
  ASSERT_TRUE(LocalData::LoadUser(user));
  EXPECT_EQ(user.password, "hunter2");
  // The profile in the file is not taken over; only the account's own fields are.
  EXPECT_EQ(user.profile, nullptr);
}
