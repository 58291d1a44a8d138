#pragma once

#include "standin/core/Extension.h"
#include "standin/web/WebServer.h"

namespace standin {

// The web platform: its tokens on the game server, and its pages and HTTP interface under /platform.
// A platform account is only a name here, and its id is that of the linked player.
class QuvestoPlatformExtension : public Extension {
 public:
  explicit QuvestoPlatformExtension(StandIn& standIn);

  void Start() override;

  void Register(Player& player, const QString& accountName);
  // The coins won in the game, with those bought and spent in the platform's shop.
  int Coins(Player& player) const;
  QString AccessToken(const Player& player) const;
  QString LoginToken(const Player& player) const;

 private:
  using ApiCall = WebReply (QuvestoPlatformExtension::*)(Player&, const QJsonObject&);

  void GetAccessToken(Request& request);
  void LoginWithQuvestoID(Request& request);

  void RouteApi(const QString& path, ApiCall call);
  Player* FindAccount(const QString& accountName);
  WebReply GetCoin(Player& player, const QJsonObject& body);
  WebReply GetAccount(Player& player, const QJsonObject& body);
  WebReply RegisterAccount(Player& player, const QJsonObject& body);
  WebReply LogIntoAccount(Player& player, const QJsonObject& body);
  WebReply Trade(Player& player, const QJsonObject& body);
};

}  // namespace standin
