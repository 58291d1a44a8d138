/*
 * Checks how build settings are read from JSON and what addresses follow from them. Read turns a
 * literal into settings; the later tests assign these to the shared instance, which the static
 * getters and RemoteAssetData consult.
 */
#include "Watch.h"
#include "app/config/BuildSetting.h"
#include "app/content/RemoteAssetData.h"
#include "platform/runtime/Errors.h"

namespace {

BuildSetting Read(const char* json) { return BuildSetting::FromJson(QJsonDocument::fromJson(json).object()); }

}  // namespace

TEST(BuildSetting, ABadValueIsRefusedByItsKey) {
  // Each pair is a faulty setting and the quoted key that the error must name. A nested key is
  // given with its path, an array element with its index. The port given as a string is refused
  // although its digits would fit, and serverIndex 1 is just past a list of one.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"store": "Bazaar"})", "\"store\""},
      {R"({"endpoint": 1})", "\"endpoint\""},
      {R"({"dieKey": "short"})", "\"dieKey\""},
      {R"({"server": 3})", "\"server\""},
      {R"({"server": {"port": 70000}})", "\"server.port\""},
      {R"({"server": {"port": "9933"}})", "\"server.port\""},
      {R"({"server": {"name": "../up"}})", "\"server.name\""},
      {R"({"routeUrls": []})", "\"routeUrls\""},
      {R"({"routeUrls": ["https://a.example", "file:///etc"]})", "\"routeUrls[1]\""},
      {R"({"endpoint": "FromList", "servers": [{}], "serverIndex": 1})", "\"serverIndex\""},
  };
  for (const auto& each : cases) {
    // Printing the JSON tells which pair failed.
    EXPECT_THAT([&] { Read(each.first); }, testing::ThrowsMessage<Failure>(testing::HasSubstr(each.second)))
        << each.first;
  }
}

TEST(BuildSetting, TheEndpointChoosesTheServer) {
  // Without an "endpoint" the router is chosen, and the name under "server" has no effect.
  BuildSetting::Instance() = Read(R"({"server": {"name": "Mine"}})");
  EXPECT_EQ(BuildSetting::ServerName(), "Router");

  BuildSetting::Instance() =
      Read(R"({"endpoint": "Custom", "routeUrls": [], "server": {"name": "Mine", "port": 9}})");
  // The host was left out, so "localhost" takes its place.
  EXPECT_EQ(BuildSetting::Server(), (Server{"Mine", "localhost", 9}));

  BuildSetting::Instance() = Read(R"({"endpoint": "FromList", "serverIndex": 1,
      "servers": [{}, {"name": "Test", "host": "test.example", "port": 7, "contentUrl": "http://c.example"}]})");
  // The index counts from 0, so 1 means the second entry. Its content address must become the
  // remote one too.
  EXPECT_EQ(BuildSetting::ServerName(), "Test");
  EXPECT_EQ(RemoteAssetData::RemoteUrl(), "http://c.example");
}

TEST(RemoteAssetData, AddressesMoveFromTheBuildsBaseToTheLatestRoutedOne) {
  BuildSetting::Instance().contentUrl = "https://built.example";
  // The second round shows that addresses are still matched against the build's base, not against
  // the first routed one.
  for (const QString base : {"https://first.example", "https://second.example"}) {
    RemoteAssetData::SetRemoteUrl(base);
    EXPECT_EQ(RemoteAssetData::TransformFunc("https://built.example/a.svg"), base + "/a.svg");
  }
  BuildSetting::Instance().contentUrl.clear();
  // With no base to replace, the address comes back unchanged, although a routed one is still set.
  EXPECT_EQ(RemoteAssetData::TransformFunc("https://built.example/a.svg"), "https://built.example/a.svg");
}
